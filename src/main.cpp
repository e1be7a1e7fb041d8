#include "Controller/AppDelegate.h"
#include "Controller/Lifecycle/WindowSystem.h"
#include "Controller/MainWindow/MainWindowController.h"
#include "Platform/Gui/MainLoop.h"

#include <malloc.h>

namespace {

// Pictures pass through buffers of many megabytes on several threads. Left to itself, the allocator raises
// its threshold for mapping such a buffer of its own once the first is freed, and from then on takes them
// from the threads' heaps, which grow with every picture browsed and do not shrink.
constexpr int kLargestHeapBlock = 512 * 1024;

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Qt takes its own options out of the arguments. The rest are files, and stay the bytes that they are.
    const std::unique_ptr<QApplication> application = startWindowSystem(argc, argv);
    const Platform::MainLoop mainLoop;
    return AppDelegate(MainWindowController::create).run({argv + 1, argv + argc});
}
