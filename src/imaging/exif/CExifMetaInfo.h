#pragma once

#include "imaging/stream/MemoryByteStream.h"

#include <string>
#include <vector>

class JpegExifReader;
class TiffIfd;

// The frame size and the Exif tags of a JPEG, from a copy of its bytes: load, GetImageSize, Parse, then
// the getters. A JPEG that has no Exif, or is not baseline, gives neither size nor tags.
class CExifMetaInfo {
public:
    enum Result : int {
        kOk = 0,
        kFailed = -1,
        kNoMemory = -2,
        kNothingToRead = -3,
        kNotExifJpeg = -4,
        kUnknownValue = -256,
    };

    static constexpr int64_t kNoLimit = -1; // So is 0.

    CExifMetaInfo();
    ~CExifMetaInfo();

    Result LoadFile(const std::string& path, int64_t maxBytes = kNoLimit);
    Result LoadBuffer(const void* data, uint32_t size, int64_t maxBytes = kNoLimit);
    Result Clear();
    std::span<const uint8_t> GetBuffer() const { return m_buffer; }

    Result Parse();
    Result ClearParse();

    // Ask before Parse: while a parse is held the answer is true and the outputs stay as they are.
    bool GetImageSize(uint32_t& width, uint32_t& height) const;
    bool ProbeImageSize() const;

    // Parse does not look into the maker note. A caller that has read its directory lends it here,
    // until the parse is dropped.
    void SetMakerNoteIfd(const TiffIfd* ifd) { m_makerNoteIfd = ifd; }

    // Each fails for a null directory, and for a tag that is absent or of another type or count.
    static Result GetInteger(const TiffIfd* ifd, uint16_t tag, uint32_t& value);
    static Result GetShort(const TiffIfd* ifd, uint16_t tag, uint16_t& value);
    static Result GetRational(const TiffIfd* ifd, uint16_t tag, uint32_t& numerator, uint32_t& denominator);
    static Result GetText(const TiffIfd* ifd, uint16_t tag, uint32_t maxLength, std::string& text);

    Result GetIfd0Integer(uint16_t tag, uint32_t& value) const { return GetInteger(m_ifd0, tag, value); }
    Result GetExifInteger(uint16_t tag, uint32_t& value) const { return GetInteger(m_exifIfd, tag, value); }
    Result GetMakerNoteInteger(uint16_t tag, uint32_t& value) const
    {
        return GetInteger(m_makerNoteIfd, tag, value);
    }

    Result GetIfd0Short(uint16_t tag, uint16_t& value) const { return GetShort(m_ifd0, tag, value); }
    Result GetExifShort(uint16_t tag, uint16_t& value) const { return GetShort(m_exifIfd, tag, value); }
    Result GetMakerNoteShort(uint16_t tag, uint16_t& value) const
    {
        return GetShort(m_makerNoteIfd, tag, value);
    }

    Result GetIfd0Rational(uint16_t tag, uint32_t& numerator, uint32_t& denominator) const
    {
        return GetRational(m_ifd0, tag, numerator, denominator);
    }
    Result GetExifRational(uint16_t tag, uint32_t& numerator, uint32_t& denominator) const
    {
        return GetRational(m_exifIfd, tag, numerator, denominator);
    }
    Result GetMakerNoteRational(uint16_t tag, uint32_t& numerator, uint32_t& denominator) const
    {
        return GetRational(m_makerNoteIfd, tag, numerator, denominator);
    }

    Result GetIfd0Text(uint16_t tag, uint32_t maxLength, std::string& text) const
    {
        return GetText(m_ifd0, tag, maxLength, text);
    }
    Result GetExifText(uint16_t tag, uint32_t maxLength, std::string& text) const
    {
        return GetText(m_exifIfd, tag, maxLength, text);
    }
    Result GetMakerNoteText(uint16_t tag, uint32_t maxLength, std::string& text) const
    {
        return GetText(m_makerNoteIfd, tag, maxLength, text);
    }

    // Camera settings as text.
    Result GetMakerNoteWord(std::string& text) const;
    Result GetStockmodeName(std::string& text) const;
    Result GetWhiteBalanceName(std::string& text) const;
    Result GetInteropIndex(std::string& text) const;

    template <typename Number>
    struct Fraction {
        Number numerator = 0;
        Number denominator = 0;
    };
    ImageStatus GetExposureTime(Fraction<uint32_t>& seconds) const;
    ImageStatus GetShutterSpeedValue(Fraction<int32_t>& apex) const;
    ImageStatus GetExposureTimeText(std::string& text) const;

    // The nominal 2^key for a key of whole tenths from 0 to 20; else -1.
    static double LookupApexShutter(double key);
    static Result ReduceFraction(int32_t numerator, int32_t denominator, int32_t& reducedNumerator,
                                 int32_t& reducedDenominator);

private:
    Result AllocateBuffer(uint64_t size, int64_t maxBytes);

    std::vector<uint8_t> m_buffer;
    MemoryByteStream m_stream;
    std::unique_ptr<JpegExifReader> m_reader; // Exactly while a parse is held.
    const TiffIfd* m_ifd0 = nullptr;
    const TiffIfd* m_exifIfd = nullptr;
    const TiffIfd* m_makerNoteIfd = nullptr;
};
