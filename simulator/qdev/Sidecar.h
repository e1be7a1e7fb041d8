#pragma once

#include "simulator/develop/Settings.h"

#include <functional>
#include <string>

namespace Simulator {

/// The rating and the attached settings of a picture. They lie in a property list beside it, so that the
/// picture itself is never written. Any thread may use it; failures are thrown as Failure.
class Sidecar {
public:
    static std::string pathFor(const std::string& picturePath);

    /// Empty when there is no file or what stands at its name is not a regular file (a link, a folder), and
    /// nothing when the file is damaged.
    static std::optional<Sidecar> tryRead(const std::string& picturePath);
    static Sidecar read(const std::string& picturePath);

    /// Reads, changes and writes it, with no other thread's change in between. A damaged one is changed as if
    /// there were none.
    static void change(const std::string& picturePath, const std::function<void(Sidecar&)>& edit);

    /// Replaces the picture's sidecar; an empty one removes it.
    void write(const std::string& picturePath) const;

    /// Claims a new picture's sidecar name with an empty sidecar, never in the place of another file: false
    /// when the name is taken.
    static bool claim(const std::string& picturePath);

    bool empty() const { return toPropertyList().keys().empty(); }

    std::optional<int> rating;
    std::optional<Settings> settings;

private:
    Platform::PropertyList toPropertyList() const;

    Platform::PropertyList m_unknownKeys;
};

} // namespace Simulator
