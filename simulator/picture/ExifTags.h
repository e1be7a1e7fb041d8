/*
 * Names the TIFF and Exif fields that the picture code refers to, each by its directory and
 * number. The pair is the key of the field map in Exif, and its ordering is what keeps the fields
 * of one directory together there. Fields without a name here are read and written in the same
 * way, so a constant is needed only where code asks for a certain field.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Simulator {

/// Each directory comes after the one that points to it.
enum class Directory { Image, Photo, Gps, Interoperability };

// The directory is part of the key because numbers repeat between directories: 0x0001 is the
// interoperability index in one and the latitude reference in the Gps directory. The generated
// comparison goes through the members in the order of their declaration. Swapping them would break
// the range lookups in Exif::appendDirectory, and entries would no longer come out in ascending
// order by number.
struct Tag {
    Directory directory;
    std::uint16_t number;

    // clang-tidy 14 takes the 0 that the generated comparison compares with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Tag&) const = default;
};

// TIFF 6.0 and Exif 2.32.
namespace Tags {

inline constexpr Tag kImageWidth{Directory::Image, 0x0100};
inline constexpr Tag kImageLength{Directory::Image, 0x0101};
inline constexpr Tag kBitsPerSample{Directory::Image, 0x0102};
inline constexpr Tag kCompression{Directory::Image, 0x0103};
inline constexpr Tag kPhotometricInterpretation{Directory::Image, 0x0106};
inline constexpr Tag kImageDescription{Directory::Image, 0x010E};
inline constexpr Tag kMake{Directory::Image, 0x010F};
inline constexpr Tag kModel{Directory::Image, 0x0110};
inline constexpr Tag kStripOffsets{Directory::Image, 0x0111};
// Set to 1 when a block is patched for new pixels, since those are already upright.
inline constexpr Tag kOrientation{Directory::Image, 0x0112};
inline constexpr Tag kSamplesPerPixel{Directory::Image, 0x0115};
inline constexpr Tag kRowsPerStrip{Directory::Image, 0x0116};
inline constexpr Tag kStripByteCounts{Directory::Image, 0x0117};
inline constexpr Tag kXResolution{Directory::Image, 0x011A};
inline constexpr Tag kYResolution{Directory::Image, 0x011B};
inline constexpr Tag kPlanarConfiguration{Directory::Image, 0x011C};
inline constexpr Tag kResolutionUnit{Directory::Image, 0x0128};
inline constexpr Tag kSoftware{Directory::Image, 0x0131};
inline constexpr Tag kDateTime{Directory::Image, 0x0132};
inline constexpr Tag kArtist{Directory::Image, 0x013B};
// Looked up in the directory of the second picture, where this and the next tag locate the JPEG
// thumbnail.
inline constexpr Tag kThumbnailOffset{Directory::Image, 0x0201};
inline constexpr Tag kThumbnailLength{Directory::Image, 0x0202};
inline constexpr Tag kYCbCrPositioning{Directory::Image, 0x0213};
inline constexpr Tag kRating{Directory::Image, 0x4746};
inline constexpr Tag kCopyright{Directory::Image, 0x8298};
// The pointer tags are missing from a parsed Exif: parse removes them, and serialize computes new
// offsets.
inline constexpr Tag kPhotoPointer{Directory::Image, 0x8769};
inline constexpr Tag kColorProfile{Directory::Image, 0x8773};
inline constexpr Tag kGpsPointer{Directory::Image, 0x8825};

inline constexpr Tag kExposureTime{Directory::Photo, 0x829A};
inline constexpr Tag kFNumber{Directory::Photo, 0x829D};
inline constexpr Tag kExposureProgram{Directory::Photo, 0x8822};
inline constexpr Tag kIsoSpeed{Directory::Photo, 0x8827};
inline constexpr Tag kExifVersion{Directory::Photo, 0x9000};
inline constexpr Tag kDateTimeOriginal{Directory::Photo, 0x9003};
inline constexpr Tag kDateTimeDigitized{Directory::Photo, 0x9004};
inline constexpr Tag kComponentsConfiguration{Directory::Photo, 0x9101};
inline constexpr Tag kExposureBias{Directory::Photo, 0x9204};
inline constexpr Tag kMeteringMode{Directory::Photo, 0x9207};
inline constexpr Tag kFocalLength{Directory::Photo, 0x920A};
inline constexpr Tag kImageNumber{Directory::Photo, 0x9211};
// Carried as plain bytes. Offsets inside it are not adjusted when serialize moves it.
inline constexpr Tag kMakerNote{Directory::Photo, 0x927C};
inline constexpr Tag kUserComment{Directory::Photo, 0x9286};
inline constexpr Tag kFlashpixVersion{Directory::Photo, 0xA000};
inline constexpr Tag kColorSpace{Directory::Photo, 0xA001};
// The Photo directory's record of the picture size, which has to be patched along with kImageWidth
// and kImageLength.
inline constexpr Tag kPixelXDimension{Directory::Photo, 0xA002};
inline constexpr Tag kPixelYDimension{Directory::Photo, 0xA003};
// Lies in the Photo directory, unlike the other two pointers, so its directory hangs one level
// deeper.
inline constexpr Tag kInteroperabilityPointer{Directory::Photo, 0xA005};
inline constexpr Tag kBodySerialNumber{Directory::Photo, 0xA431};
inline constexpr Tag kLensModel{Directory::Photo, 0xA434};
inline constexpr Tag kLensSerialNumber{Directory::Photo, 0xA435};
inline constexpr Tag kCompositeImage{Directory::Photo, 0xA460};

inline constexpr Tag kInteroperabilityIndex{Directory::Interoperability, 0x0001};

/// The camera's own, in either directory. It points to the offset and the length of a small JPEG, which the
/// application shows as the file's thumbnail.
inline constexpr Tag kPrivatePreviews[] = {{Directory::Image, 0xC4FA}, {Directory::Photo, 0xC4FA}};
} // namespace Tags
} // namespace Simulator
