#pragma once

#include "imaging/exif/ExifSource.h"
#include "imaging/exif/ExifValue.h"

#include <map>
#include <memory>

namespace Quillon::Exif {

// Turns directories into entries. The file's counts and lengths are not trusted: together the values may
// take little more memory than the file is long.
class DirectoryReader {
public:
    DirectoryReader(ExifSource& source, uint64_t base);

    // The first entry of a tag wins.
    void ReadInto(std::map<uint16_t, ExifEntry>& entries, uint64_t position);

private:
    struct RawEntry {
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        const uint8_t* field;
    };

    std::unique_ptr<IValue> ReadValue(const RawEntry& entry);
    template <typename Class, typename Element>
    std::unique_ptr<IValue> ReadBlock(const RawEntry& entry, uint64_t terminatorSize);
    template <typename Class, typename Number>
    std::unique_ptr<IValue> ReadRatios(const RawEntry& entry);
    // The entry points to the offset and the length of a JPEG, which may begin a little after that offset.
    std::unique_ptr<IValue> ReadPreview(const RawEntry& entry);
    uint64_t Target(const RawEntry& entry) const;
    bool Spend(uint64_t bytes);

    ExifSource& m_source;
    uint64_t m_base;
    uint64_t m_budget;
};

} // namespace Quillon::Exif
