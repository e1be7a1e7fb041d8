/*
 * Fills a folder with sample photographs, as raw, JPEG and TIFF files with shooting data, without
 * overwriting files that the user put there or changed. write() reads the folder's record of
 * earlier drawings, lets several threads draw the rows of kSamples, and then stores a new record.
 * For each row a scene is drawn and encoded once, and place() compares what is already in the
 * folder with the record to decide whether a file may be replaced. The record therefore has to be
 * read before the first file is placed and written after the last.
 */
#include "simulator/samples/Samples.h"

#include "Platform/SafeFile.h"
#include "simulator/camera/Shot.h"
#include "simulator/develop/Developer.h"
#include "simulator/picture/Geometry.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/samples/Canvas.h"
#include "simulator/samples/Scenes.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace Simulator::Samples {
namespace {

enum class Files { Kdw, Pair, Jpeg, Tiff, MultiShot, PixelShift, OtherModel };
enum class Held { Level, Upright };

// One row of the table below. Its position is part of the result: the row's number goes into the
// file name, the canvas and the seconds of the time. A row inserted in the middle renames all
// later samples, so files from an earlier drawing would then be compared with another picture's
// name.
struct Sample {
    void (*draw)(Canvas&);
    const char* title;
    // Month, day, hour and minute; shotOf() puts the year in front and the seconds behind.
    const char* time;
    Files files;
    Held held;
    int rating;
    int favorites; ///< The camera's own mark, which Quillon offers to turn into a rating.
    int focalLength;
    double aperture;
    double exposureSeconds;
    int isoSpeed;
    int scene;
};

// A picture that the camera marked as a favourite has no rating yet.
constexpr int kUnrated = QDEV_RATING_NONE;
constexpr int kNoMark = QDEV_FAVORITES_NONE;

// clang-format off
constexpr Sample kSamples[] = {
    {alpineLake,     "First light on the lake",  "03:02 06:41", Files::Pair,       Held::Level,          5, kNoMark,  24, 8,   1.0 / 60,   125,  QDEV_SCENE_LANDSCAPE},
    {dunes,          "Dunes",                    "03:19 17:12", Files::Kdw,        Held::Level,          4, kNoMark,  50, 11,  1.0 / 250,  125,  QDEV_SCENE_LANDSCAPE},
    {blossom,        "Blossom",                  "04:06 10:25", Files::Kdw,        Held::Upright,        3, kNoMark,  90, 4,   1.0 / 1000, 200,  QDEV_SCENE_MACRO},
    {northernLights, "Northern lights",          "04:11 23:48", Files::Kdw,        Held::Level,          5, kNoMark,  14, 2,   6,          1600, QDEV_SCENE_TRIPOD_NIGHT},
    {greenHills,     "Cypresses",                "05:04 08:03", Files::Kdw,        Held::Level,   kUnrated,       4,  70, 8,   1.0 / 320,  160,  QDEV_SCENE_LANDSCAPE},
    {eveningSail,    "Evening sail",             "05:18 20:52", Files::Pair,       Held::Level,          4, kNoMark, 135, 5.6, 1.0 / 500,  200,  QDEV_SCENE_SUNSET},
    {daisy,          "Daisy",                    "05:26 11:17", Files::Kdw,        Held::Level,          3, kNoMark,  60, 2.8, 1.0 / 640,  200,  QDEV_SCENE_MACRO},
    {balloons,       "Balloons at dawn",         "06:08 05:36", Files::Pair,       Held::Upright,        4, kNoMark,  35, 5.6, 1.0 / 250,  250,  QDEV_SCENE_SKY},
    {poppyField,     "Poppies",                  "06:15 13:40", Files::Kdw,        Held::Level,          2, kNoMark,  28, 9,   1.0 / 400,  160,  QDEV_SCENE_LANDSCAPE},
    {cityAtDusk,     "Across the river",         "06:21 21:58", Files::Kdw,        Held::Level,          0, kNoMark,  40, 8,   2,          125,  QDEV_SCENE_TRIPOD_NIGHT},
    {lavenderField,  "Lavender",                 "07:03 20:44", Files::Kdw,        Held::Level,          5, kNoMark,  18, 11,  1.0 / 30,   200,  QDEV_SCENE_SUNSET},
    {reefFromAbove,  "The reef from above",      "07:14 12:09", Files::Jpeg,       Held::Level,          3, kNoMark,  24, 5.6, 1.0 / 1250, 125,  QDEV_SCENE_BEACH},
    {wheatAfterRain, "After the rain",           "07:27 18:31", Files::Kdw,        Held::Level,   kUnrated,       3,  20, 8,   1.0 / 200,  200,  QDEV_SCENE_SKY},
    {campUnderStars, "Camp",                     "08:12 01:15", Files::Kdw,        Held::Level,          4, kNoMark,  14, 2,   20,         3200, QDEV_SCENE_TRIPOD_NIGHT},
    {canalHouses,    "Along the canal",          "08:24 16:05", Files::Pair,       Held::Level,          2, kNoMark,  35, 8,   1.0 / 320,  160,  QDEV_SCENE_AUTO},
    {savanna,        "Last light on the plain",  "09:07 18:22", Files::Kdw,        Held::Level,          3, kNoMark, 200, 6.3, 1.0 / 800,  250,  QDEV_SCENE_SUNSET},
    {forestLight,    "Morning in the woods",     "09:21 07:50", Files::Kdw,        Held::Upright,        0, kNoMark,  35, 5.6, 1.0 / 60,   400,  QDEV_SCENE_BACKLIGHT},
    {mesas,          "Mesas",                    "10:02 16:47", Files::PixelShift, Held::Level,          0, kNoMark,  45, 8,   1.0 / 200,  125,  QDEV_SCENE_LANDSCAPE},
    {mistyRidges,    "Ridge after ridge",        "10:13 07:21", Files::MultiShot,  Held::Level,          4, kNoMark, 110, 8,   1.0 / 500,  125,  QDEV_SCENE_BACKLIGHT},
    {autumnBirches,  "Birches",                  "10:20 15:33", Files::Kdw,        Held::Level,          1, kNoMark,  85, 4,   1.0 / 250,  320,  QDEV_SCENE_LEAF},
    {lighthouseBeam, "The light comes on",       "11:02 17:36", Files::Kdw,        Held::Level,          3, kNoMark,  30, 4,   0.5,        400,  QDEV_SCENE_NIGHT},
    {moonrise,       "Moonrise",                 "11:15 17:04", Files::Tiff,       Held::Upright,        5, kNoMark, 300, 5.6, 1.0 / 125,  800,  QDEV_SCENE_NIGHT},
    {streetLights,   "Street lights",            "12:06 19:27", Files::Jpeg,       Held::Level,   kUnrated,       5,  56, 2,   1.0 / 60,   1250, QDEV_SCENE_NIGHT},
    {winterValley,   "Snow, on a borrowed body", "12:28 10:12", Files::OtherModel, Held::Level,          2, kNoMark,  55, 7.1, 1.0 / 500,  200,  QDEV_SCENE_SNOW},
};
// clang-format on

constexpr int kTurnedClockwise = 6;
constexpr int kTurnedAnticlockwise = 8;
constexpr unsigned kMostThreads = 8;

// How a photographer would have metered the scene, so that the samples show each mode.
int meteringOf(int scene)
{
    switch (scene) {
    case QDEV_SCENE_MACRO:
        return kExifSpotMetering;
    case QDEV_SCENE_NIGHT:
    case QDEV_SCENE_TRIPOD_NIGHT:
        return kExifCentreWeightedMetering;
    case QDEV_SCENE_BACKLIGHT:
        return kExifMultiSpotMetering;
    case QDEV_SCENE_SKY:
        return kExifAverageMetering;
    default:
        return kExifPatternMetering;
    }
}

Shot shotOf(const Sample& sample, int number)
{
    // The remainder is taken before the sum, so the seconds lie between 10 and 59 and need no
    // padding: number 1 gives 27 and number 3 gives 11. The first row becomes "2024:03:02
    // 06:41:27".
    Shot shot{.dateTime = "2024:" + std::string(sample.time) + ":" + std::to_string(10 + number * 17 % 50),
              .number = number,
              .orientation = sample.held == Held::Upright ? kTurnedClockwise : 1,
              .rating = sample.rating,
              .favorites = sample.favorites,
              .focalLength = sample.focalLength,
              .aperture = sample.aperture,
              .exposureSeconds = sample.exposureSeconds,
              .isoSpeed = sample.isoSpeed,
              .biasThirds = sample.scene == QDEV_SCENE_SUNSET ? -2 : 0,
              .scene = sample.scene,
              .metering = meteringOf(sample.scene),
              .comment = sample.title};
    if (sample.files == Files::OtherModel)
        shot.model = "Simulator II";
    if (sample.files == Files::MultiShot)
        shot.multiShotKind = QDEV_MULTISHOT_MULTI_RAW;
    if (sample.files == Files::PixelShift) {
        shot.multiShotKind = QDEV_MULTISHOT_PIXEL_SHIFT;
        shot.frameNumber = 1;
        shot.frameTotal = 4;
    }
    return shot;
}

// As a camera stores it: a picture taken upright lies on its side.
Bitmap sensorPicture(const Sample& sample, int number, Size sensor)
{
    // The scene is drawn upright and then turned anticlockwise onto its side. shotOf() records the
    // opposite turn, clockwise, so a viewer that follows the orientation shows the picture upright
    // again. The two functions have to change together.
    const int orientation = sample.held == Held::Upright ? kTurnedAnticlockwise : 1;
    Canvas canvas(uprightSize(sensor, orientation), number);
    sample.draw(canvas);
    return upright(canvas.photograph(), orientation);
}

std::vector<std::string> extensionsOf(Files files)
{
    switch (files) {
    case Files::Pair:
        return {".KDW", ".JPG"};
    case Files::Jpeg:
        return {".JPG"};
    case Files::Tiff:
        return {".TIF"};
    // The multi-shot, pixel-shift and other-model samples are single raw files too; they differ
    // only in the shooting data that shotOf() gives them.
    default:
        return {".KDW"};
    }
}

std::string fileOfKind(const std::string& extension, const std::string& jpeg, Size sensor)
{
    // A raw file is wrapped around the JPEG itself. The other kinds are developed from that same
    // JPEG, so a pair shows one picture in both of its files.
    if (extension == ".KDW")
        return makeKdw(jpeg);
    Settings settings = shootingConditions(sensor);
    if (extension == ".TIF")
        settings.set(Parameter::FileType, QDEV_FILETYPE_TIFF8);
    return develop(jpeg, settings, Purpose::Conversion);
}

/// What a drawing leaves in a file: its size and a hash of its bytes, enough to see a change.
struct Print {
    std::size_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const Print&) const = default;
};

// The hash is 64-bit FNV-1a, which takes in each byte before it multiplies. The cast matters where
// char is signed: a byte of 0x80 or more would otherwise be widened with ones and change the upper
// bits as well. Records on disk hold these values, so another hash would make every earlier file
// look changed.
Print printOf(std::string_view bytes)
{
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return {bytes.size(), hash};
}

/// The record of what was drawn in a folder: a line "SIZE HASH NAME" for each file.
using Record = std::map<std::string, Print>;

/// What stands at the name of a folder's record.
struct Found {
    enum class Kind { Nothing, Record, Other } kind;
    Record record;
    std::string what; ///< For Other: what it is, in words.
};

Found other(std::string what)
{
    return {Found::Kind::Other, {}, std::move(what)};
}

// Only a regular file of lines that a drawing writes is a record. Anything else at the name is the user's, or
// was put there to lead a write elsewhere: it is neither read nor written.
Found findRecord(const std::string& path)
{
    struct stat status {};
    // lstat() looks at the name itself and not at what a link leads to, which is why a link can be
    // recognised below. Only a missing name counts as nothing there; any other failure is thrown.
    if (lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), path);
        return {Found::Kind::Nothing};
    }
    if (S_ISLNK(status.st_mode))
        return other("a symbolic link");
    if (S_ISDIR(status.st_mode))
        return other("a folder");
    if (!S_ISREG(status.st_mode))
        return other("something other than a file");
    // A link put there since the look is not followed.
    const std::optional<std::string> text = Platform::readFile(path, SIZE_MAX, Platform::FinalLink::Refuse);
    if (!text)
        return other("a file that it cannot read");
    // An empty file passes as a record without entries.
    Found found{Found::Kind::Record};
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Print print;
        std::string name;
        // A line has to hold a decimal size, a hexadecimal hash and a name without spaces, and
        // nothing more but white space. A single line that differs, even an empty one, makes the
        // whole file count as the user's. If a name comes twice, the later line wins.
        if (!(words >> print.size >> std::hex >> print.hash >> name) || !(words >> std::ws).eof())
            return other("a file that it did not write");
        found.record[name] = print;
    }
    return found;
}

// Writes what findRecord() reads: a size of 1000 and a hash of 255 give "1000 ff NAME". std::hex
// stays in force on the stream, so without std::dec the sizes from the second line on would be
// hexadecimal. The map keeps the lines sorted by name.
std::string textOf(const Record& record)
{
    std::ostringstream text;
    for (const auto& [name, print] : record)
        text << print.size << ' ' << std::hex << print.hash << std::dec << ' ' << name << '\n';
    return text.str();
}

struct Drawn {
    SampleFile file;
    std::optional<Print> recorded; ///< What the record is to hold of it: nothing for a file not drawn here.
};

/// A name that an earlier drawing left as it was is drawn over; a missing one is made. Anything else stays.
Drawn place(const std::string& path, const std::string& bytes, const std::optional<Print>& drawnBefore)
{
    const Print print = printOf(bytes);
    std::error_code error = Platform::createFile(path, bytes);
    // Creating comes first, and only a name that is already taken leads on to the comparison. Any
    // other error ends the drawing of this sample.
    if (error != std::errc::file_exists) {
        if (error)
            throw std::system_error(error, path);
        return {{path, std::nullopt}, print};
    }
    // A link is never the drawing's own, whatever it leads to.
    const std::optional<std::string> there = Platform::readFile(path, SIZE_MAX, Platform::FinalLink::Refuse);
    // Without an earlier entry, or if the file can't be read, nothing shows that it came from a
    // drawing. It stays, and it gets no entry in the new record.
    if (!drawnBefore || !there)
        return {{path, Kept::NotDrawnHere}, std::nullopt};
    // The old print is handed back, not that of the changed file. The change is thus noticed again
    // next time, and a file that is put back as it was can be drawn over again.
    if (printOf(*there) != *drawnBefore)
        return {{path, Kept::ChangedSince}, drawnBefore};
    if ((error = Platform::replaceFile(path, bytes)))
        throw std::system_error(error, path);
    return {{path, std::nullopt}, print};
}

std::vector<Drawn> writeSample(const std::string& folder, std::size_t index, Size sensor,
                               const Record& before)
{
    const Sample& sample = kSamples[index];
    const int number = static_cast<int>(index) + 1;
    // Adding 10000 and dropping the first digit pads the number to four digits: 7 becomes 10007
    // and then "0007".
    const std::string stem = "SIM_" + std::to_string(10000 + number).substr(1);
    const std::string jpeg = withSegments(encodeJpeg(sensorPicture(sample, number, sensor), 93),
                                          exifSegment(recordShot(shotOf(sample, number), sensor)));
    std::vector<Drawn> files;
    for (const std::string& extension : extensionsOf(sample.files)) {
        // The record is keyed by the bare file name, without the folder, as write() stores it.
        // Several threads search it at once, which works because none of them changes it.
        const auto drawnBefore = before.find(stem + extension);
        files.push_back(
            place(folder + "/" + stem + extension, fileOfKind(extension, jpeg, sensor),
                  drawnBefore == before.end() ? std::nullopt : std::optional(drawnBefore->second)));
    }
    return files;
}

/// Writes the record unless something else stands at its name by now. Returns what stands there then.
std::optional<std::string> keepRecord(const std::string& path, const Record& record)
{
    // The file settles where it goes before the look, so that a link put there after the look is replaced by
    // it, not written through.
    Platform::SafeFile file(path);
    file.write(textOf(record));
    // The record is looked at again because drawing takes time and the name may have been taken
    // since write() first read it.
    const Found there = findRecord(path);
    if (there.kind == Found::Kind::Other)
        return there.what;
    // create() is for a free name and reports one that was taken in the meantime; replace() is
    // used only where the look found a record.
    const std::error_code error = there.kind == Found::Kind::Nothing ? file.create() : file.replace();
    // Starting over means a fresh look, so whatever has just appeared is judged by the same rules:
    // a record is replaced, anything else is reported to the caller.
    if (error == std::errc::file_exists) // made since the look
        return keepRecord(path, record);
    if (error)
        throw std::system_error(error, path);
    return std::nullopt;
}

} // namespace

Drawing write(const std::string& folder, int longSide)
{
    std::filesystem::create_directories(folder);
    const std::string recordPath = folder + "/" + kRecordName;
    // If something else stands at the record's name, this is empty. Files already in the folder
    // then count as not drawn here and are kept, and keepRecord() reports the obstacle at the end.
    const Record before = findRecord(recordPath).record;
    // One slot for each sample. A thread writes only to the slot whose index it has claimed, so no
    // lock is needed, and the results stay in the order of the table however the threads finish.
    std::array<std::vector<Drawn>, std::size(kSamples)> filesOfSample;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The increment claims an index for one thread alone. Threads that come too late get an
        // index past the end and stop.
        for (std::size_t index = next++; index < filesOfSample.size(); index = next++)
            filesOfSample[index] = writeSample(folder, index, {longSide, longSide * 2 / 3}, before);
    };

    // hardware_concurrency() may return 0 when the number is unknown, so at least one worker is
    // made. The vector stands after everything that `work` refers to: if an exception leaves this
    // function, it is destroyed first, and the futures from std::async wait there for their
    // threads while those variables still exist.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // get() also rethrows what a worker threw, in which case the new record is not written.
    for (std::future<void>& worker : workers)
        worker.get();

    // Built afresh from this drawing and not from `before`, so names that are no longer drawn drop
    // out of the record.
    Record after;
    Drawing drawing;
    for (const std::vector<Drawn>& some : filesOfSample) {
        for (const Drawn& drawn : some) {
            if (drawn.recorded)
                after[std::filesystem::path(drawn.file.path).filename()] = *drawn.recorded;
            drawing.files.push_back(drawn.file);
        }
    }
    drawing.keptRecord = keepRecord(recordPath, after);
    return drawing;
}

} // namespace Simulator::Samples
