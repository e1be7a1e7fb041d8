/*
 * Holds the constant tables that say which tags each kind of TIFF or Exif directory has, with
 * their types, counts and, where there is one, a default value. The descriptors and their values
 * sit in the unnamed namespace, and the public lists at the end are only views of them. Some lists
 * describe what a reader accepts and others what a writer produces, so the same tag can appear
 * with different types or defaults. Everything is computed at compile time, and nothing here runs
 * when a list is used.
 */
#include "imaging/tiff/TagLists.h"

#include <array>

namespace {

using namespace TiffType;
using namespace TiffTag;

// These three templates give a literal list of values an address with static storage, which a
// descriptor's data pointer needs. The element type has to match the descriptor's type, because
// the pointer is void and nothing checks it: kBytes for Byte and Undefined, kShorts for Short,
// kLongs for Long and for Rational.
template <uint8_t... values>
constexpr uint8_t kBytes[sizeof...(values)] = {values...};
template <uint16_t... values>
constexpr uint16_t kShorts[sizeof...(values)] = {values...};
// A rational takes two entries, numerator then denominator, so a descriptor with a count of 3
// needs six numbers here.
template <uint32_t... values>
constexpr uint32_t kLongs[sizeof...(values)] = {values...};

// BareType takes the flag off again and leaves Ascii.
constexpr uint16_t kText = Ascii | kVariableCount;

// Three times 0/1. Descriptors with a count of 1 use the first pair only, those with a count of 3
// use all. The denominator is 1, so the value can be divided out.
constexpr uint32_t kZeroRationals[] = {0, 1, 0, 1, 0, 1};
// Both texts fill 64 characters because their descriptors announce a count of 64. A shorter array
// would be read past its end by code that copies ByteSize bytes.
constexpr char kNoSatellites[64] = "";
constexpr char kMapDatum[64] = "TOKYO";

// A gamma of 2.2, the default of TIFF 6.0, section 20: 65535 * (i / 255) ^ (11 / 5).
constexpr std::array<uint16_t, 256> kTransferCurve = [] {
    std::array<uint16_t, 256> curve{};
    // Entry 0 keeps the zero of the initialiser.
    for (size_t i = 1; i < curve.size(); ++i) {
        const double x = static_cast<double>(i) / 255;
        // x ^ (11 / 5) is split into x * x * x ^ (1 / 5), so only the fifth root needs iterating.
        // Each step replaces r by (4r + x / r^4) / 5. Starting from 1, at or above every root
        // wanted, it comes down to the root, and 20 steps are ample even for the smallest x, 1 /
        // 255, whose root is about 0.33.
        double fifthRoot = 1; // By Newton's method, since std::pow is not constexpr.
        for (int step = 0; step < 20; ++step)
            fifthRoot = (4 * fifthRoot + x / (fifthRoot * fifthRoot * fifthRoot * fifthRoot)) / 5;
        // Rounds to the nearest integer by way of the doubled value. For i = 2 the curve is about
        // 1.53, the doubled value is cut to 3, and (3 + 1) / 2 gives 2. For i = 255 it gives
        // (131070 + 1) / 2 = 65535, which still fits the type.
        curve[i] = static_cast<uint16_t>((static_cast<uint32_t>(2 * 65535 * x * x * fifthRoot) + 1) / 2);
    }
    return curve;
}();

// The descriptors that IFD0 and IFD1 of either kind of file share.
constexpr TagDescriptor kCompression{Compression, Short, 1, kShorts<1>};
// A descriptor that ends with its count has null data, which means that the list offers no
// default. Code that uses a default has to test for that.
constexpr TagDescriptor kDescription{ImageDescription, kText, 1};
constexpr TagDescriptor kMake{Make, kText, 1};
constexpr TagDescriptor kModel{Model, kText, 1};
constexpr TagDescriptor kOrientation{Orientation, Short, 1, kShorts<1>};
constexpr TagDescriptor kXResolution{XResolution, Rational, 1};
constexpr TagDescriptor kYResolution{YResolution, Rational, 1};
constexpr TagDescriptor kResolutionUnit{ResolutionUnit, Short, 1, kShorts<2>};
// The maximum of 256 equals the length of the curve, so the default can be taken whole.
constexpr TagDescriptor kTransferFunction{TransferFunction, Short | kVariableCount, 256,
                                          kTransferCurve.data()};
constexpr TagDescriptor kSoftware{Software, kText, 1};
constexpr TagDescriptor kDateTime{DateTime, kText, 1};
constexpr TagDescriptor kArtist{Artist, kText, 1};
// The chromaticity x = 0.2831, y = 0.2970.
constexpr TagDescriptor kWhitePoint{WhitePoint, Rational, 2, kLongs<2831, 10000, 2970, 10000>};
// Six rationals, as x and y for red, green and blue: (0.625, 0.340), (0.280, 0.595) and (0.155,
// 0.070).
constexpr TagDescriptor kPrimaries{PrimaryChromaticities, Rational, 6,
                                   kLongs<625, 1000, 340, 1000, 280, 1000, 595, 1000, 155, 1000, 70, 1000>};
// The weights of red, green and blue in luma. They add up to 1, so white keeps its full value.
constexpr TagDescriptor kCoefficients{YCbCrCoefficients, Rational, 3,
                                      kLongs<299, 1000, 587, 1000, 114, 1000>};
constexpr TagDescriptor kPositioning{YCbCrPositioning, Short, 1, kShorts<1>};
// Pairs of black and white, for Y, Cb and Cr in turn: 0 to 255 for luma, and 128 to 255 for
// chroma, whose neutral value is 128.
constexpr TagDescriptor kReference{ReferenceBlackWhite, Rational, 6,
                                   kLongs<0, 1, 255, 1, 128, 1, 255, 1, 128, 1, 255, 1>};
constexpr TagDescriptor kCopyright{Copyright, kText, 1};
constexpr TagDescriptor kExifPointer{ExifIfdPointer, Long, 1};
constexpr TagDescriptor kGpsPointer{GpsIfdPointer, Long, 1};

// Sorted by tag number, as TIFF wants the entries of a directory. The tags that describe the
// layout of uncompressed pixels, such as the strips, appear only in kIfd0TiffTags.
constexpr TagDescriptor kIfd0ExifTags[] = {
    kDescription,      kMake,      kModel,     kOrientation, kXResolution, kYResolution, kResolutionUnit,
    kTransferFunction, kSoftware,  kDateTime,  kArtist,      kWhitePoint,  kPrimaries,   kCoefficients,
    kPositioning,      kReference, kCopyright, kExifPointer, kGpsPointer,
};

// The shared descriptors are copied in between those that only TIFF files have, again in ascending
// order. A new tag belongs at its numeric place. The RowsPerStrip default, the largest 32-bit
// number, puts the whole image into one strip, and it is stored as a uint32_t although the tag may
// also be a Short.
constexpr TagDescriptor kIfd0TiffTags[] = {
    {ImageWidth, ShortOrLong, 1},
    {ImageLength, ShortOrLong, 1},
    {BitsPerSample, Short, 3, kShorts<8, 8, 8>},
    kCompression,
    {PhotometricInterpretation, Short, 1},
    kDescription,
    kMake,
    kModel,
    {StripOffsets, ShortOrLong | kVariableCount, 1},
    kOrientation,
    {SamplesPerPixel, Short, 1, kShorts<3>},
    {RowsPerStrip, ShortOrLong, 1, kLongs<UINT32_MAX>},
    {StripByteCounts, ShortOrLong | kVariableCount, 1},
    kXResolution,
    kYResolution,
    {TiffTag::PlanarConfiguration, Short, 1, kShorts<1>},
    kResolutionUnit,
    kTransferFunction,
    kSoftware,
    kDateTime,
    kArtist,
    kWhitePoint,
    kPrimaries,
    kCoefficients,
    {YCbCrSubSampling, Short, 2, kShorts<2, 2>},
    kPositioning,
    kReference,
    kCopyright,
    kExifPointer,
    kGpsPointer,
};

// Has the two JPEGInterchangeFormat tags, which locate the thumbnail's data, in place of the strip
// tags of kIfd0TiffTags.
constexpr TagDescriptor kThumbnailIfdTags[] = {
    kCompression,
    kDescription,
    kMake,
    kModel,
    kOrientation,
    kXResolution,
    kYResolution,
    kResolutionUnit,
    kTransferFunction,
    kSoftware,
    kDateTime,
    kArtist,
    kWhitePoint,
    kPrimaries,
    {JPEGInterchangeFormat, Long, 1},
    {JPEGInterchangeFormatLength, Long, 1},
    kCoefficients,
    kPositioning,
    kReference,
    kCopyright,
    kExifPointer,
    kGpsPointer,
};

// The order is not strictly ascending: 37396 comes after 41733. FindDescriptor searches from the
// front, so a lookup does not depend on the order, but a binary search would. Text of fixed length
// includes its final NUL: ImageUniqueID has 32 characters and a count of 33. Undefined values have
// none, so "0100" counts 4 although the literal takes five bytes.
constexpr TagDescriptor kExifTags[] = {
    {33434, Rational, 1},                      // ExposureTime
    {33437, Rational, 1},                      // FNumber
    {34850, Short, 1, kShorts<0>},             // ExposureProgram
    {34852, kText, 1},                         // SpectralSensitivity
    {34855, Short | kVariableCount, 1},        // ISOSpeedRatings
    {34856, Undefined | kVariableCount, 1},    // OECF
    {36864, Undefined, 4},                     // ExifVersion
    {36867, kText, 1},                         // DateTimeOriginal
    {36868, kText, 1},                         // DateTimeDigitized
    {37121, Undefined, 4, kBytes<1, 2, 3, 0>}, // ComponentsConfiguration
    {37122, Rational, 1},                      // CompressedBitsPerPixel
    {37377, SRational, 1},                     // ShutterSpeedValue
    {37378, Rational, 1},                      // ApertureValue
    {37379, SRational, 1},                     // BrightnessValue
    {37380, SRational, 1},                     // ExposureBiasValue
    {37381, Rational, 1},                      // MaxApertureValue
    {37382, Rational, 1},                      // SubjectDistance
    {37383, Short, 1, kShorts<0>},             // MeteringMode
    {37384, Short, 1, kShorts<0>},             // LightSource
    {37385, Short, 1, kShorts<0>},             // Flash
    {37386, Rational, 1},                      // FocalLength
    {37500, Undefined | kVariableCount, 1},    // MakerNote
    {37510, Undefined | kVariableCount, 1},    // UserComment
    {37520, kText, 1},                         // SubSecTime
    {37521, kText, 1},                         // SubSecTimeOriginal
    {37522, kText, 1},                         // SubSecTimeDigitized
    {40960, Undefined, 4, "0100"},             // FlashpixVersion
    {40961, Short, 1, kShorts<1>},             // ColorSpace
    {40962, ShortOrLong, 1},                   // PixelXDimension
    {40963, ShortOrLong, 1},                   // PixelYDimension
    {40964, Ascii, 13},                        // RelatedSoundFile
    {40965, Long, 1},                          // Interoperability IFD pointer
    {41483, Rational, 1},                      // FlashEnergy
    {41484, Undefined | kVariableCount, 1},    // SpatialFrequencyResponse
    {41486, Rational, 1},                      // FocalPlaneXResolution
    {41487, Rational, 1},                      // FocalPlaneYResolution
    {41488, Short, 1, kShorts<2>},             // FocalPlaneResolutionUnit
    {41492, Short, 2},                         // SubjectLocation
    {41493, Rational, 1},                      // ExposureIndex
    {41495, Short, 1},                         // SensingMethod
    {41728, Undefined, 1, kBytes<3>},          // FileSource
    {41729, Undefined, 1, kBytes<1>},          // SceneType
    {41730, Undefined | kVariableCount, 1},    // CFAPattern
    {41731, Rational, 1},                      // Not named by Exif 2.3
    {41732, Rational, 1},                      // Not named by Exif 2.3
    {41733, Short, 1, kShorts<2>},             // Not named by Exif 2.3
    {37396, Short | kVariableCount, 4},        // SubjectArea: a point, a circle or a rectangle
    {41985, Short, 1},                         // CustomRendered
    {41986, Short, 1},                         // ExposureMode
    {41987, Short, 1},                         // WhiteBalance
    {41988, Rational, 1},                      // DigitalZoomRatio
    {41989, Short, 1},                         // FocalLengthIn35mmFilm
    {41990, Short, 1},                         // SceneCaptureType
    {41991, Short, 1},                         // GainControl
    {41992, Short, 1},                         // Contrast
    {41993, Short, 1},                         // Saturation
    {41994, Short, 1},                         // Sharpness
    {41995, Undefined | kVariableCount, 1},    // DeviceSettingDescription
    {41996, Short, 1},                         // SubjectDistanceRange
    {42016, Ascii, 33},                        // ImageUniqueID
};

// The tag numbers run from 0 to 30 without a gap. The positions, times and speeds default to zero
// rationals, but two defaults are not zero: DestBearing is 15000 / 100 = 150, and DestDistance is
// 178 / 10 = 17.8. DateStamp counts 11, for ten characters of date and the NUL.
constexpr TagDescriptor kGpsTags[] = {
    {0, Byte, 4, kBytes<2, 2, 0, 0>},               // VersionID
    {1, kText, 1, "N"},                             // LatitudeRef
    {2, Rational, 3, kZeroRationals},               // Latitude
    {3, kText, 1, "E"},                             // LongitudeRef
    {4, Rational, 3, kZeroRationals},               // Longitude
    {5, Byte, 1, kBytes<0>},                        // AltitudeRef
    {6, Rational, 1, kZeroRationals},               // Altitude
    {7, Rational, 3, kZeroRationals},               // TimeStamp
    {8, Ascii | kVariableCount, 64, kNoSatellites}, // Satellites
    {9, kText, 1, "V"},                             // Status
    {10, kText, 1, "2"},                            // MeasureMode
    {11, Rational, 1, kZeroRationals},              // DOP
    {12, kText, 1, "K"},                            // SpeedRef
    {13, Rational, 1, kZeroRationals},              // Speed
    {14, kText, 1, "M"},                            // TrackRef
    {15, Rational, 1, kZeroRationals},              // Track
    {16, kText, 1, "M"},                            // ImgDirectionRef
    {17, Rational, 1, kZeroRationals},              // ImgDirection
    {18, Ascii | kVariableCount, 64, kMapDatum},    // MapDatum
    {19, kText, 1, "N"},                            // DestLatitudeRef
    {20, Rational, 3, kZeroRationals},              // DestLatitude
    {21, kText, 1, "E"},                            // DestLongitudeRef
    {22, Rational, 3, kZeroRationals},              // DestLongitude
    {23, kText, 1, "M"},                            // DestBearingRef
    {24, Rational, 1, kLongs<15000, 100>},          // DestBearing
    {25, kText, 1, "K"},                            // DestDistanceRef
    {26, Rational, 1, kLongs<178, 10>},             // DestDistance
    {27, Undefined | kVariableCount, 64},           // ProcessingMethod
    {28, Undefined | kVariableCount, 64},           // AreaInformation
    {29, Ascii, 11},                                // DateStamp
    {30, Short, 1, kShorts<0>},                     // Differential
};

constexpr TagDescriptor kInteropTags[] = {
    {1, kText, 1, "SEG"},      // InteroperabilityIndex
    {2, Undefined, 4, "0100"}, // InteroperabilityVersion
    {4096, kText, 1},          // RelatedImageFileFormat
    {4097, ShortOrLong, 1},    // RelatedImageWidth
    {4098, ShortOrLong, 1},    // RelatedImageLength
};

// Stands alone, since it is published as a list of one.
constexpr TagDescriptor kInteropPointer{InteropIfdPointer, Long, 1};
// Without a default, unlike the entry in kIfd0TiffTags, which falls back to 2, 2.
constexpr TagDescriptor kYccSubsampling{YCbCrSubSampling, Short, 2};

// Unlike in kExifTags, every tag here has a value, ExifVersion included, so the list can be
// written as it stands.
constexpr TagDescriptor kExifDefaultTags[] = {
    {ExifVersion, Undefined, 4, kExifVersion},
    {FlashpixVersion, Undefined, 4, "0100"},
    {ColorSpace, Short, 1, kShorts<1>},
};

// 720000 / 10000 is 72. The plain kXResolution and kYResolution have no value, so they cannot
// stand in for these two.
constexpr TagDescriptor kXResolution72{XResolution, Rational, 1, kLongs<720000, 10000>};
constexpr TagDescriptor kYResolution72{YResolution, Rational, 1, kLongs<720000, 10000>};
// The unit has to go along with the two numbers: its value 2 makes them pixels per inch.
constexpr TagDescriptor kResolutionTags[] = {kXResolution72, kYResolution72, kResolutionUnit};

// Compression is 6, for JPEG, and not the 1 of kCompression. The position and length of the JPEG
// have no value here, since they depend on the file being written.
constexpr TagDescriptor kJpegThumbnailTags[] = {
    {Compression, Short, 1, kShorts<6>},
    kXResolution72,
    kYResolution72,
    kResolutionUnit,
    {JPEGInterchangeFormat, Long, 1},
    {JPEGInterchangeFormatLength, Long, 1},
};

// What TIFF 6.0 asks of every image directory, for a JPEG thumbnail of a TIFF file: the JPEG is its one
// strip.
constexpr TagDescriptor kJpegThumbnailImageTags[] = {
    {ImageWidth, Long, 1},
    {ImageLength, Long, 1},
    {BitsPerSample, Short, 3, kShorts<8, 8, 8>},
    {PhotometricInterpretation, Short, 1, kShorts<6>},
    {StripOffsets, Long, 1},
    {SamplesPerPixel, Short, 1, kShorts<3>},
    {RowsPerStrip, Long, 1},
    {StripByteCounts, Long, 1},
};

// Sizes are plain Long here, where the reader lists take ShortOrLong, because a writer has to
// settle on one type. StripOffsets and StripByteCounts are not in this list.
// PhotometricInterpretation is without a value, since it depends on the image.
constexpr TagDescriptor kStripImageTags[] = {
    {ImageWidth, Long, 1},
    {ImageLength, Long, 1},
    {BitsPerSample, Short, 3, kShorts<8, 8, 8>},
    kCompression,
    {PhotometricInterpretation, Short, 1},
    {RowsPerStrip, Long, 1},
    {SamplesPerPixel, Short, 1, kShorts<3>},
    kXResolution72,
    kYResolution72,
    kResolutionUnit,
};

constexpr TagDescriptor kYccLayoutTags[] = {kYccSubsampling, {YCbCrPositioning, Short, 1}};
// The coefficients, subsampling and positioning are left without values, even though kCoefficients
// has some. Only kReference brings its own.
constexpr TagDescriptor kYccIfdTags[] = {
    {YCbCrCoefficients, Rational, 3}, kYccSubsampling, {YCbCrPositioning, Short, 1}, kReference};
constexpr TagDescriptor kPlanarConfiguration{TiffTag::PlanarConfiguration, Short, 1};

// StripOffsets and StripByteCounts lack kVariableCount here, so exactly one strip is expected, and
// the default of RowsPerStrip agrees with that. SamplesPerPixel defaults to 1, as in TIFF itself,
// not to the 3 of kIfd0TiffTags.
constexpr TagDescriptor kRgbReaderTags[] = {
    {ImageWidth, ShortOrLong, 1},
    {ImageLength, ShortOrLong, 1},
    {SamplesPerPixel, Short, 1, kShorts<1>},
    kCompression,
    {PhotometricInterpretation, Short, 1},
    {StripOffsets, ShortOrLong, 1},
    {RowsPerStrip, ShortOrLong, 1, kLongs<UINT32_MAX>},
    {StripByteCounts, ShortOrLong, 1},
    kXResolution,
    kYResolution,
    {TiffTag::PlanarConfiguration, Short, 1, kShorts<1>},
    kResolutionUnit,
};

// ReferenceBlackWhite has no default here, unlike kReference, so a file without the tag can be
// told apart from one that has it.
constexpr TagDescriptor kYccReaderTags[] = {
    kCoefficients,
    {YCbCrSubSampling, Short, 2, kShorts<2, 2>},
    kPositioning,
    {ReferenceBlackWhite, Rational, 6},
};

// RGB needs the first five, a YCbCr thumbnail one more, a YCbCr image all.
constexpr uint16_t kRequiredTags[] = {
    BitsPerSample,  Compression,      SamplesPerPixel,  RowsPerStrip,
    ResolutionUnit, YCbCrSubSampling, YCbCrPositioning,
};

} // namespace

// constinit makes these spans ready before any dynamic initialisation, so the initialisers of
// other globals may use them. They own nothing, but the arrays they view last as long as the
// program.
constinit const TagList Ifd0ExifTags = kIfd0ExifTags;
constinit const TagList Ifd0TiffTags = kIfd0TiffTags;
constinit const TagList ThumbnailIfdTags = kThumbnailIfdTags;
constinit const TagList ExifTags = kExifTags;
constinit const TagList GpsTags = kGpsTags;
constinit const TagList InteropTags = kInteropTags;
constinit const TagList ExifDefaultTags = kExifDefaultTags;
constinit const TagList ResolutionTags = kResolutionTags;
// A single descriptor serves as a list of one through its address, without an array of its own.
constinit const TagList ExifPointerTag{&kExifPointer, 1};
constinit const TagList GpsPointerTag{&kGpsPointer, 1};
constinit const TagList InteropPointerTag{&kInteropPointer, 1};
constinit const TagList YccSubsamplingTag{&kYccSubsampling, 1};
constinit const TagList JpegThumbnailTags = kJpegThumbnailTags;
constinit const TagList JpegThumbnailImageTags = kJpegThumbnailImageTags;
constinit const TagList StripImageTags = kStripImageTags;
constinit const TagList YccLayoutTags = kYccLayoutTags;
constinit const TagList YccIfdTags = kYccIfdTags;
constinit const TagList RgbReaderTags = kRgbReaderTags;
constinit const TagList YccReaderTags = kYccReaderTags;
constinit const TagList PlanarConfigurationTag{&kPlanarConfiguration, 1};

// The counts cut prefixes off kRequiredTags, so its order matters. A tag that RGB needs as well
// has to go in front of YCbCrSubSampling, and both counts have to grow by one. Appended at the
// end, it would be required of YCbCr images only.
constinit const RequiredTags RgbRequiredTags{kRequiredTags, 5};
constinit const RequiredTags YccThumbnailRequiredTags{kRequiredTags, 6};
constinit const RequiredTags YccRequiredTags = kRequiredTags;
