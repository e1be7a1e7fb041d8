#pragma once

#include <cstdint>

// The result of every operation of the image file library that can fail.
// No object of the library is locked: each belongs to one thread at a time.
enum class ImageStatus : uint16_t {
    Ok = 0,

    BadArgument = 1000, // Also a read past the end of a stream.
    WrongState = 1001,
    OutOfMemory = 1002, // Also a write past the capacity of a stream.
    UnsupportedLayout = 1003,
    ZeroDenominator = 1004,
    ThumbnailTooLarge = 1007,

    NoExif = 1100, // When writing: the Exif segment would exceed 65535 bytes.
    JpegWithoutExif = 1102,
    TiffWithoutExif = 1103,

    NotTiff = 1200,
    WrongPhotometric = 1201,
    InvalidTagValue = 1202,
    TagAbsent = 1203,
    TagAlreadyPresent = 1204,
    WrongTagType = 1205,
    WrongTagCount = 1206,

    NotBaselineJpeg = 1300,
    BadJpegSegment = 1301,
    CorruptScan = 1302,
    BadHuffmanTable = 1303,
    RestartOutOfSequence = 1304,
    EndOfScanData = 1305,
};

// Passes a failure up to the caller.
#define IMAGING_TRY(expression)                                                                              \
    do {                                                                                                     \
        if (const ImageStatus triedStatus = (expression); triedStatus != ImageStatus::Ok)                    \
            return triedStatus;                                                                              \
    } while (false)

// IMAGING_TRY(Require(width > 0, ImageStatus::BadArgument));
constexpr ImageStatus Require(bool condition, ImageStatus failure)
{
    return condition ? ImageStatus::Ok : failure;
}
