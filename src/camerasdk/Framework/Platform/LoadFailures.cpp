#include "camerasdk/Framework/Platform/LoadFailures.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Camlink {
namespace {

struct List {
    std::mutex mutex;
    std::vector<std::string> lines;
};

List& list()
{
    static List instance;
    return instance;
}

} // namespace

void LoadFailures::Clear()
{
    List& failures = list();
    const std::lock_guard guard(failures.mutex);
    failures.lines.clear();
}

void LoadFailures::Add(std::string_view what, const std::filesystem::path& file, std::string_view reason)
{
    std::string line = std::string(what) + ' ' + file.native() + ": " + std::string(reason) + '\n';
    List& failures = list();
    const std::lock_guard guard(failures.mutex);
    // A camera that is opened again fails the same way: the host hears of it once.
    if (std::ranges::find(failures.lines, line) == failures.lines.end())
        failures.lines.push_back(std::move(line));
}

void LoadFailures::CopyTo(std::span<char> text) noexcept
{
    List& failures = list();
    const std::lock_guard guard(failures.mutex);
    std::size_t length = 0;
    for (const std::string& line : failures.lines) {
        const std::size_t room = text.size() - 1 - length;
        // An empty text would say that everything loaded, so a first line that alone is too long is cut.
        if (line.size() > room && length > 0)
            break;
        const std::size_t taken = std::min(line.size(), room);
        std::copy_n(line.data(), taken, text.data() + length);
        length += taken;
        if (taken < line.size())
            break;
    }
    text[length] = '\0';
}

} // namespace Camlink
