/*
 * Runs JpegDecoder and then JpegExifReader over one shared stream without looking at a status, so
 * later calls meet whatever state the earlier ones left behind.
 */
#include "imaging/exif/JpegExifReader.h"
#include "imaging/stream/MemoryByteStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryByteStream stream({data, size});
    std::unique_ptr<Image_RGBBitmap> bitmap;
    std::unique_ptr<Image_YCCImage> image;
    std::vector<uint8_t> dib(4096);

    JpegDecoder decoder(stream);
    decoder.ReadHeader();
    decoder.DecodeImage(image);

    JpegExifReader reader(stream);
    reader.Scan();
    reader.DecodeToRGB(bitmap);
    reader.DecodeToYCC(image);
    reader.ReadMCURows(image, 16);
    reader.DecodeToDIB(dib.data(), dib.size());
    reader.GetThumbnailRGB(bitmap);
    // An even input size passes 1 and an odd one 2, so the input picks the argument.
    reader.GetThumbnailYCC(image, 1 + size % 2);
    reader.GetThumbnailDIB(dib.data(), dib.size());
    reader.ReadAPP2Segment(0, dib.data(), dib.size());
    // Rows are asked for again after a restart.
    reader.Rescan();
    reader.ReadMCURows(image, 16);
    return 0;
}
