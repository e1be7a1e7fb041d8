/*
 * Writes the segments of a three-component baseline JPEG and codes its scan from the same
 * settings. The setters fill the selectors and table pointers, the segment writers send them out
 * through WriteSegment, and PrepareCoders gives the same tables to the scan encoder. Tables and
 * selectors must therefore stay unchanged from the first segment to the end of the scan, or the
 * header describes another scan than the one that follows. WriteEOI comes last because it clears
 * the settings, and the next frame has to set its own.
 */
#include "imaging/jpeg/JpegHeaderWriter.h"

#include "imaging/jpeg/JpegMarker.h"
#include "imaging/jpeg/JpegScanEncoder.h"

using enum ImageStatus;

namespace {

constexpr uint8_t kComponentCount = 3;
constexpr uint8_t kPrecision = 8;
constexpr uint8_t kOneByOne = 0x11;
constexpr uint8_t kQuantIdBits = 0x03;
constexpr uint8_t kHuffmanIdBits = 0x11;
constexpr uint8_t kLastZigzagPosition = 63;

void AppendBytes(std::vector<uint8_t>& content, std::initializer_list<int32_t> bytes)
{
    // Keeps the low byte only, so a 16-bit value is passed as value >> 8 and then value: 300
    // becomes 1 and 44.
    for (const int32_t byte : bytes)
        content.push_back(static_cast<uint8_t>(byte));
}

// Asks for whole blocks, not whole MCUs: 24 x 24 passes whatever the sampling factors, while 20 x
// 16 fails because 20 % 8 is 4.
ImageStatus RequireWholeBlocks(const Image_YCCImage& image)
{
    return Require(image.GetWidth() % kBlockSide == 0 && image.GetHeight() % kBlockSide == 0, BadArgument);
}

} // namespace

void JpegHeaderWriter::Init(ByteStream& stream)
{
    m_stream = &stream;
    Reset();
}

// The byte counts of the last EncodeCoefficients are not settings and stay, so they can still be
// read after WriteEOI.
void JpegHeaderWriter::Reset()
{
    m_quantSelectors = {};
    m_huffmanSelectors = {};
    m_quantTables = {};
    m_huffmanTables = {};
    m_restartInterval = 0;
}

void JpegHeaderWriter::SetQuantSelectors(uint8_t y, uint8_t cb, uint8_t cr)
{
    // Masked to 0 to 3, so that the id written in SOF0 is also the slot that PrepareCoders looks
    // up.
    m_quantSelectors = {y, cb, cr};
    for (uint8_t& selector : m_quantSelectors)
        selector &= kQuantIdBits;
}

void JpegHeaderWriter::SetHuffmanSelectors(uint8_t y, uint8_t cb, uint8_t cr)
{
    m_huffmanSelectors = {y, cb, cr};
    for (uint8_t& selector : m_huffmanSelectors)
        selector &= kHuffmanIdBits;
}

ImageStatus JpegHeaderWriter::WriteScaledTables(uint32_t quantScale, std::array<JpegQuantTable, 3>& storage)
{
    // After this the writer points into storage and no longer at the caller's tables. A second
    // call without setting them again would scale the scaled values once more.
    for (uint8_t id = 0; id < kComponentCount; ++id)
        storage[id] =
            ScaleQuantTable(m_quantTables[id] ? *m_quantTables[id] : DefaultQuantTable(id), quantScale);
    // Slot 3 is emptied, so DQT carries exactly the three tables that the selectors name.
    m_quantTables = {&storage[0], &storage[1], &storage[2], nullptr};
    SetQuantSelectors(0, 1, 2);

    if (!GetHuffmanTable(JpegHuffmanTable::Dc0) || !GetHuffmanTable(JpegHuffmanTable::Dc1)) {
        for (const uint8_t table : JpegHuffmanTable::kAll) {
            if (!GetHuffmanTable(table))
                SetHuffmanTable(table, &DefaultHuffmanTable(table));
        }
        // Y takes table 0 of both classes, Cb and Cr take table 1. This replaces any Huffman
        // selectors set before.
        SetHuffmanSelectors(0x00, 0x11, 0x11);
    }
    IMAGING_TRY(WriteDQT());
    return WriteDHT();
}

ImageStatus JpegHeaderWriter::WriteMarker(uint16_t code)
{
    return WriteWord(JpegMarker::Prefix | code);
}

ImageStatus JpegHeaderWriter::WriteMarkerLength(uint16_t code, uint16_t length)
{
    IMAGING_TRY(WriteMarker(code));
    return WriteWord(length);
}

ImageStatus JpegHeaderWriter::WriteSegment(uint16_t marker, const std::vector<uint8_t>& content)
{
    // With no table set, DQT and DHT have no content and end here as WrongState.
    IMAGING_TRY(Require(!content.empty(), WrongState));
    // The length counts itself but not the marker: the 2 bytes of a DRI give 4.
    IMAGING_TRY(WriteMarkerLength(marker, static_cast<uint16_t>(sizeof(uint16_t) + content.size())));
    return m_stream->Write(static_cast<uint32_t>(content.size()), content.data());
}

ImageStatus JpegHeaderWriter::WriteSOI()
{
    return WriteMarker(JpegMarker::SOI);
}

ImageStatus JpegHeaderWriter::WriteDQT()
{
    std::vector<uint8_t> content;
    for (size_t id = 0; id < m_quantTables.size(); ++id) {
        if (const JpegQuantTable* table = m_quantTables[id]) {
            // The high half of this byte is the precision, and 0 there means 8-bit entries. Three
            // tables take 3 * 65 bytes, so the segment's length is 197.
            content.push_back(static_cast<uint8_t>(id));
            content.insert(content.end(), table->begin(), table->end());
        }
    }
    return WriteSegment(JpegMarker::DQT, content);
}

ImageStatus JpegHeaderWriter::WriteDHT()
{
    std::vector<uint8_t> content;
    // Writes every table that is set, whether or not a selector names it. Each goes out as
    // ParseDHT reads it: class and id, counts, symbols.
    for (const uint8_t classAndId : JpegHuffmanTable::kAll) {
        if (const JpegHuffmanSpec* spec = GetHuffmanTable(classAndId)) {
            content.push_back(classAndId);
            content.insert(content.end(), spec->counts.begin(), spec->counts.end());
            content.insert(content.end(), spec->symbols.begin(), spec->symbols.end());
        }
    }
    return WriteSegment(JpegMarker::DHT, content);
}

ImageStatus JpegHeaderWriter::WriteDRI()
{
    // An interval of 0 means no restarts, which leaving out the segment also says.
    if (m_restartInterval == 0)
        return Ok;
    std::vector<uint8_t> content;
    AppendBytes(content, {m_restartInterval >> 8, m_restartInterval});
    return WriteSegment(JpegMarker::DRI, content);
}

ImageStatus JpegHeaderWriter::WriteSOF0(int32_t width, int32_t height, uint16_t h, uint16_t v)
{
    // Both sizes must fit the 16-bit fields. Zero is refused too, since ParseSOF0 would not accept
    // it.
    IMAGING_TRY(Require(width > 0 && width <= UINT16_MAX && height > 0 && height <= UINT16_MAX, BadArgument));
    IMAGING_TRY(Require(IsSubSamplingFactor(h) && IsSubSamplingFactor(v), BadArgument));
    std::vector<uint8_t> content;
    AppendBytes(content, {kPrecision, height >> 8, height, width >> 8, width, kComponentCount});
    // Ids run from 1 to 3, and only luma carries the factors: 2 x 2 gives 0x22, while chroma has
    // 0x11. The quantisation selectors must be set by now.
    for (int32_t i = 0; i < kComponentCount; ++i)
        AppendBytes(content, {i + 1, i == 0 ? h << 4 | v : kOneByOne, m_quantSelectors[i]});
    return WriteSegment(JpegMarker::SOF0, content);
}

ImageStatus JpegHeaderWriter::WriteSOF0ForImage(const Image_YCCImage* image)
{
    IMAGING_TRY(Require(image, BadArgument));
    return WriteSOF0(image->GetWidth(), image->GetHeight(), image->subSamplingH, image->subSamplingV);
}

ImageStatus JpegHeaderWriter::WriteSOS()
{
    std::vector<uint8_t> content{kComponentCount};
    // The ids must be those of SOF0, as a decoder matches the components by them.
    for (int32_t i = 0; i < kComponentCount; ++i)
        AppendBytes(content, {i + 1, m_huffmanSelectors[i]});
    // Baseline values: coefficients 0 to 63 in one pass, without successive approximation.
    AppendBytes(content, {0, kLastZigzagPosition, 0});
    return WriteSegment(JpegMarker::SOS, content);
}

ImageStatus JpegHeaderWriter::WriteEOI()
{
    Reset();

    // A restart marker may have followed the last MCU. EOI takes its place.
    const uint32_t end = m_stream->Tell();
    uint16_t last = 0;
    // Coded data follows a 0xFF byte with 0x00, which reads as Prefix itself, so only a greater
    // value is a marker. An ending of FF D3 is overwritten, and one of FF 00 is kept.
    const bool endsInMarker = end >= sizeof last && m_stream->Seek(end - sizeof last) == Ok &&
                              m_stream->ReadBigEndian(last) == Ok && last > JpegMarker::Prefix;
    // Also restores the position if the check above stopped halfway.
    IMAGING_TRY(m_stream->Seek(endsInMarker ? end - sizeof last : end));
    return WriteMarker(JpegMarker::EOI);
}

// Works from the current settings, so it has to run before WriteEOI resets them. A selector that
// names an empty slot gives WrongState.
ImageStatus JpegHeaderWriter::PrepareCoders(JpegScanEncoder& encoder) const
{
    IMAGING_TRY(encoder.AllocateCoders(kComponentCount));
    for (size_t i = 0; i < kComponentCount; ++i) {
        const JpegQuantTable* quantTable = GetQuantTable(m_quantSelectors[i]);
        const JpegHuffmanSpec* dc = GetHuffmanTable(JpegHuffmanTable::DcOf(m_huffmanSelectors[i]));
        const JpegHuffmanSpec* ac = GetHuffmanTable(JpegHuffmanTable::AcOf(m_huffmanSelectors[i]));
        IMAGING_TRY(Require(quantTable && dc && ac, WrongState));
        IMAGING_TRY(encoder.GetCoder(i).SetQuantTable(*quantTable));
        IMAGING_TRY(encoder.GetCoder(i).SetTables(dc, ac));
    }
    return Ok;
}

ImageStatus JpegHeaderWriter::EncodeImage(const Image_YCCImage& image)
{
    IMAGING_TRY(RequireWholeBlocks(image));
    JpegScanEncoder encoder(*m_stream);
    // Must be the interval that DRI announced, or a decoder looks for restart markers in the wrong
    // places.
    encoder.SetRestartInterval(m_restartInterval);
    IMAGING_TRY(PrepareCoders(encoder));
    IMAGING_TRY(encoder.EncodeMCURows(image));
    return encoder.Finish();
}

ImageStatus JpegHeaderWriter::EncodeCoefficients(const Image_YCCImage& layout,
                                                 std::span<const int16_t> blocks)
{
    IMAGING_TRY(Require(!blocks.empty(), BadArgument));
    IMAGING_TRY(RequireWholeBlocks(layout));
    JpegScanEncoder encoder(*m_stream);
    IMAGING_TRY(PrepareCoders(encoder));
    IMAGING_TRY(encoder.EncodeCoefficientBlocks(layout, blocks));
    IMAGING_TRY(encoder.Finish());
    // Reached only if the whole scan succeeded; after a failure the earlier counts remain. Bits
    // are rounded up for each component separately, so 17 bits count as (17 + 7) / 8 = 3 bytes.
    for (size_t i = 0; i < kComponentCount; ++i)
        m_codedBytes[i] = static_cast<uint32_t>((encoder.GetCoder(i).GetBitTotal() + 7) / 8);
    return Ok;
}
