/*
 * Writes a TIFF picture as strips, with the kind of strip chosen by the StripWriter parameter.
 * Begin creates the directories and builds the strip writer on IFD0, the Prepare methods place the
 * directories for a known size, and the strips follow, after a thumbnail if there is one. Keep
 * holds on to failures until End, which drops the strip writer, rewrites the directories and frees
 * them.
 */
#include "imaging/writers/TiffImageWriters.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/FromYccConverter.h"
#include "imaging/image/CallerImages.h"

using enum ImageStatus;

template <typename StripWriter>
TiffImageWriter<StripWriter>::TiffImageWriter(ByteStream& destination, TiffByteOrder byteOrder,
                                              TagList ifd0Tags, std::optional<TagList> exifTags)
    : ExifImageWriter(destination, ifd0Tags, exifTags), m_tiff(destination), m_byteOrder(byteOrder)
{
    m_describesJpegThumbnailAsImage = true;
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::Begin()
{
    // The strip writer exists from a successful Begin until Finish, so its presence shows that a
    // file is under way.
    IMAGING_TRY(Require(!m_stripWriter, WrongState));
    Conclude(Ok);
    ImageStatus status = Keep([&] { return CreateIfds(m_tiff); });
    if (status == Ok)
        status = Keep([&] { return m_tiff.WriteHeader(m_byteOrder); });
    if (status == Ok)
        m_stripWriter.emplace(*ifd0);
    else
        Finish(); // The failure stays for End to report.
    return status;
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::End()
{
    return Conclude(Finish());
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::Finish()
{
    // The strip writer was built on *ifd0, so it goes before Free releases the directories.
    m_stripWriter.reset();
    const ImageStatus status = RewriteAll();
    Free();
    return status;
}

// Puts the strip writer's placing of IFD0 between the two steps for the pointers: their entries
// must exist before IFD0 is placed, and their values are written after it. The callback runs only
// once RequireBegun has passed, so it may use m_stripWriter.
template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::PrepareAround(const std::function<ImageStatus()>& placeIfd0)
{
    IMAGING_TRY(RequireBegun());
    return Keep([&] {
        IMAGING_TRY(AddIfd0Pointers());
        IMAGING_TRY(placeIfd0());
        IMAGING_TRY(WriteIfd0Pointers(m_tiff));
        return WriteExifIfd();
    });
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::PrepareForSize(int32_t width, int32_t height)
{
    return PrepareAround([&] {
        // The size is rounded up to whole chroma samples: with factors of 2 and 2, 101 x 75 is
        // prepared as 102 x 76. The factors are read here, so SetYCCParameters must come first.
        if constexpr (std::is_same_v<StripWriter, YccStripWriter>) {
            const YccParameters& parameters = m_stripWriter->GetYCCParameters();
            return m_stripWriter->PrepareForSize(RoundUp(width, parameters.subSamplingH),
                                                 RoundUp(height, parameters.subSamplingV), YccLayoutTags);
        } else {
            return m_stripWriter->PrepareForSize(width, height);
        }
    });
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::PrepareForBitmap(const Image_RGBBitmap* image)
{
    IMAGING_TRY(RequireBegun());
    return Keep([&] { return image ? PrepareForSize(image->GetWidth(), image->GetHeight()) : BadArgument; });
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::PrepareForImage(const void* dibOrPixelMap)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireBegun());
    IMAGING_TRY(Keep([&] { return AttachSourceImage(bitmap, dibOrPixelMap); }));
    return PrepareForBitmap(&bitmap);
}

// AddGpsPointer needs an IFD0 that is not yet placed, so this comes before any Prepare method.
template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::WriteGpsIfd()
{
    return Keep([&] {
        IMAGING_TRY(AddGpsPointer());
        IMAGING_TRY(WriteGpsPointer(m_tiff));
        return ExifIfdSetWriter::WriteGpsIfd();
    });
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::WriteStripsFromRGB(const Image_RGBBitmap* image)
{
    IMAGING_TRY(RequireBegun());
    return Keep([&] {
        // The choice is made at compile time because the strip writers name their methods
        // differently; the branch not taken is never instantiated.
        if constexpr (std::is_same_v<StripWriter, YccStripWriter>)
            return m_stripWriter->WriteStripsFromRGB(image);
        else
            return m_stripWriter->WriteStrips(image);
    });
}

// Writes strips only; PrepareForImage must have placed the directories for the same picture.
template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::WriteImageStrips(const void* dibOrPixelMap)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(Keep([&] { return AttachSourceImage(bitmap, dibOrPixelMap); }));
    return WriteStripsFromRGB(&bitmap);
}

template <typename StripWriter>
ImageStatus TiffImageWriter<StripWriter>::WriteRGB(const Image_RGBBitmap* image,
                                                   const Image_RGBBitmap* thumbnail)
{
    // The directories come first, then the thumbnail, then the strips; a failure in one step skips
    // the rest.
    IMAGING_TRY(PrepareForBitmap(image));
    IMAGING_TRY(WriteThumbnail(thumbnail));
    return WriteStripsFromRGB(image);
}

// Converts the whole picture to RGB before the first strip, so it needs memory for a full bitmap.
// It does not prepare the directories, unlike the method of this name in TiffYccWriter.
template <typename StripWriter>
ImageStatus BasicTiffRgbWriter<StripWriter>::WriteYCC(const Image_YCCImage* image)
{
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    IMAGING_TRY(this->Keep([&] { return Require(image, BadArgument); }));
    const auto bitmap = Image_YCC2RGBConverter::ConvertImage(*image);
    return bitmap ? WriteStrips(bitmap.get()) : this->Keep([] { return OutOfMemory; });
}

// The method bodies are visible only in this file, so a further strip writer needs its own
// instantiation here.
template class TiffImageWriter<RgbStripWriter>;
template class TiffImageWriter<PlanarRgbStripWriter>;
template class TiffImageWriter<YccStripWriter>;
template class BasicTiffRgbWriter<RgbStripWriter>;
template class BasicTiffRgbWriter<PlanarRgbStripWriter>;

// Usable only after Begin, which creates the strip writer that holds the parameters. A refusal
// goes back to the caller without passing through Keep here.
ImageStatus TiffYccWriter::SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                            const LumaCoefficients* coefficients)
{
    IMAGING_TRY(RequireBegun());
    return m_stripWriter->SetYCCParameters(h, v, positioning, coefficients);
}

ImageStatus TiffYccWriter::PrepareForYCC(const Image_YCCImage* image)
{
    // The strip writer takes the layout from the image itself, so the size is not rounded here as
    // it is in PrepareForSize.
    return PrepareAround([&] { return m_stripWriter->PrepareForImage(image, YccLayoutTags); });
}

ImageStatus TiffYccWriter::WriteStrips(const Image_YCCImage* image)
{
    IMAGING_TRY(RequireBegun());
    return Keep([&] { return m_stripWriter->WriteStrips(image); });
}

ImageStatus TiffYccWriter::WriteYCC(const Image_YCCImage* image, const Image_RGBBitmap* thumbnail)
{
    IMAGING_TRY(PrepareForYCC(image));
    IMAGING_TRY(WriteThumbnail(thumbnail));
    return WriteStrips(image);
}
