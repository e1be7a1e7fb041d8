/*
 * Opens picture files and reads their headers. OpenFile owns the descriptor and keeps the first
 * bytes of the file, and the ByteReader it hands out draws on both, so it must not outlive the
 * OpenFile. PictureHeader::read tells the kind from the content, then takes the Exif data and from
 * that the maker note, which the rating and favourite methods consult later.
 */
#include "simulator/qdev/PictureFile.h"

#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/picture/MakerNote.h"
#include "simulator/qdev/Call.h"

#include <fcntl.h>
#include <unistd.h>

namespace Simulator {
namespace {

bool isStarCount(std::int64_t value)
{
    return value >= 0 && value <= QDEV_RATING_MAXIMUM;
}

} // namespace

OpenFile::OpenFile(const std::string& path, std::int64_t failureCode)
    : m_descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    require(m_descriptor >= 0, failureCode);
    if (fstat(m_descriptor, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        // A constructor that throws never gets its destructor run, so the descriptor must be
        // closed here.
        close(m_descriptor);
        throw Failure{failureCode};
    }
    // A failed or empty read is no error: m_headSize stays 0 and the reader gets an empty head. A
    // file of 300 bytes gives a head of 300.
    if (const ssize_t count = pread(m_descriptor, m_head.data(), m_head.size(), 0); count > 0)
        m_headSize = static_cast<std::size_t>(count);
}

OpenFile::~OpenFile()
{
    close(m_descriptor);
}

PictureHeader PictureHeader::read(const ByteReader& file)
{
    PictureHeader header;
    if (file.matches(0, "II") || file.matches(0, "MM")) {
        header.kind = PictureKind::Tiff;
        header.exif = Exif::parse(file);
        header.size = {static_cast<int>(header.exif.integer(Tags::kImageWidth).value_or(0)),
                       static_cast<int>(header.exif.integer(Tags::kImageLength).value_or(0))};
        // TIFF defines one bit per sample where the tag is absent. A missing width or length
        // becomes 0 instead, which the test below refuses.
        header.bitsPerSample = static_cast<int>(header.exif.integer(Tags::kBitsPerSample).value_or(1));
        if (header.size.width <= 0 || header.size.height <= 0)
            throw DamagedFile("the TIFF file has no picture");
    } else {
        // What is neither TIFF nor Kdw is taken for a JPEG. For a Kdw file, the size and the Exif
        // data are those of its embedded JPEG.
        header.kind = isKdw(file) ? PictureKind::Kdw : PictureKind::Jpeg;
        const JpegLayout layout =
            JpegLayout::read(header.kind == PictureKind::Kdw ? embeddedJpeg(file) : file);
        header.exif = layout.exif();
        header.size = layout.size;
        header.bitsPerSample = 8;
    }
    header.makerNote = MakerNote::read(header.exif);
    return header;
}

PictureHeader PictureHeader::read(const std::string& path)
{
    // The temporary OpenFile lives until the inner read has returned, so its descriptor stays open
    // throughout the parsing.
    return read(OpenFile(path, QDEV_ERROR_FILE_OPEN).bytes());
}

std::int64_t PictureHeader::multiShotKind() const
{
    return makerNote.integer(MakerNote::kMultiShotKind).value_or(QDEV_MULTISHOT_SINGLE);
}

std::int64_t PictureHeader::favorites() const
{
    const std::int64_t mark = makerNote.integer(MakerNote::kFavorites).value_or(QDEV_FAVORITES_NONE);
    return isStarCount(mark) ? mark : std::int64_t{QDEV_FAVORITES_NONE};
}

std::int64_t PictureHeader::rating() const
{
    const std::int64_t stars = exif.integer(Tags::kRating).value_or(QDEV_RATING_NONE);
    // A star count within range wins, even 0, whatever the favourite mark says.
    if (isStarCount(stars))
        return stars;
    return favorites() == QDEV_FAVORITES_NONE ? 0 : QDEV_RATING_NONE;
}

} // namespace Simulator
