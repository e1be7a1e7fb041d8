#pragma once

#include "Platform/PropertyList.h"
#include "simulator/picture/Exif.h"

#include <array>
#include <sys/stat.h>

namespace Simulator {

/// A regular file, open for reading.
class OpenFile {
public:
    /// Throws a Failure with the code for anything else. A FIFO does not block.
    OpenFile(const std::string& path, std::int64_t failureCode);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const struct stat& status() const { return m_status; }
    ByteReader bytes() const
    {
        return {m_descriptor, static_cast<std::uint64_t>(m_status.st_size), {m_head.data(), m_headSize}};
    }

private:
    int m_descriptor;
    struct stat m_status {};

    // Headers are parsed a few bytes at a time, so the start of the file is fetched in one read.
    std::array<char, 8192> m_head;
    std::size_t m_headSize = 0;
};

enum class PictureKind { Kdw, Jpeg, Tiff };

/// What the headers of a picture file say. Its kind goes by its content, not its name.
struct PictureHeader {
    /// Reads no pixels. Throws DamagedFile.
    static PictureHeader read(const ByteReader& file);
    static PictureHeader read(const std::string& path);

    std::string model() const { return exif.text(Tags::kModel); }
    std::int64_t multiShotKind() const;
    std::int64_t favorites() const;
    /// 0 for an unrated picture, and QDEV_RATING_NONE only where a favourite mark waits to become the rating.
    std::int64_t rating() const;

    PictureKind kind = PictureKind::Jpeg;
    Size size;
    int bitsPerSample = 0;
    Exif exif;
    Platform::PropertyList makerNote;
};

} // namespace Simulator
