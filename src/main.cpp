#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/MainWindowController.h"
#include "Platform/Gui/MainLoop.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <sysexits.h>

namespace {

// Pictures pass through buffers of many megabytes on several threads. Left to itself, the allocator raises
// its threshold for mapping such a buffer of its own once the first is freed, and from then on takes them
// from the threads' heaps, which grow with every picture browsed and do not shrink.
constexpr int kLargestHeapBlock = 512 * 1024;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Which display Quillon tried to reach, in the words of the variables that name it.
std::string displayNamed()
{
    const std::string x11 = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
    return "the display " + (x11.empty() ? wayland : x11) + " did not answer";
}

// Until the application has its window system, a fatal message can only mean that Qt reached no display.
// Its own words would advise reinstalling, which does not fit: the user needs to hear what is missing.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fprintf(stderr,
                 "quillon: Quillon needs a graphical session, and %s.\n"
                 "Start it from your desktop, or set DISPLAY to a display that you may use.\n",
                 displayNamed().c_str());
    std::_Exit(EX_UNAVAILABLE);
}

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Qt takes its own options out of the arguments. The rest are files, and stay the bytes that they are.
    const QtMessageHandler usualHandler = qInstallMessageHandler(explainMissingDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(usualHandler);
    const Platform::MainLoop mainLoop;
    return AppDelegate(MainWindowController::create).run({argv + 1, argv + argc});
}
