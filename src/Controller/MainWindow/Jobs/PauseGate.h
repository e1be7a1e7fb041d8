#pragma once

#include <condition_variable>
#include <mutex>

// Holds a job between two steps while the user is asked whether to stop it. Any thread.
class PauseGate {
public:
    void reset() { change(State::Running, true); }
    void pause() { change(State::Paused); }
    void resume() { change(State::Running); }
    void stop() { change(State::Stopped); }

    // Waits while the job is paused. False once it has been stopped.
    bool pass()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Paused; });
        return m_state == State::Running;
    }

private:
    enum class State { Running, Paused, Stopped };

    void change(State state, bool evenIfStopped = false)
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Stopped || evenIfStopped)
            m_state = state;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Running;
};
