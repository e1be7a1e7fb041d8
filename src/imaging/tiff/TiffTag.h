#pragma once

#include <cstdint>

// The field types of TIFF 6.0, section 2.
namespace TiffType {

enum : uint16_t {
    ShortOrLong = 0, // In descriptors only; such values are handled as 32-bit numbers.
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    SByte = 6,
    Undefined = 7,
    SShort = 8,
    SLong = 9,
    SRational = 10,
    Float = 11,
    Double = 12,
};

constexpr bool IsKnown(uint16_t type)
{
    return type >= Byte && type <= Double;
}

constexpr bool IsInteger(uint16_t type)
{
    return type == Short || type == Long;
}

// Bytes for each value; 0 for an unknown type.
constexpr uint32_t SizeOf(uint16_t type)
{
    constexpr uint32_t kSizes[] = {4, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type <= Double ? kSizes[type] : 0;
}

} // namespace TiffType

// The tags of TIFF 6.0 and Exif 2.3 that the library's code names.
namespace TiffTag {

enum : uint16_t {
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    PhotometricInterpretation = 262,
    ImageDescription = 270,
    Make = 271,
    Model = 272,
    StripOffsets = 273,
    Orientation = 274,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
    TransferFunction = 301,
    Software = 305,
    DateTime = 306,
    Artist = 315,
    WhitePoint = 318,
    PrimaryChromaticities = 319,
    JPEGInterchangeFormat = 513,
    JPEGInterchangeFormatLength = 514,
    YCbCrCoefficients = 529,
    YCbCrSubSampling = 530,
    YCbCrPositioning = 531,
    ReferenceBlackWhite = 532,
    Copyright = 33432,
    ExposureTime = 33434,
    FNumber = 33437,
    ExifIfdPointer = 34665,
    GpsIfdPointer = 34853,
    ExifVersion = 36864,
    DateTimeOriginal = 36867,
    DateTimeDigitized = 36868,
    ComponentsConfiguration = 37121,
    CompressedBitsPerPixel = 37122,
    ShutterSpeedValue = 37377,
    ApertureValue = 37378,
    BrightnessValue = 37379,
    ExposureBiasValue = 37380,
    MaxApertureValue = 37381,
    SubjectDistance = 37382,
    MeteringMode = 37383,
    LightSource = 37384,
    Flash = 37385,
    FocalLength = 37386,
    MakerNote = 37500,
    FlashpixVersion = 40960,
    ColorSpace = 40961,
    PixelXDimension = 40962,
    PixelYDimension = 40963,
    InteropIfdPointer = 40965,
    PrivatePreview = 50426, // The camera's own: it locates a small JPEG preview.
};

} // namespace TiffTag

// Values of the tags of the same names.
enum class Photometric : uint16_t { Rgb = 2, YCbCr = 6 };
enum class PlanarConfiguration : uint16_t { Chunky = 1, Planar = 2 };
