// The installed program as a user meets it: started on an X server of its own in a folder of 10,000
// 24-megapixel JPEGs, driven by keys from outside and watched through its trace log, which says when an
// area has painted the picture sharp. Its main thread is watched with the ping that window managers send.
// Each picture also carries a coloured patch, so that the screen itself tells when Quillon, or another
// viewer on the same server and folder, shows it.

#include "FrameBuffer.h"
#include "Keyboard.h"
#include "Peer.h"
#include "Ping.h"
#include "Platform/Folders.h"
#include "Views/PreviewPain/Geometry/PushSlide.h"
#include "journeys/Desktop.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int kFolderSize = 10'000;
constexpr int kIdleFolderSize = 50'000;
constexpr int kDistinctPictures = 8;
constexpr int kPictureWidth = 6000;
constexpr int kPictureHeight = 4000;
constexpr int kLastActiveNumber = 5000;

constexpr int kStartRuns = 3;
constexpr int kKeyRuns = 10;
constexpr int kDecodeRuns = 5;
constexpr int kFirstBrowse = 300;
constexpr int kLongBrowse = 1000;

constexpr auto kPatience = 120s;
constexpr auto kPingPatience = 10s;
constexpr auto kPollInterval = 1ms;
constexpr auto kWaitingStep = 2ms;
// For the reloads of the strip that follow the watch's last report, and for a key to count as lost.
constexpr auto kAfterLoad = 1s;
constexpr auto kKeyLost = 3s;
// What the program does on the first key, such as scrolling the strip, is not what is measured.
constexpr auto kBetweenKeys = 300ms;
// How long a finger holds an arrow key down. Every key that is timed is held so long, and its time runs from
// its press.
constexpr auto kKeyHold = 120ms;
constexpr auto kIdleSettling = 5s;
constexpr auto kIdleMeasuring = 10s;

constexpr double kPercent = 100;
constexpr double kMilliseconds = 1000;
constexpr double kKibibytesPerMebibyte = 1024;
constexpr double kPeakAllowance = 1.02;

// A real camera's pace: each of the two calls of a development, the transfer and the development itself,
// takes about this long, and a photographer's keys come about this far apart while the camera works.
constexpr auto kCameraDelay = 800ms;
constexpr auto kPacedGap = 450ms;
constexpr int kPacedKeys = 6;
constexpr int kRawFolderSize = 100;
constexpr int kFirstRawNumber = 1;
// Long enough for the development of the picture shown to end and its neighbours to be decoded ahead.
constexpr auto kCameraRest = 4s;

constexpr char kScreen[] = "1920x1080x24";
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// Far from the pictures' quarters and the window's own colours, and apart from each other.
constexpr std::uint32_t kPatchColors[kDistinctPictures] = {0xFF00FF, 0xFFFF00, 0xFF8000, 0x8000FF,
                                                           0x00FF00, 0xFF0080, 0x0080FF, 0x80FF00};
// A picture is shown when its patch covers this share of the screen. Every program here shows a picture
// at fit larger than that, and no thumbnail comes near it.
constexpr double kShownShare = 0.01;
constexpr auto kRest = 1s;
constexpr int kPeerKeyRuns = 5;
// A held key repeats about 25 times a second.
constexpr int kHeldKeys = 50;
constexpr int kRepeatMilliseconds = 40;
constexpr int kHeldKeyRuns = 3;
// After a held key, the picture that is still sharp after this long without another is the last one.
constexpr auto kQuiet = 1500ms;
// After a key, the screen is at rest once it has not changed for this long: longer than a frame, shorter
// than anything that a program does later on its own.
constexpr auto kStill = 100ms;
// The least time after a key until the incoming picture is at rest: the slide, and the refresh that shows
// its last frame. Qt gives the benchmark's X server 60 refreshes a second, the rate that the slide takes when
// a screen does not say.
constexpr auto kSlideAndRefresh =
    PushSlide::kDuration + std::chrono::duration<double>(1 / PushSlide::kRefreshesPerSecond);

constexpr Bench::Peer::Kind kPeers[] = {{"qimgv", "qimgv", Bench::Keyboard::kRight},
                                        {"Geeqie", "geeqie", Bench::Keyboard::kPageDown}};

const char* const kTitle = "^Quillon";
const char* const kLoadedLine = "changed search folder finish";

double now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string pictureName(int number, const char* extension = "jpg")
{
    char name[16];
    std::snprintf(name, sizeof name, "%05d.%s", number, extension);
    return name;
}

std::uint32_t patchOf(int number)
{
    return kPatchColors[number % kDistinctPictures];
}

std::size_t patchIndex(std::uint32_t patch)
{
    return static_cast<std::size_t>(
        std::distance(std::begin(kPatchColors), std::ranges::find(kPatchColors, patch)));
}

// Made once in the build folder: a few distinct files, and folders of hard links to them. The KDW files embed
// what the JPEG files are.
std::string pictureFolder(int size, bool isRaw = false)
{
    const char* const extension = isRaw ? "KDW" : "jpg";
    const fs::path cache = fs::path(PICTURE_CACHE) / (isRaw ? "patched raw" : "patched");
    const fs::path folder = cache / std::to_string(size);
    const fs::path complete = cache / (std::to_string(size) + ".complete");
    if (fs::exists(complete))
        return folder;

    std::vector<fs::path> distinct;
    fs::create_directories(cache / "distinct");
    for (int number = 1; number <= kDistinctPictures; ++number) {
        const fs::path path = cache / "distinct" / pictureName(number, extension);
        if (!fs::exists(path)) {
            const Testing::Picture picture{.width = kPictureWidth,
                                           .height = kPictureHeight,
                                           .detailed = true,
                                           .patch = kPatchColors[number - 1],
                                           .shotNumber = number};
            if (isRaw)
                Testing::writeKdw(path.string() + ".part", picture);
            else
                Testing::writeJpeg(path.string() + ".part", picture);
            fs::rename(path.string() + ".part", path);
        }
        distinct.push_back(path);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int number = 1; number <= size; ++number)
        fs::create_hard_link(distinct[static_cast<std::size_t>(number) % distinct.size()],
                             folder / pictureName(number, extension));
    const std::ofstream marker(complete);
    return folder;
}

struct SharpPicture {
    std::string fileID;
    QSize size;
    double time = 0; // Seconds of the system clock.
};

// The program's trace log, read as it grows.
class TraceLog {
public:
    TraceLog() : m_path(Platform::desktopFolder() + "/kvdbg/QLN.log")
    {
        fs::create_directories(fs::path(m_path).parent_path());
    }

    // Before the program starts, which begins the log anew.
    void restart()
    {
        fs::remove(m_path);
        m_offset = 0;
        m_partial.clear();
        m_loaded.clear();
    }

    // Whether a line read so far said that the folder watch has loaded the folder.
    bool hasLoaded(const std::string& folder) const
    {
        return std::find(m_loaded.begin(), m_loaded.end(), folder) != m_loaded.end();
    }

    std::vector<std::string> newLines()
    {
        std::ifstream file(m_path, std::ios::binary);
        if (!file)
            return {};
        file.seekg(static_cast<std::streamoff>(m_offset));
        const std::string added{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        m_offset += added.size();
        m_partial += added;

        std::vector<std::string> lines;
        for (std::size_t end; (end = m_partial.find('\n')) != std::string::npos; m_partial.erase(0, end + 1))
            lines.push_back(m_partial.substr(0, end));
        for (const std::string& line : lines) {
            if (const std::size_t at = line.find(kLoadedLine); at != std::string::npos) {
                const std::size_t start = line.find('[', at) + 1;
                m_loaded.push_back(line.substr(start, line.rfind(']') - start));
            }
        }
        return lines;
    }

    static std::optional<SharpPicture> sharpPicture(const std::string& line)
    {
        static const QRegularExpression pattern(
            R"(^(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3})\t.*painted sharp \[(.*)\] (\d+)x(\d+)$)");
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(line));
        if (!match.hasMatch())
            return std::nullopt;
        const QDateTime time = QDateTime::fromString(match.captured(1), "yyyy/MM/dd HH:mm:ss.zzz");
        return SharpPicture{match.captured(2).toStdString(),
                            {match.captured(3).toInt(), match.captured(4).toInt()},
                            static_cast<double>(time.toMSecsSinceEpoch()) / 1000};
    }

    // The next sharp picture of another file than `shown`.
    SharpPicture waitForSharp(const std::string& shown = {}, std::chrono::milliseconds patience = kPatience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& line : newLines()) {
                if (const std::optional<SharpPicture> sharp = sharpPicture(line);
                    sharp && sharp->fileID != shown)
                    return *sharp;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return {};
    }

private:
    std::string m_path;
    std::size_t m_offset = 0;
    std::string m_partial;
    std::vector<std::string> m_loaded;
};

QImage bareDecode(const std::string& path, QSize size)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setScaledSize(size);
    return reader.read();
}

double bareWindowSeconds(const Testing::Desktop& desktop, const std::string& path, QSize size)
{
    QProcess bare;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(desktop.display()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    bare.setProcessEnvironment(environment);
    const double start = now();
    bare.start(BARE_WINDOW_PROGRAM,
               {QString::fromStdString(path), QString::number(size.width()), QString::number(size.height())});
    if (!bare.waitForFinished(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience).count()) ||
        bare.exitCode() != 0)
        throw std::runtime_error("the bare window failed: " + bare.readAllStandardError().toStdString());
    return bare.readAllStandardOutput().trimmed().toDouble() / 1e6 - start;
}

// What the screen did after a key, in seconds from its sending: when it first changed at all, when the patch
// of another picture covered enough of it, and when the part of the screen that this picture covers last
// changed before it came to rest, which is the end of a transition.
struct KeyOnScreen {
    double firstChange = std::numeric_limits<double>::infinity();
    double shown = std::numeric_limits<double>::infinity();
    double atRest = std::numeric_limits<double>::infinity();
};

// What the screen shows, judged by the patches. A patch that does not come counts as a lost key.
class Judge {
public:
    explicit Judge(const std::string& frameBufferFolder) : m_screen(frameBufferFolder) {}

    // When the picture with this patch came on the screen, or infinity.
    double waitFor(std::uint32_t patch, std::chrono::milliseconds patience = kPatience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (m_screen.share(patch) >= kShownShare)
                return now();
            std::this_thread::sleep_for(kPollInterval);
        }
        return std::numeric_limits<double>::infinity();
    }

    // The patch of another picture than the one shown, and when it came; no patch after the patience.
    std::pair<std::optional<std::uint32_t>, double> waitForOther(std::uint32_t shown,
                                                                 std::chrono::milliseconds patience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::uint32_t patch : kPatchColors) {
                if (patch != shown && m_screen.share(patch) >= kShownShare)
                    return {patch, now()};
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return {std::nullopt, std::numeric_limits<double>::infinity()};
    }

    // Follows the screen from a key that was sent at `sent` until it is at rest after another patch came, as
    // waitForOther does. The picture is at rest once its own part of the screen no longer changes: a pane
    // beside it that fills in later, such as a histogram, is not the picture settling.
    std::pair<std::optional<std::uint32_t>, KeyOnScreen> follow(std::uint32_t shown, double sent,
                                                                std::chrono::milliseconds patience) const
    {
        std::vector<std::uint64_t> last = m_screen.tileFingerprints();
        // When each tile last changed; the key's sending for those that did not.
        std::vector<double> tileChanges(last.size(), sent);
        KeyOnScreen times;
        std::optional<std::uint32_t> next;
        double shownAt = sent;
        double lastChange = sent;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::uint64_t> prints = m_screen.tileFingerprints();
            const double time = now();
            for (std::size_t tile = 0; tile < prints.size(); ++tile) {
                if (prints[tile] != last[tile]) {
                    tileChanges[tile] = time;
                    lastChange = time;
                    times.firstChange = std::min(times.firstChange, time - sent);
                }
            }
            last = prints;
            for (const std::uint32_t patch : kPatchColors) {
                if (!next && patch != shown && m_screen.share(patch) >= kShownShare) {
                    // The screen may have changed only since its fingerprints were taken.
                    next = patch;
                    shownAt = lastChange = now();
                    times.shown = shownAt - sent;
                    times.firstChange = std::min(times.firstChange, times.shown);
                }
            }
            if (next && time - lastChange >= std::chrono::duration<double>(kStill).count())
                break;
            std::this_thread::sleep_for(kPollInterval);
        }
        // A picture that was still changing when the patience ran out, or that left the screen again, never
        // came to rest.
        if (const std::optional<double> atRest =
                next ? pictureAtRest(*next, tileChanges, shownAt) : std::nullopt;
            atRest && now() - *atRest >= std::chrono::duration<double>(kStill).count())
            times.atRest = *atRest - sent;
        return {next, times};
    }

    // Until the picture with this patch has left the screen, so that a start is not judged by the window of
    // the program that ran before.
    void waitUntilGone(std::uint32_t patch) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (m_screen.share(patch) >= kShownShare) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("a picture stayed on the screen after its program ended");
            std::this_thread::sleep_for(kPollInterval);
        }
    }

private:
    // When the part of the screen that the picture with this patch covers last changed, or when the patch
    // came if that is later; none when the patch is no longer on the screen. The patch is the middle half of
    // its picture's width and height.
    std::optional<double> pictureAtRest(std::uint32_t patch, const std::vector<double>& tileChanges,
                                        double shownAt) const
    {
        const Bench::FrameBuffer::Box inner = m_screen.boxOf(patch);
        if (inner.right <= inner.left)
            return std::nullopt;
        const int halfWidth = (inner.right - inner.left) / 2;
        const int halfHeight = (inner.bottom - inner.top) / 2;
        double atRest = shownAt;
        for (const std::size_t tile : m_screen.tilesOf({inner.left - halfWidth, inner.top - halfHeight,
                                                        inner.right + halfWidth, inner.bottom + halfHeight}))
            atRest = std::max(atRest, tileChanges[tile]);
        return atRest;
    }

    Bench::FrameBuffer m_screen;
};

void fillScreen(const std::string& display, unsigned long window)
{
    Testing::runCommand("DISPLAY=" + display + " xdotool windowmove " + std::to_string(window) +
                        " 0 0 windowsize " + std::to_string(window) + " " + std::to_string(kScreenWidth) +
                        " " + std::to_string(kScreenHeight));
}

// A window on the screen that pages through the folder with one key, judged by the screen alone.
class ScreenBrowser {
public:
    ScreenBrowser(const Judge& judge, Bench::Keyboard& keyboard, unsigned long window, std::uint32_t key,
                  std::uint32_t shown)
        : m_judge(judge), m_keyboard(keyboard), m_window(window), m_key(key), m_shown(shown)
    {
        m_keyboard.focus(m_window);
    }

    // From the key's press, after a rest, to the next picture on the screen; the key is held down for
    // `hold`. A key that was dropped is given again, and that run does not count.
    KeyOnScreen keyAfterRest(std::chrono::milliseconds rest = kRest,
                             std::chrono::milliseconds hold = kKeyHold)
    {
        std::this_thread::sleep_for(rest);
        for (bool first = true;; first = false) {
            const double sent = now();
            m_keyboard.press(m_key, hold);
            if (const auto [patch, times] = m_judge.follow(m_shown, sent, kKeyLost); patch) {
                m_shown = *patch;
                ++m_browsed;
                return first ? times : KeyOnScreen{};
            }
        }
    }

    // Keys `gap` apart after a rest, each from its sending to the picture that it brings, which is the one
    // with the next patch: the slowest of them. A picture that has not come by the next key never comes.
    double slowestOfPacedKeys(int keys, std::chrono::milliseconds gap, std::chrono::milliseconds rest)
    {
        std::this_thread::sleep_for(rest);
        const auto first = std::chrono::steady_clock::now();
        double slowest = 0;
        for (int key = 0; key < keys; ++key) {
            const auto due = first + key * gap;
            std::this_thread::sleep_until(due);
            const double sent = now();
            m_keyboard.press(m_key, kKeyHold);
            const std::uint32_t next = kPatchColors[(patchIndex(m_shown) + 1) % kDistinctPictures];
            const double shown = m_judge.waitFor(next, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           due + gap - std::chrono::steady_clock::now()));
            slowest = std::max(slowest, shown - sent);
            m_shown = next;
            ++m_browsed;
        }
        return slowest;
    }

    void browseUntil(int count)
    {
        while (m_browsed < count) {
            m_keyboard.press(m_key);
            if (const auto [patch, time] = m_judge.waitForOther(m_shown, kKeyLost); patch) {
                m_shown = *patch;
                ++m_browsed;
            }
        }
    }

private:
    const Judge& m_judge;
    Bench::Keyboard& m_keyboard;
    unsigned long m_window;
    std::uint32_t m_key;
    std::uint32_t m_shown;
    int m_browsed = 0;
};

// Each time the shorter of the two.
KeyOnScreen quicker(const KeyOnScreen& one, const KeyOnScreen& other)
{
    return {std::min(one.firstChange, other.firstChange), std::min(one.shown, other.shown),
            std::min(one.atRest, other.atRest)};
}

// Each time the shortest of its runs, the one that other programs disturbed least.
KeyOnScreen quickestOf(int runs, const std::function<KeyOnScreen()>& run)
{
    KeyOnScreen quickest;
    for (int turn = 0; turn < runs; ++turn)
        quickest = quicker(quickest, run());
    return quickest;
}

void reportKey(const std::string& program, const KeyOnScreen& times)
{
    Bench::report(program + ": arrow key after a rest of 1 s, first change of the screen, in ms",
                  times.firstChange * kMilliseconds);
    Bench::report(program + ": the same, next picture on the screen", times.shown * kMilliseconds);
    Bench::report(program + ": the same, screen at rest", times.atRest * kMilliseconds);
}

long long memoryPeakKibibytes(qint64 process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(line.find_first_of("0123456789")));
    }
    throw std::runtime_error("no peak memory for the program");
}

// User and system time of all its threads.
double processorSeconds(qint64 process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    // Fields 14 and 15 of the file; the first two lie before the name's end.
    constexpr std::size_t kUserTime = 11;
    constexpr std::size_t kSystemTime = 12;
    return static_cast<double>(std::stoll(values.at(kUserTime)) + std::stoll(values.at(kSystemTime))) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

class Browser {
public:
    Browser(Testing::Desktop& desktop, std::string folder, const char* extension = "jpg")
        : m_desktop(desktop),
          m_folder(std::move(folder)),
          m_extension(extension),
          m_keyboard(desktop.display())
    {
    }

    // Starts with a picture and waits until it is sharp.
    void startWith(int number)
    {
        m_trace.restart();
        m_desktop.start(m_folder + "/" + pictureName(number, m_extension));
        m_desktop.waitForMainWindow(kTitle);
        m_shown = m_trace.waitForSharp();
        if (m_shown.fileID.empty())
            throw std::runtime_error("the picture did not become sharp");
    }

    // So that the program has the picture as the folder's last active one.
    void prepare(int number)
    {
        startWith(number);
        quit();
    }

    // From the program's start to the last active picture painted sharp. Also takes the longest time for
    // which the main thread did not answer, from the first window until the folder has been loaded.
    double startToLastPicture()
    {
        m_trace.restart();
        const double start = now();
        m_desktop.start(QStringList{});
        m_desktop.waitForMainWindow(kTitle);
        Bench::Ping ping(m_desktop.display(), m_desktop.mainWindowID());

        std::optional<SharpPicture> sharp;
        std::optional<std::chrono::steady_clock::time_point> loaded;
        double longestStall = 0;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!(sharp && loaded && std::chrono::steady_clock::now() > *loaded + kAfterLoad)) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the folder did not load, or no picture became sharp");
            longestStall = std::max(longestStall, ping.roundTrip(kPingPatience));
            for (const std::string& line : m_trace.newLines()) {
                if (!sharp)
                    sharp = TraceLog::sharpPicture(line);
                if (!loaded && line.find(kLoadedLine) != std::string::npos)
                    loaded = std::chrono::steady_clock::now();
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        if (sharp->fileID != m_shown.fileID)
            throw std::runtime_error("the program did not start at its last active picture");
        m_shown = *sharp;
        m_longestStall = std::min(m_longestStall, longestStall);
        return sharp->time - start;
    }

    // From the program's start, with the arguments, to the last active picture on the screen.
    double startOnScreen(const Judge& judge, const QStringList& arguments)
    {
        m_trace.restart();
        judge.waitUntilGone(patchOf(kLastActiveNumber));
        const double start = now();
        m_desktop.start(arguments);
        const double shown = judge.waitFor(patchOf(kLastActiveNumber));
        m_desktop.waitForMainWindow(kTitle);
        quit();
        return shown - start;
    }

    // From the release of a key held for two seconds to the last picture painted sharp: the one that is still
    // the last after a while without another.
    double heldKeyToLastSharp()
    {
        std::this_thread::sleep_for(kRest);
        m_trace.newLines();
        const auto first = std::chrono::steady_clock::now();
        for (int key = 0; key < kHeldKeys; ++key) {
            std::this_thread::sleep_until(first + key * std::chrono::milliseconds(kRepeatMilliseconds));
            m_keyboard.press(Bench::Keyboard::kRight);
        }
        const double released = now();

        std::optional<SharpPicture> last;
        auto lastChange = std::chrono::steady_clock::now();
        const auto deadline = lastChange + kPatience;
        while (std::chrono::steady_clock::now() < lastChange + kQuiet &&
               std::chrono::steady_clock::now() < deadline) {
            for (const std::string& line : m_trace.newLines()) {
                if (const std::optional<SharpPicture> sharp = TraceLog::sharpPicture(line)) {
                    last = sharp;
                    lastChange = std::chrono::steady_clock::now();
                }
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        if (!last)
            return std::numeric_limits<double>::infinity();
        m_shown = *last;
        return std::max(0.0, last->time - released);
    }

    void waitUntilLoaded()
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!m_trace.hasLoaded(m_folder)) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the folder did not load");
            m_trace.newLines();
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    double longestStall() const { return m_longestStall; }
    const SharpPicture& shown() const { return m_shown; }
    std::string shownPath() const { return m_folder + "/" + pictureName(kLastActiveNumber, m_extension); }

    // From the arrow key to the next picture painted sharp. A key that the program dropped while it was busy
    // is given again, and that run does not count.
    double arrowToNextPicture()
    {
        std::this_thread::sleep_for(kBetweenKeys);
        m_trace.newLines();
        const double start = now();
        return showNext(kKeyHold) ? m_shown.time - start : std::numeric_limits<double>::infinity();
    }

    void browseUntil(int count)
    {
        while (m_browsed < count)
            showNext({});
    }

    // The first key after a start, once the window has the focus.
    void focus()
    {
        m_keyboard.focus(m_desktop.mainWindowID());
        m_keyboard.press(Bench::Keyboard::kRight);
        m_shown = m_trace.waitForSharp(m_shown.fileID);
        ++m_browsed;
    }

    Bench::Keyboard& keyboard() { return m_keyboard; }

    void quit()
    {
        if (m_desktop.quit() != 0)
            throw std::runtime_error("the program failed: " + m_desktop.output());
    }

private:
    // Presses Right, held down for `hold`, until the next picture is painted sharp. False when the first key
    // was dropped.
    bool showNext(std::chrono::milliseconds hold)
    {
        for (bool first = true;; first = false) {
            m_keyboard.press(Bench::Keyboard::kRight, hold);
            if (const SharpPicture next = m_trace.waitForSharp(m_shown.fileID, kKeyLost);
                !next.fileID.empty()) {
                m_shown = next;
                ++m_browsed;
                return first;
            }
        }
    }

    Testing::Desktop& m_desktop;
    std::string m_folder;
    const char* m_extension;
    Bench::Keyboard m_keyboard;
    TraceLog m_trace;
    SharpPicture m_shown;
    double m_longestStall = std::numeric_limits<double>::infinity();
    int m_browsed = 0;
};

double shortestOf(int runs, const std::function<double()>& run)
{
    double shortest = std::numeric_limits<double>::infinity();
    for (int turn = 0; turn < runs; ++turn)
        shortest = std::min(shortest, run());
    return shortest;
}

struct PeerFigures {
    double start = std::numeric_limits<double>::infinity();
    double firstChange = std::numeric_limits<double>::infinity(); // After a key.
    double geeqiePeakKibibytes = 0;
};

// Each peer is started on the last active picture, and then pages through the folder at the size of the
// screen.
PeerFigures measurePeers(const Judge& judge, Bench::Keyboard& keyboard, const std::string& display,
                         const std::string& path, bool measuresMemory)
{
    PeerFigures fastest;
    for (const Bench::Peer::Kind& kind : kPeers) {
        Bench::Peer peer(kind, display);
        const double start = shortestOf(kStartRuns, [&] {
            judge.waitUntilGone(patchOf(kLastActiveNumber));
            const double begun = now();
            peer.start(path);
            const double shown = judge.waitFor(patchOf(kLastActiveNumber));
            peer.stop();
            return shown - begun;
        });
        peer.start(path);
        const unsigned long window = peer.window();
        fillScreen(display, window);
        judge.waitFor(patchOf(kLastActiveNumber));
        ScreenBrowser browser(judge, keyboard, window, peer.nextKey(), patchOf(kLastActiveNumber));
        const KeyOnScreen key = quickestOf(kPeerKeyRuns, [&] { return browser.keyAfterRest(); });
        Bench::report(std::string(peer.name()) + ": start on a file, in seconds, on the screen", start);
        reportKey(peer.name(), key);
        if (measuresMemory && std::string_view(kind.program) == "geeqie") {
            browser.browseUntil(kLongBrowse);
            fastest.geeqiePeakKibibytes = static_cast<double>(memoryPeakKibibytes(peer.processId()));
            Bench::report("Geeqie: peak memory after browsing 1,000 pictures at fit, in MiB",
                          fastest.geeqiePeakKibibytes / kKibibytesPerMebibyte);
        }
        peer.stop();
        fastest.start = std::min(fastest.start, start);
        fastest.firstChange = std::min(fastest.firstChange, key.firstChange);
    }
    return fastest;
}

// From here on, as the peers did: at the size of the screen. The size at which the program shows a picture.
QSize measureKeysOnScreen(const Judge& judge, Testing::Desktop& desktop, Browser& browser,
                          const PeerFigures& peers)
{
    fillScreen(desktop.display(), desktop.mainWindowID());
    std::this_thread::sleep_for(kRest);
    browser.focus();
    const QSize fitSize = browser.shown().size;
    const std::string path = browser.shownPath();
    const double fitDecodeSeconds =
        Bench::seconds([&] { benchmark::DoNotOptimize(bareDecode(path, fitSize)); }, kDecodeRuns);

    const std::optional<std::uint32_t> shownPatch = judge.waitForOther(0, kKeyLost).first;
    ScreenBrowser screenBrowser(judge, browser.keyboard(), desktop.mainWindowID(), Bench::Keyboard::kRight,
                                shownPatch.value_or(0));
    // The key held as a finger holds it, and the same key released at once, take turns.
    KeyOnScreen keyOnScreen;
    KeyOnScreen releasedAtOnce;
    for (int turn = 0; turn < kPeerKeyRuns; ++turn) {
        keyOnScreen = quicker(keyOnScreen, screenBrowser.keyAfterRest(kRest, kKeyHold));
        releasedAtOnce = quicker(releasedAtOnce, screenBrowser.keyAfterRest(kRest, 0ms));
    }
    reportKey("Quillon", keyOnScreen);
    // The next picture slides in over the slide's whole time, so a user sees how soon the screen answers the
    // key and when the slide has ended.
    Bench::expectAtMost("arrow key after a rest, first change of the screen / the fastest peer's",
                        keyOnScreen.firstChange / peers.firstChange, 0.8);
    Bench::expectAtMost("the same, screen at rest / the push slide and one refresh",
                        keyOnScreen.atRest / std::chrono::duration<double>(kSlideAndRefresh).count(), 1.05);
    Bench::report(
        "Quillon: arrow key after a rest of 1 s, released at once, next picture on the screen, in ms",
        releasedAtOnce.shown * kMilliseconds);
    // The next picture comes at the press: how long the finger stays on the key does not delay it.
    Bench::expectAtMost("arrow key held " + std::to_string(kKeyHold.count()) +
                            " ms: next picture on the screen from the press / the same key released at once",
                        keyOnScreen.shown / releasedAtOnce.shown, 1.2);
    Bench::expectAtMost(
        "held key for 2 s: release to the last file sharp / a bare reduced decode",
        shortestOf(kHeldKeyRuns, [&] { return browser.heldKeyToLastSharp(); }) / fitDecodeSeconds, 1.5);
    return fitSize;
}

// A screen whose frame buffer the judge reads, and Quillon on it, with the folder's last active picture set.
struct Stage {
    explicit Stage(const std::string& folder)
        : frameBuffer(Testing::makeFolder("frame buffer")),
          desktop(kScreen, frameBuffer),
          judge(frameBuffer),
          browser(desktop, folder)
    {
        browser.prepare(kLastActiveNumber);
    }

    const std::string frameBuffer;
    Testing::Desktop desktop;
    const Judge judge;
    Browser browser;
};

// The keys on the screen alone, Quillon's and the peers', in under a minute rather than eight.
void measureKeys(const std::string& folder)
{
    Stage stage(folder);
    Testing::Desktop& desktop = stage.desktop;
    const Judge& judge = stage.judge;
    Browser& browser = stage.browser;
    const PeerFigures peers =
        measurePeers(judge, browser.keyboard(), desktop.display(), browser.shownPath(), false);
    browser.startWith(kLastActiveNumber);
    measureKeysOnScreen(judge, desktop, browser, peers);
    browser.quit();
}

void measureLargeFolder(const std::string& folder)
{
    Stage stage(folder);
    Testing::Desktop& desktop = stage.desktop;
    const Judge& judge = stage.judge;
    Browser& browser = stage.browser;
    const std::string path = browser.shownPath();
    const QSize size = browser.shown().size;
    const auto decode = [&] { benchmark::DoNotOptimize(bareDecode(path, size)); };

    const PeerFigures peers = measurePeers(judge, browser.keyboard(), desktop.display(), path, true);
    const double restored = shortestOf(kStartRuns, [&] { return browser.startOnScreen(judge, {}); });
    Bench::expectAtMost(
        "start to the restored last picture / the fastest peer's start on a file, on the screen",
        restored / peers.start, 1);
    // A command line is one whole batch, so its file opens without waiting for more requests.
    const double named =
        shortestOf(kStartRuns, [&] { return browser.startOnScreen(judge, {QString::fromStdString(path)}); });
    Bench::expectAtMost("start with a file named on the command line / the fastest peer's, on the screen",
                        named / peers.start, 1);

    const double startRatio = Bench::timedRatio(
        [&] {
            const double seconds = browser.startToLastPicture();
            browser.quit();
            return seconds;
        },
        [&] { return bareWindowSeconds(desktop, path, size); }, kStartRuns);
    Bench::expectAtMost("start to the last active picture among 10,000 / a bare Qt window showing it",
                        startRatio, 2);

    browser.startToLastPicture();
    const double decodeSeconds = Bench::seconds(decode, kDecodeRuns);
    Bench::expectAtMost("longest stall of the main thread while 10,000 files load / a bare reduced decode",
                        browser.longestStall() / decodeSeconds, 0.5);

    const QSize fitSize = measureKeysOnScreen(judge, desktop, browser, peers);
    const auto fitDecode = [&] { benchmark::DoNotOptimize(bareDecode(path, fitSize)); };
    Bench::expectAtMost("arrow key to the next sharp picture / a bare reduced decode",
                        Bench::timedRatio([&] { return browser.arrowToNextPicture(); },
                                          [&] { return Bench::seconds(fitDecode); }, kKeyRuns),
                        1.5);

    browser.browseUntil(kFirstBrowse);
    const auto firstPeak = static_cast<double>(memoryPeakKibibytes(desktop.processId()));
    Bench::expectAtMost("peak memory after browsing 300 pictures at fit, in MiB",
                        firstPeak / kKibibytesPerMebibyte, 350);
    browser.browseUntil(kLongBrowse);
    // What the program keeps does not grow, but the decodes of neighbouring pictures overlap by chance, and
    // one more such overlap raises the peak by a few megabytes.
    const auto longPeak = static_cast<double>(memoryPeakKibibytes(desktop.processId()));
    Bench::expectAtMost("peak memory after browsing 1,000 pictures / 300", longPeak / firstPeak,
                        kPeakAllowance);
    Bench::expectAtMost("peak memory after browsing 1,000 pictures at fit, in MiB",
                        longPeak / kKibibytesPerMebibyte, 350);
    Bench::expectAtMost("the same / Geeqie's", longPeak / peers.geeqiePeakKibibytes, 1);
    browser.quit();
}

// With the simulated camera at a real camera's pace, keys that come while it develops, against a key after
// the camera has finished, both on the screen.
void measureCameraPace(const std::string& folder)
{
    Testing::plugCamera();
    Testing::slowCamera(kCameraDelay);
    const std::string frameBuffer = Testing::makeFolder("frame buffer");
    Testing::Desktop desktop(kScreen, frameBuffer);
    const Judge judge(frameBuffer);
    Browser browser(desktop, folder, "KDW");
    browser.startWith(kFirstRawNumber);
    fillScreen(desktop.display(), desktop.mainWindowID());
    std::this_thread::sleep_for(kCameraRest);
    browser.focus();

    ScreenBrowser screenBrowser(judge, browser.keyboard(), desktop.mainWindowID(), Bench::Keyboard::kRight,
                                patchOf(kFirstRawNumber + 1));
    const KeyOnScreen idle =
        quickestOf(kPeerKeyRuns, [&] { return screenBrowser.keyAfterRest(kCameraRest); });
    const double paced = screenBrowser.slowestOfPacedKeys(kPacedKeys, kPacedGap, kCameraRest);
    Bench::report(
        "camera slowed to 800 ms: arrow key after the camera is done, next picture on the screen, in ms",
        idle.shown * kMilliseconds);
    Bench::report("the same, slowest of 6 keys 0.45 s apart while it develops", paced * kMilliseconds);
    Bench::expectAtMost("camera slowed to 800 ms, keys 0.45 s apart: the slowest key's next picture on the "
                        "screen / an idle key's",
                        paced / idle.shown, 1.2);
    browser.quit();
}

void measureIdle(const std::string& folder)
{
    Testing::plugCamera();
    Testing::Desktop desktop;
    Browser browser(desktop, folder);
    browser.startWith(1);
    browser.waitUntilLoaded();
    desktop.waitForCamera();
    std::this_thread::sleep_for(kIdleSettling);
    const double before = processorSeconds(desktop.processId());
    std::this_thread::sleep_for(kIdleMeasuring);
    const double used = processorSeconds(desktop.processId()) - before;
    Bench::expectAtMost("processor time when idle among 50,000 files with a camera, in % of one core",
                        kPercent * used / std::chrono::duration<double>(kIdleMeasuring).count(), 1);
    browser.quit();
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QGuiApplication application(argc, argv);
    // The processes' pipes and ends are Qt's events.
    Testing::setWaitingStep([] {
        QEventLoop loop;
        QTimer::singleShot(kWaitingStep, &loop, &QEventLoop::quit);
        loop.exec();
    });
    // "keys" measures the keys on the screen only, "camera" those at a camera's pace only.
    if (argc > 1 && std::string_view(argv[1]) == "camera") {
        measureCameraPace(pictureFolder(kRawFolderSize, true));
    } else if (argc > 1 && std::string_view(argv[1]) == "keys") {
        measureKeys(pictureFolder(kFolderSize));
    } else {
        measureLargeFolder(pictureFolder(kFolderSize));
        measureCameraPace(pictureFolder(kRawFolderSize, true));
        measureIdle(pictureFolder(kIdleFolderSize));
    }
    return Bench::exitStatus();
}
