#pragma once

#include "Platform/SafeFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Platform {

/// The dictionary of an XML property list, as a value. Keys that nobody asks for are written back as they
/// were read. One thread changes an object at a time.
class PropertyList {
public:
    PropertyList();
    ~PropertyList();
    PropertyList(const PropertyList& other);
    /// Takes the dictionary without copying it; the other is then only to be assigned to or destroyed.
    PropertyList(PropertyList&& other) noexcept;
    PropertyList& operator=(PropertyList other);

    /// Nothing when the file is missing or damaged, or its root is no dictionary.
    static std::optional<PropertyList> read(const std::string& path, FinalLink link = FinalLink::Follow);
    static std::optional<PropertyList> fromXml(std::string_view xml);

    /// Replaces the file atomically. The folder must exist.
    [[nodiscard]] std::error_code write(const std::string& path) const;
    std::string toXml() const;

    bool contains(const std::string& key) const;
    std::vector<std::string> keys() const;

    /// Nothing when the key is missing or its value is of another kind. Integers, reals, booleans and
    /// decimal texts all count as numbers, since these files are also edited by hand.
    std::optional<std::int64_t> integer(const std::string& key) const;
    std::optional<bool> boolean(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
    std::optional<PropertyList> dictionary(const std::string& key) const;

    void setInteger(const std::string& key, std::int64_t value);
    void setBoolean(const std::string& key, bool value);
    /// Takes any bytes: those that XML cannot hold, such as a path that is not UTF-8, are stored as data.
    void setString(const std::string& key, const std::string& value);
    void setDictionary(const std::string& key, const PropertyList& value);
    void remove(const std::string& key);

private:
    explicit PropertyList(void* ownedRoot) : m_root(ownedRoot) {}

    void* m_root;
};

} // namespace Platform
