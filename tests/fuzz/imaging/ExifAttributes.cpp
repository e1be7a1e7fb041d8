/*
 * Feeds raw bytes to ExifAttributeReader and calls its getters whatever Open reported, so they
 * have to cope with input in which no Exif data was found.
 */
#include "imaging/exif/ExifAttributeReader.h"
#include "imaging/stream/MemoryByteStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryByteStream stream({data, size});
    ExifAttributeReader reader(stream);
    char text[20];
    uint8_t bytes[4];
    uint16_t number = 0;
    Image_Rational rational;
    reader.Open();
    reader.GetMake(text);
    reader.GetDateTimeOriginal(text);
    reader.GetExifVersion(bytes);
    reader.GetOrientation(number);
    reader.GetExposureTime(rational);
    return 0;
}
