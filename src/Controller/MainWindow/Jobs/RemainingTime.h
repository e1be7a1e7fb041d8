#pragma once

#include <deque>
#include <numeric>
#include <optional>

// Estimates how long a run will still take from its last ten files, once there are ten.
class RemainingTime {
public:
    void addDuration(double seconds)
    {
        m_durations.push_back(seconds);
        if (m_durations.size() > kSampleCount)
            m_durations.pop_front();
    }

    std::optional<double> secondsFor(std::size_t filesLeft) const
    {
        if (m_durations.size() < kSampleCount)
            return std::nullopt;
        return std::accumulate(m_durations.begin(), m_durations.end(), 0.0) / kSampleCount *
               static_cast<double>(filesLeft);
    }

private:
    static constexpr std::size_t kSampleCount = 10;

    std::deque<double> m_durations;
};
