/*
 * Calls the image, band and thumbnail readers of TiffExifReader on raw bytes, whether or not
 * ParseExif succeeded.
 */
#include "imaging/exif/TiffExifReader.h"
#include "imaging/stream/MemoryByteStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryByteStream stream({data, size});
    std::unique_ptr<Image_RGBBitmap> bitmap;
    std::unique_ptr<Image_YCCImage> image;
    std::vector<uint8_t> dib(4096);

    TiffExifReader reader(stream);
    reader.ParseExif();
    reader.ReadImage(bitmap);
    reader.ReadYccImage(image);
    // The RGB and YCC row readers take turns on one reader, three rows at a time, so each has to
    // bear the other's progress.
    for (int band = 0; band < 3; ++band) {
        reader.ReadRgbRows(bitmap, 3);
        reader.ReadYccRows(image, 3);
    }
    reader.ReadDib(dib.data(), dib.size());
    reader.ReadThumbnailRgb(bitmap);
    reader.ReadThumbnailYcc(image, 1 + size % 2);
    reader.ReadThumbnailDib(dib.data(), dib.size());
    return 0;
}
