#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/MainWindowController.h"
#include "Platform/Gui/MainLoop.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options out of the arguments. The rest are files, and stay the bytes that they are.
    const QApplication application(argc, argv);
    const Platform::MainLoop mainLoop;
    return AppDelegate(MainWindowController::create).run({argv + 1, argv + argc});
}
