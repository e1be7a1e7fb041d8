#pragma once

#include <QProcess>

#include <cstdint>
#include <string>

namespace Bench {

// Another picture viewer, started on the same X server as Quillon, so that its figures tell what the user
// could have instead. The benchmark's main thread.
class Peer {
public:
    struct Kind {
        const char* name;
        const char* program;
        std::uint32_t nextKey; // An X key symbol.
    };

    Peer(const Kind& kind, const std::string& display);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    const char* name() const { return m_kind.name; }
    std::uint32_t nextKey() const { return m_kind.nextKey; }
    qint64 processId() const { return m_process.processId(); }

    void start(const std::string& file);
    // Its first visible window, waited for. Throws when none comes.
    unsigned long window();
    void stop();

private:
    Kind m_kind;
    std::string m_display;
    QProcess m_process;
};

} // namespace Bench
