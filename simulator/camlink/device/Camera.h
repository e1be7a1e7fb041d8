#pragma once

#include "simulator/camlink/device/Object.h"
#include "simulator/camlink/device/Properties.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>

namespace Simulator::Ptp {

/// What a camera says about itself.
struct Identity {
    std::string model = "MAV 20K";
    std::string serialNumber = "SIM00001";
    std::uint32_t connection = ZEB_CONNECTION_USB;
    std::array<std::uint8_t, 4> address{};
    bool canShoot = true;
};

/// What is left of a request in the log.
struct Call {
    Operation operation;
    std::uint32_t parameter;
    ZEB_PTP_DATA_TYPE type;
    std::int32_t value;
    std::string sent;
};

enum class Focus { Searching = 1, Found = 2, Failed = 3, Unmoved = 4 };

/// A camera as PTP shows it. Any thread may call anything; requests are served one at a time.
class PTP_SIMULATOR_EXPORT Camera {
public:
    using Serve = std::function<ZEB_ERROR()>;
    /// Stands between the transport and the camera, with no lock held. It may refuse a request, delay it,
    /// or have it served and then spoil the answer.
    using Interceptor = std::function<ZEB_ERROR(Request& request, const Serve& serve)>;

    explicit Camera(Identity identity) : m_identity(std::move(identity)) {}

    const Identity& identity() const { return m_identity; }
    bool isPlugged() const;
    ZEB_ERROR transact(Request& request);

    // The rest is for whoever stages a scene.

    void unplug();
    void intercept(Interceptor interceptor);
    /// What the next attempts to focus will come to.
    void setFocusOutcome(Focus outcome);

    Property property(std::uint16_t code);
    void define(std::uint16_t code, Property property);
    void setValue(std::uint16_t code, std::int32_t value);
    void setText(std::uint16_t code, std::string text);
    void remove(std::uint16_t code);
    /// As if a dial had been turned: the change is reported.
    void change(std::uint16_t code, std::int32_t value);

    std::uint32_t addObject(Object object, bool isLiveView = false);
    std::vector<Object> objects() const;

    /// Empties the log, and logs every request from now on.
    void startLog();
    std::vector<Call> log() const;

private:
    struct Announcement {
        std::uint16_t format;
        std::uint32_t size;
    };

    ZEB_ERROR serve(Request& request);
    ZEB_ERROR describeDevice(Request& request) const;
    ZEB_ERROR readProperty(Request& request);
    ZEB_ERROR writeProperty(const Request& request);
    void report(std::uint16_t code);
    ZEB_ERROR refuse(int errorStatus);

    ZEB_ERROR capture();
    ZEB_ERROR shoot();
    ZEB_ERROR measureWhiteBalance();
    ZEB_ERROR convertRaw(bool draft);

    std::uint32_t store(Object object, bool isLiveView = false);
    ZEB_ERROR serveStorage(Request& request);
    ZEB_ERROR serveObject(Request& request);
    ZEB_ERROR deleteObject(std::uint32_t handle);
    ZEB_ERROR announce(const Request& request);
    ZEB_ERROR receive(std::string_view bytes);

    const Identity m_identity;
    mutable std::mutex m_mutex;
    Interceptor m_interceptor;
    std::optional<std::vector<Call>> m_log;
    bool m_isPlugged = true;
    bool m_hasSession = false;

    Properties m_properties;
    std::map<std::uint16_t, std::int32_t> m_changes;

    std::uint16_t m_captureProperty = kCaptureFunction;
    Focus m_focusOutcome = Focus::Found;
    bool m_isBulbOpen = false;

    std::map<std::uint32_t, Object> m_objects;
    std::uint32_t m_objectsMade = 0;
    std::optional<Announcement> m_announcement;
    std::string m_rawFile;
    std::string m_rawSettings;
};

} // namespace Simulator::Ptp
