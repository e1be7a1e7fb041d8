/*
 * Holds the cameras that this process can reach in one list behind a mutex, and hands out shared
 * pointers to them.
 */
#include "simulator/camlink/device/Bus.h"

namespace Simulator::Ptp {

Bus& Bus::shared()
{
    static Bus bus;
    return bus;
}

void Bus::clear()
{
    const std::lock_guard lock(m_mutex);
    // Others may still hold a pointer to a camera, so it is unplugged first and not just dropped
    // from the list.
    for (const auto& camera : m_cameras)
        camera->unplug();
    m_cameras.clear();
    for (TransportState& state : m_transports) {
        state.starts = 0;
        state.exits = 0;
        state.openSessions = 0;
        state.startError = ZEB_OK;
    }
}

std::shared_ptr<Camera> Bus::plug(Identity identity)
{
    const std::lock_guard lock(m_mutex);
    return m_cameras.emplace_back(std::make_shared<Camera>(std::move(identity)));
}

std::vector<std::shared_ptr<Camera>> Bus::cameras(Link link) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<Camera>> found;
    for (const auto& camera : m_cameras) {
        // Any connection other than USB counts as the network.
        const bool isOnUsb = camera->identity().connection == ZEB_CONNECTION_USB;
        if (camera->isPlugged() && isOnUsb == (link == Link::Usb))
            found.push_back(camera);
    }
    return found;
}

} // namespace Simulator::Ptp
