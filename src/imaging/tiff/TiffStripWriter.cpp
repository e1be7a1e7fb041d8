/*
 * Lays out a directory for uncompressed strips and later fills them from a bitmap or a YCbCr
 * image. The Prepare methods end in PrepareIfd, which settles the strip count and writes the
 * directory. WriteStrips passes WriteLines a function that packs one line at a time, and
 * WriteLines appends the lines and records where each strip begins and how long it is. The strip
 * count in the directory links the two steps: WriteLines derives the lines of a strip from it, not
 * from the strip size used in preparation. The image's real size and the strip tables are entered
 * last, once all pixels are written.
 */
#include "imaging/tiff/TiffStripWriter.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/tiff/YccDataUnits.h"

using enum ImageStatus;
using TiffTag::StripByteCounts;
using TiffTag::StripOffsets;

namespace {

constexpr int64_t kStripSize = 8192; // What TIFF 6.0 recommends.
constexpr uint32_t kSamplesInPixel = 3;

} // namespace

ImageStatus TiffStripTable::PrepareIfd(const Layout& layout, Photometric photometric, TagList extraTags)
{
    // An existing strip entry decides the count, with StripOffsets taking precedence over
    // StripByteCounts.
    uint32_t stripCount = m_ifd.GetCount(m_ifd.FindEntry(StripOffsets) ? StripOffsets : StripByteCounts);
    if (stripCount == 0) {
        // Rounding up makes a full strip at least 8192 bytes long. A chunky RGB image of 640 by
        // 480 has lines of 1920 bytes, thus 5 lines in a strip and 96 strips. In planar form a
        // line has 640 bytes, which gives 13 lines in a strip, 37 strips in a plane and 111 in
        // all. bytesInLine must not be zero.
        const int64_t linesInStrip = DivideRoundingUp(kStripSize, static_cast<int64_t>(layout.bytesInLine));
        stripCount = layout.planes * DivideRoundingUp(layout.height / layout.rowsInLine, linesInStrip);
    }
    // All entries are added before the directory is written, and their values follow afterwards.
    IMAGING_TRY(m_ifd.EnsureEntry({StripOffsets, TiffType::Long, stripCount}));
    IMAGING_TRY(m_ifd.EnsureEntry({StripByteCounts, TiffType::Long, stripCount}));
    IMAGING_TRY(m_ifd.AddEntriesFromList(StripImageTags));
    IMAGING_TRY(m_ifd.AddEntriesFromList(extraTags));
    IMAGING_TRY(m_ifd.Write());
    IMAGING_TRY(m_ifd.WriteList(extraTags));
    IMAGING_TRY(m_ifd.WriteList(StripImageTags));
    // This comes after WriteList has gone through the same list, so that the caller's photometric
    // value is the one that stays.
    return m_ifd.SetListed(StripImageTags, TiffTag::PhotometricInterpretation, &photometric);
}

ImageStatus TiffStripTable::PrepareAroundGpsIfd(TagList gpsTags, TiffStream& tiff,
                                                const std::function<ImageStatus()>& prepare)
{
    IMAGING_TRY(Require(!gpsTags.empty(), BadArgument));
    // The pointer entry has to exist before prepare runs, because prepare writes the directory.
    // Its value can only be entered further down, when the GPS directory has an offset. Both
    // directories must lie in the file behind `tiff`, since the header and the pointer hold plain
    // file offsets.
    IMAGING_TRY(m_ifd.AddEntriesFromList(GpsPointerTag));
    IMAGING_TRY(prepare());
    IMAGING_TRY(tiff.SetFirstIfdOffset(m_ifd.GetOffset()));

    TiffIfd gpsIfd(tiff);
    IMAGING_TRY(gpsIfd.AddEntriesFromList(gpsTags));
    IMAGING_TRY(gpsIfd.Write());
    IMAGING_TRY(gpsIfd.WriteList(gpsTags));
    IMAGING_TRY(m_ifd.WriteInteger(TiffTag::GpsIfdPointer, gpsIfd.GetOffset()));
    return gpsIfd.Write();
}

ImageStatus TiffStripTable::Allocate()
{
    const TiffEntry* offsets = m_ifd.FindEntry(StripOffsets);
    const TiffEntry* byteCounts = m_ifd.FindEntry(StripByteCounts);
    IMAGING_TRY(Require(offsets && byteCounts, TagAbsent));
    IMAGING_TRY(Require(offsets->type == TiffType::Long && byteCounts->type == TiffType::Long, WrongTagType));
    IMAGING_TRY(Require(offsets->count == byteCounts->count && offsets->count > 0, WrongTagCount));
    // The zeros matter: WriteLines adds to the byte counts, and a strip that gets no line keeps
    // offset 0 and length 0. Assigning afresh also clears what an earlier write left.
    m_stripOffsets.assign(offsets->count, 0);
    m_stripByteCounts.assign(offsets->count, 0);
    return Ok;
}

// Spreads the lines evenly over the strips that were prepared. A strip that is left over stays empty.
ImageStatus TiffStripTable::WriteLines(const Layout& layout, const PackLine& pack)
{
    IMAGING_TRY(Allocate());
    // Planes never share a strip, so each must get the same whole number of them. Allocate has
    // refused an empty table, hence stripsInPlane is at least 1.
    IMAGING_TRY(Require(m_stripOffsets.size() % layout.planes == 0, WrongTagCount));
    const size_t stripsInPlane = m_stripOffsets.size() / layout.planes;
    const auto lines = static_cast<int32_t>(layout.height / layout.rowsInLine);
    // Rounding up keeps the strip index below within its plane. 7 lines over 5 strips give 2 lines
    // each: the strips get 2, 2, 2, 1 and 0 lines.
    const auto linesInStrip =
        static_cast<int32_t>(DivideRoundingUp(lines, static_cast<int64_t>(stripsInPlane)));

    TiffStream& tiff = m_ifd.GetTiff();
    IMAGING_TRY(tiff.SeekEnd());
    std::vector<uint8_t> bytes(layout.bytesInLine);
    for (uint32_t plane = 0; plane < layout.planes; ++plane) {
        for (int32_t line = 0; line < lines; ++line) {
            const size_t strip = plane * stripsInPlane + line / linesInStrip;
            if (line % linesInStrip == 0)
                m_stripOffsets[strip] = tiff.Tell();
            pack(plane, line, bytes.data());
            IMAGING_TRY(tiff.WriteUnits(bytes.size(), 1, bytes.data()));
            m_stripByteCounts[strip] += bytes.size();
        }
    }
    // RowsPerStrip counts pixel rows, not lines: 4 lines of YCbCr units that are 2 rows high make
    // 8.
    return WriteStripTags(layout.width, layout.height, linesInStrip * layout.rowsInLine);
}

ImageStatus TiffStripTable::WriteStripTags(uint32_t width, uint32_t height, uint32_t rowsPerStrip)
{
    // The size is that of the image just written, which need not equal the size given in
    // preparation.
    IMAGING_TRY(m_ifd.SetListed(StripImageTags, TiffTag::ImageWidth, &width));
    IMAGING_TRY(m_ifd.SetListed(StripImageTags, TiffTag::ImageLength, &height));
    IMAGING_TRY(m_ifd.SetListed(StripImageTags, TiffTag::RowsPerStrip, &rowsPerStrip));
    IMAGING_TRY(m_ifd.WriteIntegers(StripOffsets, m_stripOffsets));
    IMAGING_TRY(m_ifd.WriteIntegers(StripByteCounts, m_stripByteCounts));
    return m_ifd.Write();
}

template <PlanarConfiguration kConfiguration>
TiffStripTable::Layout BasicRgbStripWriter<kConfiguration>::LayoutFor(uint32_t width, uint32_t height)
{
    // A line of 640 pixels is 1920 bytes in one plane, or 640 bytes in each of three. The product
    // is taken in 64 bits so that a large width cannot overflow it.
    const uint32_t planes = kConfiguration == PlanarConfiguration::Planar ? kSamplesInPixel : 1;
    return {width, height, uint64_t{width} * kSamplesInPixel / planes, 1, planes};
}

template <PlanarConfiguration kConfiguration>
ImageStatus BasicRgbStripWriter<kConfiguration>::PrepareForBitmap(const Image_RGBBitmap* bitmap)
{
    return bitmap ? PrepareForSize(bitmap->GetWidth(), bitmap->GetHeight()) : BadArgument;
}

template <PlanarConfiguration kConfiguration>
ImageStatus BasicRgbStripWriter<kConfiguration>::PrepareForSize(int32_t width, int32_t height)
{
    // The sizes become unsigned in LayoutFor, where a negative one would turn into a huge number.
    IMAGING_TRY(Require(width > 0 && height > 0, BadArgument));
    const bool isPlanar = kConfiguration == PlanarConfiguration::Planar;
    IMAGING_TRY(PrepareIfd(LayoutFor(width, height), Photometric::Rgb,
                           isPlanar ? PlanarConfigurationTag : TagList{}));
    // Chunky is the TIFF default, so its entry is not added here. If the directory already has
    // one, it must still be set to match the pixels.
    if (!m_ifd.FindEntry(TiffTag::PlanarConfiguration))
        return Ok;
    return m_ifd.WriteInteger(TiffTag::PlanarConfiguration, static_cast<uint32_t>(kConfiguration));
}

template <PlanarConfiguration kConfiguration>
ImageStatus BasicRgbStripWriter<kConfiguration>::PrepareWithGpsIfd(int32_t width, int32_t height,
                                                                   TagList gpsTags, TiffStream& tiff)
{
    return PrepareAroundGpsIfd(gpsTags, tiff, [&] { return PrepareForSize(width, height); });
}

template <PlanarConfiguration kConfiguration>
ImageStatus BasicRgbStripWriter<kConfiguration>::WriteStrips(const Image_RGBBitmap* bitmap)
{
    IMAGING_TRY(Require(bitmap && bitmap->IsUsable(), BadArgument));
    // The component positions and the pixel size come from the bitmap's format, so the loop below
    // suits them all and writes red, green, blue.
    const PixelLayout from = PixelLayout::Of(bitmap->GetFormat());
    const size_t components[] = {from.red, from.green, from.blue};
    const int32_t width = bitmap->GetWidth();
    return WriteLines(LayoutFor(width, bitmap->GetHeight()),
                      [&](uint32_t plane, int32_t line, uint8_t* bytes) {
                          const uint8_t* pixel = bitmap->Row(line);
                          for (int32_t x = 0; x < width; ++x, pixel += from.size) {
                              // A planar image is walked once for each plane, taking one component
                              // from each pixel; plane 1 takes green.
                              if constexpr (kConfiguration == PlanarConfiguration::Planar) {
                                  *bytes++ = pixel[components[plane]];
                              } else {
                                  for (const size_t component : components)
                                      *bytes++ = pixel[component];
                              }
                          }
                      });
}

// The template's members are defined in this source file, so both configurations must be
// instantiated here for other files to link to them.
template class BasicRgbStripWriter<PlanarConfiguration::Chunky>;
template class BasicRgbStripWriter<PlanarConfiguration::Planar>;

TiffStripTable::Layout YccStripWriter::LayoutFor(uint32_t width, uint32_t height) const
{
    // One line is a row of data units and covers subSamplingV pixel rows. With a factor of 2, 480
    // rows are 240 lines.
    return {width, height, BytesInUnitRow(m_parameters, width), m_parameters.subSamplingV};
}

ImageStatus YccStripWriter::SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                             const LumaCoefficients* coefficients)
{
    return m_parameters.Set(h, v, positioning, coefficients);
}

ImageStatus YccStripWriter::PrepareForImage(const Image_YCCImage* image, TagList extraTags)
{
    IMAGING_TRY(Require(image && image->HasPlanes(), BadArgument));
    // These replace parameters set earlier, and WriteStrips will accept only images with the same
    // factors.
    IMAGING_TRY(
        m_parameters.Set(image->subSamplingH, image->subSamplingV, image->positioning, &image->coefficients));
    return PrepareForSize(image->GetWidth(), image->GetHeight(), extraTags);
}

ImageStatus YccStripWriter::PrepareForSize(int32_t width, int32_t height, TagList extraTags)
{
    const uint16_t factors[] = {m_parameters.subSamplingH, m_parameters.subSamplingV};
    // The image must hold at least one whole data unit. A smaller width would be cut to 0 below,
    // and the strip size would then be divided by a line of no bytes.
    IMAGING_TRY(Require(width >= factors[0] && height >= factors[1], BadArgument));
    // The strips are planned for whole units across: a width of 641 with a factor of 2 counts as
    // 640. The height needs no such cut, as PrepareIfd's division drops an incomplete unit row.
    IMAGING_TRY(PrepareIfd(LayoutFor(width - width % factors[0], height), Photometric::YCbCr, extraTags));

    const std::pair<uint16_t, const void*> values[] = {
        {TiffTag::YCbCrCoefficients, m_parameters.coefficients.data()},
        {TiffTag::YCbCrSubSampling, factors},
        {TiffTag::YCbCrPositioning, &m_parameters.positioning},
    };
    for (const auto& [tag, value] : values) {
        if (m_ifd.FindEntry(tag))
            IMAGING_TRY(m_ifd.SetListed(YccIfdTags, tag, value));
    }
    return Ok;
}

ImageStatus YccStripWriter::PrepareWithGpsIfd(const Image_YCCImage* image, TagList gpsTags, TiffStream& tiff)
{
    return PrepareAroundGpsIfd(gpsTags, tiff, [&] { return PrepareForImage(image); });
}

ImageStatus YccStripWriter::WriteStrips(const Image_YCCImage* image)
{
    // Other factors than those that the directory declares would make an unreadable file.
    IMAGING_TRY(Require(image && image->HasPlanes() &&
                            image->HasFactors(m_parameters.subSamplingH, m_parameters.subSamplingV),
                        BadArgument));
    // The samples are interleaved in a single plane, so the plane number is ignored. The walk over
    // a unit row must yield no more samples than BytesInUnitRow promised, because the line buffer
    // has exactly that size.
    return WriteLines(LayoutFor(image->GetWidth(), image->GetHeight()),
                      [&](uint32_t, int32_t line, uint8_t* bytes) {
                          ForEachSampleOfUnitRow(*image, line, [&](uint8_t sample) { *bytes++ = sample; });
                      });
}

ImageStatus YccStripWriter::WriteStripsFromRGB(const Image_RGBBitmap* bitmap)
{
    // Building the image from the writer's own parameters gives it the factors that WriteStrips
    // checks for. The directory then records the converted image's size, which may exceed the
    // bitmap's.
    Image_YCCImage image(m_parameters);
    IMAGING_TRY(ToYccConverter::ConvertWhole(image, bitmap));
    return WriteStrips(&image);
}
