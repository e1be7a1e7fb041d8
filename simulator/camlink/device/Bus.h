#pragma once

#include "simulator/camlink/device/Camera.h"

#include <atomic>
#include <memory>

namespace Simulator::Ptp {

enum class Link { Usb, Network };

/// What a test can see of one transport, and how it can keep it from starting.
struct TransportState {
    std::atomic<int> starts = 0;
    std::atomic<int> exits = 0;
    std::atomic<int> openSessions = 0;
    std::atomic<ZEB_ERROR> startError = ZEB_OK;
};

/// The cameras within reach of this process: one on USB, until somebody stages another scene. Thread-safe.
class PTP_SIMULATOR_EXPORT Bus {
public:
    static Bus& shared();

    /// Takes every camera away and forgets what the transports did.
    void clear();
    std::shared_ptr<Camera> plug(Identity identity = {});
    /// In the order of plugging.
    std::vector<std::shared_ptr<Camera>> cameras(Link link) const;

    TransportState& transport(Link link) { return m_transports[static_cast<std::size_t>(link)]; }

private:
    Bus() { plug(); }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Camera>> m_cameras;
    std::array<TransportState, 2> m_transports;
};

} // namespace Simulator::Ptp
