#pragma once

#include <QApplication>

#include <memory>

// Starts the application on the desktop's window system. Where Qt reaches none, the user hears in one
// sentence of ours which display was tried and why it failed, without Qt's own lines before it, and the
// process ends with EX_UNAVAILABLE. Main thread, before anything else of Qt.
std::unique_ptr<QApplication> startWindowSystem(int& argc, char** argv);
