/*
 * Runs another program as a child process on a given X display and finds its window by process id
 * through xdotool. The constructor only prepares the environment and the death signal; start()
 * launches the child, and window() needs it running, because the search uses its process id.
 */
#include "Peer.h"

#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace Bench {

Peer::Peer(const Kind& kind, const std::string& display) : m_kind(kind), m_display(display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A benchmark that crashes must not leave it behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

Peer::~Peer()
{
    stop();
}

void Peer::start(const std::string& file)
{
    m_process.start(m_kind.program, {QString::fromStdString(file)});
    // A timeout of -1 waits without limit, so false means that the start failed.
    if (!m_process.waitForStarted(-1))
        throw std::runtime_error(std::string("cannot start ") + m_kind.program);
}

unsigned long Peer::window()
{
    std::string found;
    const auto search = [&] {
        found = Testing::runCommand("DISPLAY=" + m_display + " xdotool search --onlyvisible --pid " +
                                    std::to_string(processId()) + " 2>/dev/null")
                    .output;
        // A program that has ended will show no window, so the wait stops early.
        return !found.empty() || m_process.state() == QProcess::NotRunning;
    };
    if (!Testing::waitUntil(search) || found.empty())
        throw std::runtime_error(std::string(m_kind.name) +
                                 " showed no window: " + m_process.readAll().toStdString());
    return std::stoul(found.substr(0, found.find('\n')));
}

void Peer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished())
        m_process.kill();
    // After a kill this waits for the process to be gone; if it had already finished, it returns
    // at once.
    m_process.waitForFinished();
}

} // namespace Bench
