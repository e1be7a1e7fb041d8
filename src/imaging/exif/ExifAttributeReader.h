/*
 * The reader is bound to a stream by its constructor or Init, and Open then fills one of two
 * parser slots and the facts. The public getters are thin: each names a tag, and the type of its
 * output selects the private overload that fixes the TIFF type and count to demand. Directory
 * reads before a successful Open, or after Close, end in NoExif. The facts, by contrast, outlive
 * Close and are reset only by Init, which Open itself calls.
 */
#pragma once

#include "imaging/exif/JpegExifReader.h"
#include "imaging/exif/TiffExifReader.h"

// Opens an Exif JPEG or an Exif TIFF, says what kind of picture it holds, and reads single attributes
// with strict checks of their type and count. A getter that fails a check leaves its output alone.
class ExifAttributeReader {
public:
    enum class ImageKind : uint16_t { None, Jpeg, RgbChunky, RgbPlanar, YCbCr };
    enum class ThumbnailKind : uint16_t { None, RgbChunky, RgbPlanar, YCbCr, Jpeg };

    // Filled step by step during Open, so after a failure the fields set before it keep their
    // values.
    struct Facts {
        ImageKind imageKind = ImageKind::None;
        uint16_t width = 0;
        uint16_t height = 0;
        // Horizontal factor first, then vertical. Stays at zeros for RGB pictures.
        std::array<uint16_t, 2> subSampling{};
        // None can also mean that a second directory exists but has neither an acceptable JPEG
        // offset nor a photometric tag.
        ThumbnailKind thumbnailKind = ThumbnailKind::None;
        uint16_t thumbnailWidth = 0;
        uint16_t thumbnailHeight = 0;
        // Zero if the length could not be read. It keeps the stored length even when Open refuses
        // it with ThumbnailTooLarge.
        uint32_t jpegThumbnailLength = 0;
    };

    // Receives one SRATIONAL as a block, so the two members must stay adjacent and in this order.
    struct SignedRational {
        int32_t numerator = 0;
        int32_t denominator = 0;
    };

    explicit ExifAttributeReader(ByteStream& stream) { Init(stream); }

    void Init(ByteStream& stream);
    // A failure does not always leave the reader closed: after a malformed layout tag or a
    // thumbnail problem the attributes can still be read.
    ImageStatus Open();
    void Close();
    const Facts& GetFacts() const { return m_facts; }

    // Texts and byte values come as stored. A length counts the closing NUL if the file does.
    ImageStatus GetMakeLength(uint32_t& length) const { return GetLength(TiffTag::Make, length); }
    ImageStatus GetModelLength(uint32_t& length) const { return GetLength(TiffTag::Model, length); }
    // The span must hold the whole stored text, or the answer is BadArgument; ask for the length
    // first. "ABC" with its NUL needs 4.
    ImageStatus GetMake(std::span<char> text) const { return GetText(TiffTag::Make, text); }
    ImageStatus GetModel(std::span<char> text) const { return GetText(TiffTag::Model, text); }
    // Needs room for 20 characters, the closing NUL included.
    ImageStatus GetDateTimeOriginal(std::span<char> text) const
    {
        return GetDateTime(TiffTag::DateTimeOriginal, text);
    }
    ImageStatus GetDateTimeDigitized(std::span<char> text) const
    {
        return GetDateTime(TiffTag::DateTimeDigitized, text);
    }
    // Needs room for four bytes. No NUL is added, so the result is not a C string.
    ImageStatus GetExifVersion(std::span<uint8_t> bytes) const
    {
        return GetFourBytes(TiffTag::ExifVersion, bytes);
    }
    ImageStatus GetComponentsConfiguration(std::span<uint8_t> bytes) const
    {
        return GetFourBytes(TiffTag::ComponentsConfiguration, bytes);
    }

    ImageStatus GetOrientation(uint16_t& value) const;
    ImageStatus GetMeteringMode(uint16_t& value) const { return Get(TiffTag::MeteringMode, value); }
    ImageStatus GetLightSource(uint16_t& value) const { return Get(TiffTag::LightSource, value); }
    ImageStatus GetFlash(uint16_t& value) const { return Get(TiffTag::Flash, value); }

    ImageStatus GetCompressedBitsPerPixel(Image_Rational& value) const
    {
        return Get(TiffTag::CompressedBitsPerPixel, value);
    }
    ImageStatus GetApertureValue(Image_Rational& value) const { return Get(TiffTag::ApertureValue, value); }
    ImageStatus GetMaxApertureValue(Image_Rational& value) const
    {
        return Get(TiffTag::MaxApertureValue, value);
    }
    ImageStatus GetSubjectDistance(Image_Rational& value) const
    {
        return Get(TiffTag::SubjectDistance, value);
    }
    ImageStatus GetFocalLength(Image_Rational& value) const { return Get(TiffTag::FocalLength, value); }
    ImageStatus GetExposureTime(Image_Rational& value) const { return Get(TiffTag::ExposureTime, value); }
    ImageStatus GetFNumber(Image_Rational& value) const { return Get(TiffTag::FNumber, value); }

    // Signed because exposures longer than a second have negative APEX values: -2 stands for 4
    // seconds.
    ImageStatus GetShutterSpeedValue(SignedRational& value) const
    {
        return Get(TiffTag::ShutterSpeedValue, value);
    }
    ImageStatus GetBrightnessValue(SignedRational& value) const
    {
        return Get(TiffTag::BrightnessValue, value);
    }
    ImageStatus GetExposureBiasValue(SignedRational& value) const
    {
        return Get(TiffTag::ExposureBiasValue, value);
    }

private:
    ImageStatus OpenJpeg();
    ImageStatus OpenTiff();
    ImageStatus DescribeTiff();
    ImageStatus DescribeThumbnail();

    // Null while nothing is open, which the readers of IFD0 turn into NoExif.
    const TiffIfd* Ifd0() const { return m_set ? m_set->ifd0.get() : nullptr; }
    ImageStatus GetLength(uint16_t tag, uint32_t& length) const;
    ImageStatus GetText(uint16_t tag, std::span<char> text) const;
    ImageStatus GetDateTime(uint16_t tag, std::span<char> text) const;
    ImageStatus GetFourBytes(uint16_t tag, std::span<uint8_t> bytes) const;
    // The overloads tie the C++ type to the TIFF type. A tag stored as LONG is refused here, even
    // if its value would fit.
    ImageStatus Get(uint16_t tag, uint16_t& value) const
    {
        return GetExif({tag, TiffType::Short, 1, &value});
    }
    ImageStatus Get(uint16_t tag, Image_Rational& value) const
    {
        return GetExif({tag, TiffType::Rational, 1, &value});
    }
    ImageStatus Get(uint16_t tag, SignedRational& value) const
    {
        return GetExif({tag, TiffType::SRational, 1, &value});
    }
    ImageStatus GetExif(const TagRequest& request) const;

    // Borrowed, and never null after construction, so Open may dereference it.
    ByteStream* m_stream = nullptr;
    // May hold a reader whose scan failed while m_tiff is the one in use. Test m_set, not the
    // optionals, to learn what is open.
    std::optional<JpegExifReader> m_jpeg;
    std::optional<TiffExifReader> m_tiff;
    const ExifIfdSet* m_set = nullptr; // Whichever of the two is open.
    Facts m_facts;
};
