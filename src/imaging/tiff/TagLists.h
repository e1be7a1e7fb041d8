#pragma once

#include "imaging/tiff/TagDescriptor.h"

// The tags that the library knows in each kind of directory, with their defaults.
extern const TagList Ifd0ExifTags;     // IFD0 of an Exif JPEG.
extern const TagList Ifd0TiffTags;     // IFD0 of a TIFF image.
extern const TagList ThumbnailIfdTags; // IFD1 of an Exif JPEG.
extern const TagList ExifTags;
extern const TagList GpsTags;
extern const TagList InteropTags;

// What the strip readers expect, and the tags that they demand whatever their defaults.
extern const TagList RgbReaderTags;
extern const TagList YccReaderTags;
using RequiredTags = std::span<const uint16_t>;
extern const RequiredTags RgbRequiredTags;
extern const RequiredTags YccRequiredTags;
extern const RequiredTags YccThumbnailRequiredTags;

// What the writers add.
extern const TagList ExifPointerTag;
extern const TagList GpsPointerTag;
extern const TagList InteropPointerTag;
extern const TagList YccSubsamplingTag;
extern const TagList ExifDefaultTags;
extern const TagList ResolutionTags;
extern const TagList StripImageTags;
extern const TagList YccIfdTags;
extern const TagList YccLayoutTags;
extern const TagList PlanarConfigurationTag;
extern const TagList JpegThumbnailTags;
extern const TagList JpegThumbnailImageTags; // Beside those, in a TIFF file.

inline constexpr char kExifVersion[] = "0230";
