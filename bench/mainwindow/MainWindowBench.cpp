/*
 * Drives the whole application through its menu commands and times each one until the application
 * has settled. While a command runs, a timer on the same event loop records the longest gap
 * between its ticks, which shows how long the window was blocked. Folders of two sizes show how
 * loading and rating grow with the number of files, and a conversion is held against the delay set
 * in the simulated camera. The waiting step installed in main keeps the event loop turning, which
 * the timer depends on.
 */
#include "Common/AppShell.h"
#include "Platform/Dispatch.h"
#include "Platform/Gui/MainLoop.h"
#include "Platform/Gui/Theme.h"
#include "QLN/Common/CriticalSection.h"
#include "simulator/camera/CameraState.h"
#include "support/Figures.h"
#include "support/RunningApplication.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

using Testing::RunningApplication;

namespace {

constexpr int kRuns = 3;

// Every rating is flushed to the disk, so a large folder can take minutes.
constexpr std::chrono::minutes kPatience{20};

// The longest time for which the event loop served no timer, and so would have served no click either.
class StallMeter {
public:
    // The clock starts before the timer, so the first tick already measures a valid gap.
    StallMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_timer.start(1);
    }

    // Counts the gap since the last tick as well, so that a stall with no tick after it is not
    // missed.
    double longestSeconds() const
    {
        return static_cast<double>(std::max(m_longest, m_sinceTick.elapsed())) / 1000;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

struct Timing {
    double seconds = 0;
    double longestStall = 0;

    double stallShare() const { return longestStall / seconds; }
};

// The meter lives for just this command, so its longest gap belongs to this run alone.
Timing timeCommand(RunningApplication& app, const std::string& titleKey)
{
    const StallMeter meter;
    const double seconds = Bench::seconds([&] {
        app.choose(titleKey);
        (void)Testing::waitUntil([&] { return app.isSettled(); }, kPatience);
        app.settle();
    });
    return {seconds, meter.longestSeconds()};
}

// Runs the command kRuns times and keeps the fastest run together with that run's own stall. The
// command takes effect each time: three rating increases leave a file at 3, which measureFolder
// checks.
Timing quickest(RunningApplication& app, const std::string& titleKey)
{
    Timing best = timeCommand(app, titleKey);
    for (int run = 1; run < kRuns; ++run)
        best = std::ranges::min(best, timeCommand(app, titleKey), {}, &Timing::seconds);
    return best;
}

void writeRawFiles(const RunningApplication& app, int count)
{
    for (int number = 1; number <= count; ++number)
        Testing::writeKdw(app.path("IMG_" + std::to_string(number) + ".KDW"), {.shotNumber = number});
}

struct FolderTimings {
    Timing load;
    Timing rating;
};

FolderTimings measureFolder(int fileCount)
{
    RunningApplication app;
    // The files are written before the launch, so writing them is not part of any timing.
    writeRawFiles(app, fileCount);
    app.launch();
    FolderTimings timings;
    timings.load = quickest(app, "MENU_REFRESH");
    timeCommand(app, "MENU_SELECT_ALL");
    timings.rating = quickest(app, "MENU_INCREASE_RATING");
    if (FileQueries::record(app.fileID(app.strip().back()))->m_rating != kRuns)
        throw std::runtime_error("the files were not rated");
    return timings;
}

void measureFolders()
{
    const FolderTimings small = measureFolder(5000);
    const FolderTimings large = measureFolder(20000);
    // Four times the files should take about four times as long, so 4.6 leaves 15 % of slack.
    // Quadratic work would give 16.
    Bench::expectAtMost("loading 20,000 files / 5,000", large.load.seconds / small.load.seconds, 4.6);
    Bench::expectAtMost("rating 20,000 files / 5,000", large.rating.seconds / small.rating.seconds, 4.6);
    Bench::report("longest stall of the window / loading 20,000 files", large.load.stallShare());
    Bench::report("longest stall of the window / rating 20,000 files", large.rating.stallShare());
}

void measureConversion()
{
    constexpr int kFileCount = 50;
    constexpr std::chrono::milliseconds kTimePerFile{200};

    RunningApplication app;
    writeRawFiles(app, kFileCount);
    app.launchWithCamera();
    timeCommand(app, "MENU_SELECT_ALL");

    // The delay applies to the transfer and to the development.
    Simulator::Camera camera = Simulator::pluggedCamera().value();
    // Each file passes through the delay twice, 100 ms at a time, which makes 200 ms a file and 10
    // s for all 50. The limit of 1.1 leaves the application 1 s of its own. Setting the delay only
    // now keeps it out of the launch and the selection.
    camera.delay = kTimePerFile / 2;
    Simulator::update(camera);

    const Timing conversion = timeCommand(app, "MENU_CONVERT");
    // Each file must have gained a converted one, so the strip has to show 100.
    if (app.strip().size() != 2 * kFileCount)
        throw std::runtime_error("the files were not converted");
    const std::chrono::duration<double> cameraTime = kFileCount * kTimePerFile;
    Bench::expectAtMost("converting 50 files / the camera's own time",
                        conversion.seconds / cameraTime.count(), 1.1);
    Bench::report("longest stall of the window / converting 50 files", conversion.stallShare());
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QApplication application(argc, argv);
    // Several application windows open and close in turn within this process, and closing one must
    // not make Qt quit.
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::applyDarkTheme();
    const Platform::MainLoop mainLoop;
    SetMainRunLoopHook(Platform::MainLoop::runFor);
    Testing::setWaitingStep([] { Platform::MainLoop::runFor(std::chrono::milliseconds(2)); });

    measureFolders();
    measureConversion();

    Platform::MainQueue::close();
    Platform::drainBackgroundTasks();
    return Bench::exitStatus();
}
