#pragma once

#include <string>

class MainWindowInterface;

// Decides which folder a run begins with; the answer is the configuration's FolderPath. Main thread.
namespace StartFolder {

// Marks the application as running. If the run before did not end cleanly, a file in its folder may be to
// blame: asks the user, and on refusal takes another folder.
void checkAppPreviousCrashed(MainWindowInterface& controller);

// Replaces a folder that cannot be read by the user's Pictures, or by the root.
std::string settleAccessibleFolder();

// Begins the run in the folder of the files that it opens.
std::string beginIn(const std::string& folder);

} // namespace StartFolder
