// How the folder watch compares with the least that any program has to do for a folder.

#include "QLN/MainController.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kHeaderBytes = 64 * 1024;
constexpr int64_t kEndlessInterval = 3'600'000;
// Each round compares the two loads of the small folder; every third one also loads the large folder.
constexpr int kRounds = 21;
constexpr int kRoundsPerLargeLoad = 3;

// Pairs of a KDW and a JPEG file. Each is longer than what the bare loop reads, by a hole at its end.
std::string makeShoot(int fileCount)
{
    const std::string folder = Testing::makeFolder();
    for (int shot = 1; shot <= fileCount / 2; ++shot) {
        const std::string stem = folder + "/IMG_" + std::to_string(100'000 + shot);
        const Testing::Picture picture{.width = 24, .height = 16, .shotNumber = shot};
        for (const auto& [path, bytes] : {std::pair{stem + ".KDW", Testing::kdwBytes(picture)},
                                          {stem + ".JPG", Testing::jpegBytes(picture)}}) {
            Testing::writeFile(path, bytes);
            std::filesystem::resize_file(path, 2 * kHeaderBytes);
        }
    }
    return folder;
}

void bareLoop(const std::string& folder, bool readHeaders)
{
    std::vector<char> buffer(kHeaderBytes);
    DIR* directory = opendir(folder.c_str());
    while (const dirent* entry = readdir(directory)) {
        const std::string path = folder + "/" + entry->d_name;
        struct stat status {};
        stat(path.c_str(), &status);
        if (readHeaders) {
            const int descriptor = open(path.c_str(), O_RDONLY);
            benchmark::DoNotOptimize(read(descriptor, buffer.data(), buffer.size()));
            close(descriptor);
        }
    }
    closedir(directory);
}

void runCycle(const std::string& folder)
{
    static EventHandle finished(false);
    MainController& core = *MainController::GetInstance();
    ThreadObserveFile& watch = *core.m_threadObserveFile;
    watch.Pause();
    watch.SetCallback(
        [](CoreEvent event, void*, int64_t, int64_t, int64_t) {
            if (event == CoreEvent::FolderLoadFinished) {
                finished.Set();
            }
        },
        nullptr);
    watch.setFolderPath(folder);
    watch.Resume();
    finished.Wait(kWaitInfinite);
    core.m_fileController->SearchFileInfo(SortOrder::NameAscending, FileFilter::kDefault);
}

// One load, without the time that it takes to drop the records before it.
double secondsToRegister(const std::string& folder)
{
    MainController::GetInstance()->m_fileController->Clear();
    return Bench::seconds([&] { runCycle(folder); });
}

} // namespace

int main()
{
    const Testing::Sandbox sandbox;
    const std::string shoot = makeShoot(10'000);
    const std::string largeShoot = makeShoot(40'000);

    MainController& core = *MainController::GetInstance();
    if (core.Init() != 0) {
        return 1;
    }
    core.m_threadObserveFile->SetInterval(kEndlessInterval);
    core.m_threadObserveFile->Start(core.m_fileController.get());

    // The loads take turns. The bare loop and the registration of the same files follow each other at once,
    // so each round gives their ratio under one load of the machine, and the median of the rounds counts: a
    // round that other programs disturbed on one side, or one of the first on files just written, moves it
    // little. For the other figure, the shortest load of each folder counts, from the rounds that load both.
    std::vector<double> loadOverBare;
    double load = 1e9;
    double largeLoad = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const bool loadsLarge = round % kRoundsPerLargeLoad == 0;
        if (loadsLarge) {
            largeLoad = std::min(largeLoad, secondsToRegister(largeShoot));
        }
        const double bare = Bench::seconds([&] { bareLoop(shoot, true); });
        const double roundLoad = secondsToRegister(shoot);
        loadOverBare.push_back(roundLoad / bare);
        if (loadsLarge) {
            load = std::min(load, roundLoad);
        }
    }
    Bench::expectAtMost("register 10,000 files / list, stat and read 64 KB", Bench::median(loadOverBare),
                        3.0);
    Bench::expectAtMost("register 40,000 files / 10,000 files", largeLoad / load, 4.6);
    Bench::expectAtMost("unchanged cycle / list and stat",
                        Bench::ratio([&] { runCycle(shoot); }, [&] { bareLoop(shoot, false); }, 15), 3.0);

    core.End();
    return Bench::exitStatus();
}
