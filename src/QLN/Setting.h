#pragma once

#include <mutex>
#include <utility>

// A field of a settings record, which any thread reads and writes whole. It converts to and from its
// value; get() serves where no conversion is applied, as in templates and before ".".
template <typename T>
class Setting {
public:
    explicit Setting(T value) : m_value(std::move(value)) {}
    Setting(const Setting& other) : m_value(other.get()) {}

    Setting& operator=(const Setting& other) { return *this = other.get(); }

    Setting& operator=(T value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
        return *this;
    }

    T get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    operator T() const { return get(); }

private:
    mutable std::mutex m_mutex;
    T m_value;
};
