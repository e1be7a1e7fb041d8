#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Camlink {

/// What Camlink could not load since the host last started it, a line for each file, for the host to tell its
/// user: a missing transport, one that the dynamic loader refused and why, one that is not a transport, a
/// model module that is there but cannot be used. Any thread.
class LoadFailures {
public:
    /// A start loads everything anew.
    static void Clear();
    /// `what` says what the file is for, "USB transport" say.
    static void Add(std::string_view what, const std::filesystem::path& file, std::string_view reason);
    /// As many whole lines as fit, ended by a NUL; the first line is cut short when it alone does not fit.
    /// Allocates nothing, so that a host's call cannot fail.
    static void CopyTo(std::span<char> text) noexcept;
};

} // namespace Camlink
