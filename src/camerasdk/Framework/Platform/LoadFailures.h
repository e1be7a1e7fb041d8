#pragma once

#include <filesystem>
#include <string>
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
    static std::string Text();
};

} // namespace Camlink
