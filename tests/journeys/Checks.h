#pragma once

#include <set>
#include <string>

namespace Testing {

// For longer runs by hand than CI makes.
int numberFromEnvironment(const char* name, int fallback);

// Every JPEG and TIFF file in the folder is there to its end.
void expectNoPartialPicture(const std::string& folder);

// Every sidecar (NAME.quillon) in the folder is whole, and only a file that the user gave settings has them.
// A file that the user's commands did not make (`foreign`) must be in `given` itself; one that they made may
// also have its settings from the file whose name it carries, as "A(1).JPG" has from copying or cropping
// "A.JPG" (in `given`) or from converting "A.KDW" (in `converted`).
void expectSettingsOnlyWhereGiven(const std::string& folder, const std::set<std::string>& given,
                                  const std::set<std::string>& converted,
                                  const std::set<std::string>& foreign);

// No file that is being written before it takes its name is left behind in the folder.
void expectNoUnfinishedWrite(const std::string& folder);

// Each of the application's own settings files can be read.
void expectSettingsFilesWhole();

} // namespace Testing
