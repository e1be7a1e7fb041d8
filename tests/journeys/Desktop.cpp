/*
 * Runs the program on a private X server and drives it through xdotool. The constructor starts the
 * server and learns its display number, which the program gets in its environment and each xdotool
 * call on its command line. waitForMainWindow must come before clicks, keys and size queries,
 * because they use the window id that it stores.
 */
#include "Desktop.h"

#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QRegularExpression>

#include <sys/prctl.h>

#include <csignal>

namespace Testing {

namespace {

constexpr std::chrono::seconds kTimeBeforeNextTry{2};

void require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// A test that crashes or runs out of time must not leave its processes behind.
void startAsDependent(QProcess& process, const QString& program, const QStringList& arguments, int endSignal)
{
    // Runs in the child before the program is loaded, and the setting outlasts the loading. The
    // kernel sends the signal when the thread that started the process ends, so that thread must
    // live as long as the desktop is used.
    process.setChildProcessModifier([endSignal] { prctl(PR_SET_PDEATHSIG, endSignal); });
    process.start(program, arguments);
    require(process.waitForStarted(-1), "cannot start " + program.toStdString());
}

} // namespace

Desktop::Desktop(const std::string& screen, const std::string& frameBufferFolder)
{
    // The server picks a free display and prints its number when it is ready.
    QStringList options{"-displayfd", "1",       "-noreset", "-nolisten",
                        "tcp",        "-screen", "0",        QString::fromStdString(screen)};
    if (!frameBufferFolder.empty())
        options << "-fbdir" << QString::fromStdString(frameBufferFolder);
    startAsDependent(m_server, "Xvfb", options, SIGTERM);
    // Waits for a complete line, so that a number printed in part is not taken for the display:
    // "99" and its newline become ":99".
    require(waitUntil([this] { return m_server.canReadLine(); }), "the X server did not start");
    m_display = ":" + m_server.readLine().trimmed().toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(m_display));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

Desktop::~Desktop()
{
    // The program goes first, while its display still exists. After quit() this does nothing.
    kill();
    m_server.terminate();
    m_server.waitForFinished();
}

void Desktop::start(const QStringList& arguments)
{
    startAsDependent(m_program, QUILLON_PROGRAM, arguments, SIGKILL);
}

void Desktop::waitForMainWindow(const std::string& titlePattern)
{
    const auto findWindow = [&] {
        const std::string found = xdotool("search --onlyvisible --name '" + titlePattern + "' 2>/dev/null");
        m_mainWindow = found.substr(0, found.find('\n'));
        // An ended program stops the wait at once instead of using up its time; the second
        // isRunning() below then turns that into the error, with what the program printed.
        return !m_mainWindow.empty() || !isRunning();
    };
    if (!waitUntil(findWindow) || !isRunning())
        throw std::runtime_error("no window is called " + titlePattern + "\n" + output());
}

QSize Desktop::mainWindowSize() const
{
    const QString geometry = QString::fromStdString(xdotool("getwindowgeometry " + m_mainWindow));
    // The position is printed with a comma, so the first match is the size. Without a match both
    // numbers are 0.
    const QRegularExpressionMatch size = QRegularExpression("(\\d+)x(\\d+)").match(geometry);
    return {size.captured(1).toInt(), size.captured(2).toInt()};
}

QStringList Desktop::visibleWindows() const
{
    const std::string windows = xdotool("search --onlyvisible --class quillon 2>/dev/null");
    // Without SkipEmptyParts, no output at all would count as one window.
    return QString::fromStdString(windows).split('\n', Qt::SkipEmptyParts);
}

void Desktop::click(int x, int y) const
{
    xdotool("windowfocus " + m_mainWindow + " mousemove --window " + m_mainWindow + " " + std::to_string(x) +
            " " + std::to_string(y) + " click 1");
}

// Setting the focus where it already is has no effect, so it goes to the root window first and
// then back. An open popup makes the count 2 and skips this detour.
void Desktop::press(const std::string& keys) const
{
    // A focus that came while a dialog blocked the window does not count, and no window manager renews it.
    if (visibleWindowCount() == 1)
        xdotool("search --maxdepth 0 --name '' windowfocus");
    xdotool("windowfocus " + m_mainWindow + " key " + keys);
}

void Desktop::pressInDialog(const std::string& keys) const
{
    // The search lists windows from the bottom of the stack to the top, so the last is the
    // topmost. With one window there is no dialog, and the keys must not reach the main window.
    if (const QStringList windows = visibleWindows(); windows.size() > 1)
        xdotool("windowfocus " + windows.last().toStdString() + " key " + keys);
}

// The input goes in before the effect is first looked for, and again after every two seconds
// without it, so it must be harmless to repeat.
bool Desktop::repeatUntil(const std::function<void()>& input, const std::function<bool()>& effect)
{
    return waitUntil([&] {
        input();
        return waitUntil(effect, kTimeBeforeNextTry);
    });
}

int Desktop::quit()
{
    require(repeatUntil([this] { press("ctrl+q"); }, [this] { return !isRunning(); }), "Quillon did not end");
    return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

void Desktop::kill()
{
    m_program.kill();
    // Files may be examined only after this wait, when the process can no longer write to them.
    m_program.waitForFinished();
}

std::string Desktop::xdotool(const std::string& arguments) const
{
    return runCommand("DISPLAY=" + m_display + " xdotool " + arguments).output;
}

} // namespace Testing
