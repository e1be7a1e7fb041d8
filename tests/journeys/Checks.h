#pragma once

#include <string>

namespace Testing {

// For longer runs by hand than CI makes.
int numberFromEnvironment(const char* name, int fallback);

// Every JPEG and TIFF file in the folder is there to its end.
void expectNoPartialPicture(const std::string& folder);

} // namespace Testing
