#include "simulator/camlink/device/Camera.h"

namespace Simulator::Ptp {

void Camera::unplug()
{
    const std::lock_guard lock(m_mutex);
    m_isPlugged = false;
}

void Camera::intercept(Interceptor interceptor)
{
    const std::lock_guard lock(m_mutex);
    m_interceptor = std::move(interceptor);
}

void Camera::setFocusOutcome(Focus outcome)
{
    const std::lock_guard lock(m_mutex);
    m_focusOutcome = outcome;
}

Property Camera::property(std::uint16_t code)
{
    const std::lock_guard lock(m_mutex);
    return m_properties[code];
}

void Camera::define(std::uint16_t code, Property property)
{
    const std::lock_guard lock(m_mutex);
    m_properties[code] = std::move(property);
}

void Camera::setValue(std::uint16_t code, std::int32_t value)
{
    const std::lock_guard lock(m_mutex);
    m_properties[code].value = value;
}

void Camera::setText(std::uint16_t code, std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_properties[code].text = std::move(text);
}

void Camera::remove(std::uint16_t code)
{
    const std::lock_guard lock(m_mutex);
    m_properties.remove(code);
}

void Camera::change(std::uint16_t code, std::int32_t value)
{
    const std::lock_guard lock(m_mutex);
    m_properties[code].value = value;
    report(code);
}

std::uint32_t Camera::addObject(Object object, bool isLiveView)
{
    const std::lock_guard lock(m_mutex);
    return store(std::move(object), isLiveView);
}

std::vector<Object> Camera::objects() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Object> objects;
    for (const auto& entry : m_objects)
        objects.push_back(entry.second);
    return objects;
}

void Camera::startLog()
{
    const std::lock_guard lock(m_mutex);
    m_log.emplace();
}

std::vector<Call> Camera::log() const
{
    const std::lock_guard lock(m_mutex);
    return m_log.value_or(std::vector<Call>());
}

} // namespace Simulator::Ptp
