/*
 * Parses raw bytes, copies the resulting reader and traps when its thumbnail claims over 4096
 * bytes more than the input.
 */
#include "imaging/exif/ExifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const auto reader = Quillon::Exif::ExifReader::ReadMemory(data, size)) {
        const Quillon::Exif::ExifReader copy = *reader;
        if (copy.GetThumbnailSize() > size + 4096)
            __builtin_trap();
    }
    return 0;
}
