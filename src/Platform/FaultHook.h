#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace Platform {

/// A function that a test puts in at one boundary of the process, the disk or the trash, to make the steps
/// there fail as a full disk or a refusing trash would. The boundary asks for it from any thread; a Scope
/// puts one in for as long as it lives and then gives back the one before.
template <typename Signature>
class FaultHook {
public:
    using Function = std::function<Signature>;

    /// The function in force, or an empty one. A copy, so that it runs without the lock held.
    Function current() const
    {
        const std::lock_guard lock(m_mutex);
        return m_function;
    }

    class Scope {
    public:
        Scope(FaultHook& hook, Function function)
            : m_hook(hook), m_previous(hook.exchange(std::move(function)))
        {
        }
        ~Scope() { m_hook.exchange(std::move(m_previous)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FaultHook& m_hook;
        Function m_previous;
    };

private:
    Function exchange(Function function)
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_function, std::move(function));
    }

    mutable std::mutex m_mutex;
    Function m_function;
};

} // namespace Platform
