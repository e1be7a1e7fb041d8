#pragma once

#include "simulator/picture/Bitmap.h"
#include "simulator/picture/Bytes.h"
#include "simulator/picture/ExifTags.h"

#include <ctime>
#include <initializer_list>
#include <map>
#include <optional>

namespace Simulator {

/// The tags of a TIFF structure's first picture, known or not, as a value that can be changed and written.
class Exif {
public:
    /// Keeps what can be read and leaves out what cannot: damaged tags never cost the user the picture.
    static Exif parse(const ByteReader& tiff);

    /// The block with a new size, upright and without its thumbnails. Every other byte stays where it is,
    /// since maker notes are full of offsets that only their makers know.
    static std::string patchedForNewPixels(std::string block, Size size);

    std::string serialize() const;
    /// Without the largest fields, as far as that is needed to stay within the size.
    std::string serializeWithin(std::size_t sizeLimit) const;

    ByteOrder byteOrder() const { return m_order; }
    bool contains(Tag tag) const { return m_fields.contains(tag); }
    std::optional<std::int64_t> integer(Tag tag) const;
    std::optional<double> rational(Tag tag) const;
    std::string bytes(Tag tag) const;
    /// Up to the first NUL, without blanks at either end.
    std::string text(Tag tag) const;
    /// 1 to 8.
    int orientation() const;
    /// DateTimeOriginal, else DateTime, if either holds a date.
    std::optional<std::string> shootingDate() const;

    void setShorts(Tag tag, std::initializer_list<std::uint16_t> values);
    void setShort(Tag tag, std::uint16_t value) { setShorts(tag, {value}); }
    void setLong(Tag tag, std::uint32_t value);
    void setRational(Tag tag, std::uint32_t numerator, std::uint32_t denominator);
    void setSignedRational(Tag tag, std::int32_t numerator, std::int32_t denominator);
    void setText(Tag tag, const std::string& text);
    void setBytes(Tag tag, std::string bytes);
    void remove(Tag tag) { m_fields.erase(tag); }

private:
    enum class Type { Byte = 1, Ascii, Short, Long, Rational, Undefined = 7, SignedRational = 10 };

    struct Field {
        Type type;
        std::string bytes;          // In the byte order of the whole.
        std::uint64_t position = 0; // Where `parse` found them.
    };

    /// 0 for a type that TIFF does not define.
    static std::size_t widthOfType(std::uint32_t type);
    std::uint64_t readDirectory(const ByteReader& tiff, Directory directory, std::uint64_t offset);
    void dropThumbnail(std::string& block) const;
    void dropPrivatePreviews(std::string& block) const;
    std::uint32_t appendDirectory(std::string& block, Directory directory) const;
    std::string encode(std::uint64_t value, std::size_t width) const;

    ByteOrder m_order = ByteOrder::Little;
    std::map<Tag, Field> m_fields;
    std::uint64_t m_nextPictureLink = 0;
};

/// "YYYY:MM:DD hh:mm:ss" in local time.
std::string asExifDate(std::time_t time);

/// The text up to the first NUL, without blanks at either end.
std::string trimmedText(std::string_view bytes);

} // namespace Simulator
