#include "camerasdk/Framework/Platform/LoadFailures.h"

#include <mutex>

namespace Camlink {
namespace {

std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

std::string& lines()
{
    static std::string text;
    return text;
}

} // namespace

void LoadFailures::Clear()
{
    const std::lock_guard guard(lock());
    lines().clear();
}

void LoadFailures::Add(std::string_view what, const std::filesystem::path& file, std::string_view reason)
{
    const std::lock_guard guard(lock());
    // A camera that is opened again fails the same way: the host hears of it once.
    const std::string line = std::string(what) + ' ' + file.native() + ": " + std::string(reason) + '\n';
    if (lines().find(line) == std::string::npos)
        lines() += line;
}

std::string LoadFailures::Text()
{
    const std::lock_guard guard(lock());
    return lines();
}

} // namespace Camlink
