#pragma once

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

// Starts the application on the desktop's window system. Where Qt reaches none, the user hears in one
// sentence of ours which display was tried and why it failed, without Qt's own lines before it, and the
// process ends with EX_UNAVAILABLE. Qt keeps `argc`, and sees only the words before "--". Main thread, before
// anything else of Qt.
std::unique_ptr<QApplication> startWindowSystem(int& argc, char** argv);

// The words left when the options that Qt takes for itself are taken out, each with its value:
// "-platform NAME", "-style=NAME", "-reverse" and the rest, with one dash or two, before the "--" that ends
// the options. Known without Qt, so that a command line can be answered before there is a display. Throws
// Platform::UsageError for such an option without its value.
std::vector<std::string> withoutWindowSystemOptions(std::vector<std::string> words);
