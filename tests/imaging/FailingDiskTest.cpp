/*
 * Lets the writers and rewriters produce whole files on a stream that refuses a chosen write, and
 * expects the last call of each run to report it. A healthy run counts the writes first; then the
 * run is repeated for every write number, once with that write failing alone and once with all
 * later ones failing too. The finished bytes also go to Platform::replaceFile while one of its
 * file steps is made to fail, and the folder must stay empty.
 */
#include "Fixtures.h"

#include "Platform/SafeFile.h"
#include "imaging/exif/TiffExifReader.h"
#include "imaging/writers/JpegExifRewriters.h"
#include "imaging/writers/JpegExifWriter.h"
#include "imaging/writers/TiffExifCopier.h"
#include "imaging/writers/TiffImageWriters.h"
#include "support/Sandbox.h"

#include <filesystem>

using namespace Fixtures;
using enum ImageStatus;

namespace {

// A destination on a disk that fails one write (as EIO does) or every write from one on (as a full disk
// does). A failed write moves nothing and gives OutOfMemory, as a full memory stream does.
class FailingStream final : public ByteStream {
public:
    // Writes are numbered from 1, so 0 together with false gives a stream that does not fail.
    FailingStream(uint32_t failingWrite, bool staysFull)
        : m_failingWrite(failingWrite), m_staysFull(staysFull)
    {
    }

    ImageStatus Read(uint32_t count, void* destination) override { return m_inner.Read(count, destination); }
    ImageStatus Write(uint32_t count, const void* source) override
    {
        // Counted before the test and also when the write fails, so the number stands for attempts
        // and matches the count of a healthy run up to the first failure.
        ++m_writes;
        const bool fails = m_writes == m_failingWrite || (m_staysFull && m_writes > m_failingWrite);
        // A refused write does not reach the inner stream, so its content and position stay as
        // they were.
        return fails ? OutOfMemory : m_inner.Write(count, source);
    }
    uint32_t Tell() const override { return m_inner.Tell(); }
    ImageStatus Seek(uint32_t position) override { return m_inner.Seek(position); }
    uint32_t Size() const override { return m_inner.Size(); }
    ImageStatus SeekEnd() override { return m_inner.SeekEnd(); }

    uint32_t Writes() const { return m_writes; }
    Bytes Written() const { return bytesOf(m_inner); }

private:
    // The healthy runs must succeed within this size, so OutOfMemory in the others comes from the
    // refused write and not from a full buffer.
    OwnedMemoryByteStream m_inner{1 << 20};
    uint32_t m_failingWrite;
    bool m_staysFull;
    uint32_t m_writes = 0;
};

// Every step of a whole file, none of whose results is looked at but the last one's, which is the first
// failure's.
using WholeFile = std::function<ImageStatus(ByteStream& destination)>;

// Thumbnail, GPS and interoperability tags are all present, so the rewriters have each of these to
// write and a failure can fall into any of them.
Bytes jpegSource()
{
    const Bytes thumbnail = cjpeg(Picture::photoLike(16, 8));
    return withExif(
        cjpeg(Picture::photoLike(48, 32)),
        "-Orientation=6 -GPSLatitude=48.5 -InteropIndex=R98 '-ThumbnailImage<=" + saved(thumbnail) + "'");
}

Bytes tiffSource(const Image_RGBBitmap& bitmap, const Image_RGBBitmap& thumbnail)
{
    OwnedMemoryByteStream stream(1 << 20);
    TiffRgbWriter writer(stream);
    // The input is made on a healthy stream, so here every status is checked.
    EXPECT_OK(writer.Begin());
    EXPECT_OK(writer.PrepareForBitmap(&bitmap));
    EXPECT_OK(writer.WriteThumbnailFromRGB(&thumbnail, ThumbnailMode::Rgb));
    EXPECT_OK(writer.WriteStrips(&bitmap));
    EXPECT_OK(writer.End());
    return bytesOf(stream);
}

template <typename Rewriter>
ImageStatus rewriteJpeg(const Bytes& source, ByteStream& destination)
{
    MemoryByteStream stream(source);
    JpegExifReader reader(stream);
    Rewriter rewriter(destination);
    EXPECT_OK(reader.Scan());
    // The calls go on after a failure, so each later step must bear a rewriter that has already
    // failed, and Close must still give the first status.
    rewriter.Open(reader);
    // The condition is settled at compile time, so the rebuilder does not need a CopyIfds of its
    // own.
    if constexpr (std::is_same_v<Rewriter, JpegExifCopier>)
        rewriter.CopyIfds();
    rewriter.CopyThumbnail();
    rewriter.Write();
    return rewriter.Close();
}

} // namespace

TEST(FailingDisk, EveryWriterAndRewriterReportsAFailedWriteAndNoFileIsLeft)
{
    const Image_RGBBitmap bitmap = Picture::photoLike(40, 30).bitmap();
    const Image_RGBBitmap thumbnail = Picture::photoLike(16, 8).bitmap();
    const Bytes jpeg = jpegSource();
    const Bytes tiff = tiffSource(bitmap, thumbnail);
    // One sequence for the three TIFF writers, which share these method names. The writer is a
    // temporary that lives until End has returned.
    const auto newTiff = [&]<typename Writer>(Writer&& writer) {
        writer.Begin();
        writer.PrepareForBitmap(&bitmap);
        writer.WriteThumbnailFromRGB(&thumbnail, ThumbnailMode::Jpeg422);
        writer.WriteStripsFromRGB(&bitmap);
        return writer.End();
    };
    const std::pair<const char*, WholeFile> runs[] = {
        {"JPEG writer",
         [&](ByteStream& destination) {
             JpegExifWriter writer(destination);
             writer.Begin();
             writer.EncodeRGBWithThumbnail(&bitmap, &thumbnail);
             return writer.End();
         }},
        {"TIFF writer", [&](ByteStream& destination) { return newTiff(TiffRgbWriter(destination)); }},
        {"planar TIFF writer",
         [&](ByteStream& destination) { return newTiff(TiffPlanarRgbWriter(destination)); }},
        {"YCbCr TIFF writer", [&](ByteStream& destination) { return newTiff(TiffYccWriter(destination)); }},
        {"JPEG copier",
         [&](ByteStream& destination) { return rewriteJpeg<JpegExifCopier>(jpeg, destination); }},
        {"JPEG rebuilder",
         [&](ByteStream& destination) { return rewriteJpeg<JpegExifRebuilder>(jpeg, destination); }},
        {"TIFF copier",
         [&](ByteStream& destination) {
             MemoryByteStream stream(tiff);
             TiffExifReader reader(stream);
             TiffExifCopier copier(destination);
             // Reading is not what fails here: the source lies in ordinary memory, so a bad status
             // would mean a bad input.
             EXPECT_OK(reader.ParseExif());
             copier.Open(reader);
             copier.CopyExif();
             copier.CopyThumbnail();
             copier.CopyImageStrips();
             return copier.Close();
         }},
    };

    const std::string folder = Testing::makeFolder();
    const std::string target = folder + "/written";
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        // Never fails; it supplies both the number of writes to try and the finished file for the
        // disk part below.
        FailingStream healthy(0, false);
        ASSERT_OK(run(healthy));
        // The run is the same each time up to the failing write, so every number up to the healthy
        // count is certain to be reached.
        for (uint32_t failingWrite = 1; failingWrite <= healthy.Writes(); ++failingWrite) {
            // The single failure is the harder case: the writes after it succeed, so a writer that
            // does not remember the status would end with Ok.
            for (const bool staysFull : {false, true}) {
                FailingStream destination(failingWrite, staysFull);
                ASSERT_EQ(run(destination), OutOfMemory)
                    << "write " << failingWrite << (staysFull ? " of a full disk" : "");
            }
        }

        // What the library made whole goes to the disk in one piece, or not at all.
        for (const Platform::FileStep step : {Platform::FileStep::Open, Platform::FileStep::Write,
                                              Platform::FileStep::Flush, Platform::FileStep::Rename}) {
            for (const int error : {ENOSPC, EIO}) {
                // Holds for this pass of the loop only, so that each pairing of step and error
                // starts without the previous one.
                const Platform::ScopedFileFault fault(step, error);
                const Bytes bytes = healthy.Written();
                // The error must come back unchanged, for example ENOSPC from Flush as ENOSPC, so
                // a caller can tell a full disk from a broken one.
                EXPECT_EQ(Platform::replaceFile(target, bytes),
                          std::error_code(error, std::generic_category()));
                // Neither the target nor a temporary file may remain. No pass succeeds in writing
                // the target, so the folder has to be empty after each.
                EXPECT_TRUE(std::filesystem::is_empty(folder));
            }
        }
    }
}
