// The installed program as a user meets it: started on an X server of its own in a folder of 10,000
// 24-megapixel JPEGs, driven by keys from outside and watched through its trace log, which says when an
// area has painted the picture sharp. Its main thread is watched with the ping that window managers send.

#include "Ping.h"
#include "Platform/Folders.h"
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

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int kFolderSize = 10'000;
constexpr int kIdleFolderSize = 100;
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
constexpr auto kIdleSettling = 5s;
constexpr auto kIdleMeasuring = 10s;

constexpr double kPercent = 100;
constexpr double kKibibytesPerMebibyte = 1024;
constexpr double kPeakAllowance = 1.02;

const char* const kTitle = "^Quillon";
const char* const kLoadedLine = "changed search folder finish";

double now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string pictureName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%05d.jpg", number);
    return name;
}

// Made once in the build folder: a few distinct files, and folders of hard links to them.
std::string pictureFolder(int size)
{
    const fs::path cache = PICTURE_CACHE;
    const fs::path folder = cache / std::to_string(size);
    const fs::path complete = cache / (std::to_string(size) + ".complete");
    if (fs::exists(complete))
        return folder;

    std::vector<fs::path> distinct;
    fs::create_directories(cache / "distinct");
    for (int number = 1; number <= kDistinctPictures; ++number) {
        const fs::path path = cache / "distinct" / pictureName(number);
        if (!fs::exists(path)) {
            Testing::writeJpeg(
                path.string() + ".part",
                {.width = kPictureWidth, .height = kPictureHeight, .detailed = true, .shotNumber = number});
            fs::rename(path.string() + ".part", path);
        }
        distinct.push_back(path);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int number = 1; number <= size; ++number)
        fs::create_hard_link(distinct[static_cast<std::size_t>(number) % distinct.size()],
                             folder / pictureName(number));
    std::ofstream{complete};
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

void press(const Testing::Desktop& desktop, const std::string& key)
{
    // Bare, as the key goes to the window that has the focus: xdotool's own time is kept small.
    Testing::runCommand("DISPLAY=" + desktop.display() + " xdotool key " + key);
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
    Browser(Testing::Desktop& desktop, std::string folder) : m_desktop(desktop), m_folder(std::move(folder))
    {
    }

    // Starts with a picture and waits until it is sharp.
    void startWith(int number)
    {
        m_trace.restart();
        m_desktop.start(m_folder + "/" + pictureName(number));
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

    double longestStall() const { return m_longestStall; }
    const SharpPicture& shown() const { return m_shown; }
    std::string shownPath() const { return m_folder + "/" + pictureName(kLastActiveNumber); }

    // From the arrow key to the next picture painted sharp. A key that the program dropped while it was busy
    // is given again, and that run does not count.
    double arrowToNextPicture()
    {
        std::this_thread::sleep_for(kBetweenKeys);
        m_trace.newLines();
        const double start = now();
        return showNext() ? m_shown.time - start : std::numeric_limits<double>::infinity();
    }

    void browseUntil(int count)
    {
        while (m_browsed < count)
            showNext();
    }

    // The first key after a start also gives the window the focus.
    void focus()
    {
        m_desktop.press("Right");
        m_shown = m_trace.waitForSharp(m_shown.fileID);
        ++m_browsed;
    }

    void quit()
    {
        if (m_desktop.quit() != 0)
            throw std::runtime_error("the program failed: " + m_desktop.output());
    }

private:
    // Presses Right until the next picture is painted sharp. False when the first key was dropped.
    bool showNext()
    {
        for (bool first = true;; first = false) {
            press(m_desktop, "Right");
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
    TraceLog m_trace;
    SharpPicture m_shown;
    double m_longestStall = std::numeric_limits<double>::infinity();
    int m_browsed = 0;
};

void measureLargeFolder(const std::string& folder)
{
    Testing::Desktop desktop;
    Browser browser(desktop, folder);
    browser.prepare(kLastActiveNumber);
    const std::string path = browser.shownPath();
    const QSize size = browser.shown().size;
    const auto decode = [&] { benchmark::DoNotOptimize(bareDecode(path, size)); };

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

    browser.focus();
    Bench::expectAtMost("arrow key to the next sharp picture / a bare reduced decode",
                        Bench::timedRatio([&] { return browser.arrowToNextPicture(); },
                                          [&] { return Bench::seconds(decode); }, kKeyRuns),
                        1.5);

    browser.browseUntil(kFirstBrowse);
    const auto firstPeak = static_cast<double>(memoryPeakKibibytes(desktop.processId()));
    Bench::expectAtMost("peak memory after browsing 300 pictures at fit, in MiB",
                        firstPeak / kKibibytesPerMebibyte, 350);
    browser.browseUntil(kLongBrowse);
    // What the program keeps does not grow, but the decodes of neighbouring pictures overlap by chance, and
    // one more such overlap raises the peak by a few megabytes.
    Bench::expectAtMost("peak memory after browsing 1,000 pictures / 300",
                        static_cast<double>(memoryPeakKibibytes(desktop.processId())) / firstPeak,
                        kPeakAllowance);
    browser.quit();
}

void measureIdle(const std::string& folder)
{
    Testing::plugCamera();
    Testing::Desktop desktop;
    Browser browser(desktop, folder);
    browser.startWith(1);
    desktop.waitForCamera();
    std::this_thread::sleep_for(kIdleSettling);
    const double before = processorSeconds(desktop.processId());
    std::this_thread::sleep_for(kIdleMeasuring);
    const double used = processorSeconds(desktop.processId()) - before;
    Bench::expectAtMost("processor time when idle among 100 files with a camera, in % of one core",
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
    measureLargeFolder(pictureFolder(kFolderSize));
    measureIdle(pictureFolder(kIdleFolderSize));
    return Bench::exitStatus();
}
