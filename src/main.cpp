#include "Controller/AppDelegate.h"
#include "Controller/Lifecycle/WindowSystem.h"
#include "Controller/MainWindow/MainWindowController.h"
#include "Platform/CommandLine.h"
#include "Platform/Gui/MainLoop.h"

#include <malloc.h>

namespace {

// Pictures pass through buffers of many megabytes on several threads. Left to itself, the allocator raises
// its threshold for mapping such a buffer of its own once the first is freed, and from then on takes them
// from the threads' heaps, which grow with every picture browsed and do not shrink.
constexpr int kLargestHeapBlock = 512 * 1024;

constexpr char kUsage[] = R"(Usage: quillon [FILE...]

Browse, rate, compare and crop photographs, and have the connected camera develop its KDW files. Quillon
shows the folder of the pictures named and selects them; one folder shows at a time, that of the first
picture by name, and every path that it does not open it names with the cause, in its window and on
standard error. While it runs, a second start hands its files to it. It needs a graphical session, and
takes Qt's options too, such as -platform NAME.
  --help, -h            Show this.
  --                    End the options: every word after it is a file, even one that starts with -.

Exit status: 0 when it quits, or when it hands its files to the copy that runs or brings that copy forward;
2 for an option that it does not know; 66 at once when a second start is given only files that cannot be
opened, which it names on standard error and the copy that runs in its window (a first copy names them and
stays open); 69 without a display or without the conversion library; 73 when its lock cannot be made; 75 when
another user or program holds it. A start that cannot go on says why on standard error too, before its alert.
)";

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Help and a wrong option need no display, so they come before Qt.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (Platform::answersHelp(words, kUsage))
        return 0;
    // Qt takes its own options, and the rest are files, which stay the bytes that they are.
    std::vector<std::string> files;
    try {
        files = Platform::CommandLine(withoutWindowSystemOptions(words)).rest();
    } catch (const Platform::UsageError& error) {
        return Platform::refuse("quillon", kUsage, error);
    }
    const std::unique_ptr<QApplication> application = startWindowSystem(argc, argv);
    const Platform::MainLoop mainLoop;
    return AppDelegate(MainWindowController::create).run(files);
}
