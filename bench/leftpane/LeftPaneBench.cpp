/*
 * Sets limits on two costs of the left pane: counting a histogram while decoding a JPEG, against
 * decoding alone, and building the children of a folder, against a plain directory listing. Each
 * function prepares its own input outside the timed work and returns a ratio, which main checks.
 */
#include "Platform/Gui/ImageDecoder.h"
#include "Views/LeftPain/FolderSelectPain/FileSystemItem.h"
#include "Views/LeftPain/HIstogramPain/HistogramBitmap.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <QCoreApplication>

#include <dirent.h>
#include <sys/stat.h>

namespace {

double histogramOverDecode()
{
    const std::string jpeg = Testing::jpegBytes({.width = 6000, .height = 4000, .detailed = true});
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    // As the pane counts while nothing reads the pixel under the pointer: band by band, keeping none.
    const auto decodeAndCount = [&] {
        QLNCtrlHistogram histogram;
        benchmark::DoNotOptimize(HistogramBitmap::count(bytes, {}, histogram));
        benchmark::DoNotOptimize(histogram);
    };
    return Bench::ratio(decodeAndCount, [&] { benchmark::DoNotOptimize(Platform::decodeImage(bytes)); });
}

double childrenOverListing()
{
    constexpr int kFolderCount = 5000;
    const std::string folder = Testing::makeFolder();
    for (int number = 0; number < kFolderCount; ++number)
        std::filesystem::create_directory(folder + "/Shoot " + std::to_string(number));

    // The least work for the same answer: one stat for each entry, including the two dot entries,
    // so 5,002 for 5,000 folders.
    const auto listAndStat = [&] {
        DIR* directory = opendir(folder.c_str());
        while (const dirent* entry = readdir(directory)) {
            struct stat status {};
            benchmark::DoNotOptimize(stat((folder + "/" + entry->d_name).c_str(), &status));
        }
        closedir(directory);
    };
    // Each run builds a new item, so syncChildren starts without children every time. A kept item
    // would already have them after the first run.
    return Bench::ratio([&] { std::make_shared<FileSystemItem>(folder)->syncChildren(); }, listAndStat);
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    Bench::expectAtMost("decoding and counting 24 megapixels / decoding", histogramOverDecode(), 1.4);
    Bench::expectAtMost("children of 5,000 folders / listing with stat", childrenOverListing(), 5);
    return Bench::exitStatus();
}
