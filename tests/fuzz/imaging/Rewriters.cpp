// Whatever a rewriter reports as written must be readable again.

#include "imaging/exif/TiffExifReader.h"
#include "imaging/stream/MemoryByteStream.h"
#include "imaging/writers/JpegExifRewriters.h"
#include "imaging/writers/TiffExifCopier.h"

namespace {

// 131072 bytes; a rewrite that needs more has to report a failure.
constexpr uint32_t kCapacity = 1 << 17;

// IMAGING_TRY leaves at the first status that is not Ok, so Ok from here means that the steps and
// Close all succeeded.
ImageStatus rebuild(JpegExifReader& source, ByteStream& destination)
{
    JpegExifRebuilder rebuilder(destination);
    IMAGING_TRY(rebuilder.Open(source));
    if (source.ifd1)
        IMAGING_TRY(rebuilder.CopyThumbnail());
    IMAGING_TRY(rebuilder.Write());
    return rebuilder.Close();
}

ImageStatus copyJpeg(JpegExifReader& source, ByteStream& destination)
{
    JpegExifCopier copier(destination);
    IMAGING_TRY(copier.Open(source));
    IMAGING_TRY(copier.CopyIfds());
    IMAGING_TRY(copier.CopyThumbnail());
    IMAGING_TRY(copier.Write());
    return copier.Close();
}

ImageStatus copyTiff(const TiffExifReader& source, ByteStream& destination)
{
    TiffExifCopier copier(destination);
    IMAGING_TRY(copier.Open(source));
    IMAGING_TRY(copier.CopyExif());
    IMAGING_TRY(copier.CopyThumbnail());
    IMAGING_TRY(copier.CopyImageStrips());
    return copier.Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryByteStream stream({data, size});
    OwnedMemoryByteStream destination(kCapacity);

    JpegExifReader jpeg(stream);
    // The status is ignored on purpose: the rewriters must also cope with a reader whose scan
    // failed.
    jpeg.Scan();
    // Both rewriters share one scanned reader, so the first must leave it usable for the second.
    for (const auto rewrite : {rebuild, copyJpeg}) {
        destination.Reset();
        // A refusal is a valid outcome; only a reported success is held to the readback. Nothing
        // rewinds the destination in between, so Scan has to find the start itself.
        if (rewrite(jpeg, destination) == ImageStatus::Ok &&
            JpegExifReader(destination).Scan() != ImageStatus::Ok)
            __builtin_trap();
    }

    TiffExifReader tiff(stream);
    tiff.ParseExif();
    destination.Reset();
    if (copyTiff(tiff, destination) == ImageStatus::Ok &&
        TiffExifReader(destination).ParseExif() != ImageStatus::Ok)
        __builtin_trap();
    return 0;
}
