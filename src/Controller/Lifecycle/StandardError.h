#pragma once

#include <string>
#include <vector>

// Tells on standard error what the window tells in an alert, for a start from a terminal or a script and for
// an end that has no window left to tell it in: the program's name and the message, then one indented line
// for each file. Any thread.
namespace StandardError {

void tell(const std::string& message, const std::vector<std::string>& lines = {});

} // namespace StandardError
