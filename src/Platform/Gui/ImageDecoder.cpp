#include "Platform/Gui/ImageDecoder.h"

#include "Platform/Gui/PackedJpeg.h"

#include <QIODevice>
#include <QImageReader>
#include <QLoggingCategory>

#include <tiffio.h>

#include <algorithm>
#include <mutex>
#include <string_view>

namespace Platform {
namespace {

using namespace std::string_view_literals;

// Room for the largest picture at four 16-bit samples a pixel.
constexpr int kAllocationLimitMiB = static_cast<int>(kMaxDecodedPixels * 8 / (1024 * 1024)) + 1;

// The decoder pads a JPEG that was cut short with grey and calls that a success. A whole one has an EOI
// marker after its first scan header (T.81 B.2.1); the one that ends the Exif thumbnail comes before.
bool isWholeJpeg(std::string_view data)
{
    constexpr std::uint8_t kMarkerPrefix = 0xFF;
    constexpr std::uint8_t kStartOfScan = 0xDA;
    const auto byteAt = [&](std::size_t index) { return static_cast<std::uint8_t>(data[index]); };

    std::size_t position = 2;
    while (position + 4 <= data.size()) {
        if (byteAt(position) != kMarkerPrefix || byteAt(position + 1) == kMarkerPrefix)
            ++position;
        else if (byteAt(position + 1) == kStartOfScan)
            return data.substr(position).rfind("\xFF\xD9"sv) != std::string_view::npos;
        else
            position += 2 + (byteAt(position + 2) << 8 | byteAt(position + 3));
    }
    return false;
}

// The bytes as a device that the decoder reads in pieces, and that stops giving them when they are no longer
// wanted. (Given a QBuffer, Qt's JPEG reader takes the whole array at once.) Then the bytes simply end, as in
// a file cut short, which every reader has to take in its stride. A failed read is not as safe: libtiff
// counts the -1 as bytes read and clears its strip buffer from one byte before its start.
class ByteDevice final : public QIODevice {
public:
    ByteDevice(std::string_view bytes, const std::function<bool()>& isWanted)
        : m_bytes(bytes), m_isWanted(isWanted)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool wasCancelled() const { return m_wasCancelled; }
    qint64 size() const override { return static_cast<qint64>(m_bytes.size()); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_wasCancelled || (m_isWanted && !m_isWanted())) {
            m_wasCancelled = true;
            return 0;
        }
        const auto offset = static_cast<std::size_t>(pos());
        const std::size_t count =
            std::min(static_cast<std::size_t>(maxSize), m_bytes.size() - std::min(offset, m_bytes.size()));
        std::copy_n(m_bytes.data() + offset, count, data);
        return static_cast<qint64>(count);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::string_view m_bytes;
    const std::function<bool()>& m_isWanted;
    bool m_wasCancelled = false;
};

DecodedImage failure(DecodeError error)
{
    return {{}, {}, error};
}

enum class Extent { HeaderOnly, Pixels, StoredPixels };

bool isJpeg(std::string_view data)
{
    return data.starts_with("\xFF\xD8"sv);
}

DecodedImage readImage(std::span<const std::uint8_t> bytes, const DecodeOptions& options, Extent extent)
{
    static std::once_flag configured;
    std::call_once(configured, [] {
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
        // Qt's TIFF reader leaves libtiff's own warning handler in place, which writes a line to stderr for
        // every private tag (such as the rating, 0x4746) and every Exif copyright in two parts. Both are
        // valid; a file that cannot be read still fails the read and is reported as damaged.
        TIFFSetWarningHandler(nullptr);
        // A cancelled decode ends the bytes early, which both readers would report on stderr as damage. A
        // file that is damaged still fails here and is reported to the caller as such.
        TIFFSetErrorHandler(nullptr);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
    });

    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool isJpegData = isJpeg(data);
    if (!isJpegData && !data.starts_with("II*\0"sv) && !data.starts_with("MM\0*"sv))
        return failure(DecodeError::UnknownFormat);
    if (isJpegData && !isWholeJpeg(data))
        return failure(DecodeError::Damaged);

    ByteDevice device(data, options.isWanted);
    QImageReader reader(&device, isJpegData ? "jpeg" : "tiff");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(options.applyOrientation);

    QSize size = reader.size();
    if (size.isEmpty())
        return failure(device.wasCancelled() ? DecodeError::Cancelled : DecodeError::Damaged);
    if (std::int64_t{size.width()} * size.height() > kMaxDecodedPixels)
        return failure(DecodeError::TooLarge);
    if (options.maxEdge > 0 && std::max(size.width(), size.height()) > options.maxEdge)
        reader.setScaledSize(
            size.scaled(options.maxEdge, options.maxEdge, Qt::KeepAspectRatio).expandedTo({1, 1}));
    if (options.applyOrientation && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();

    const QImageIOHandler::Transformations orientation = reader.transformation();
    if (extent == Extent::HeaderOnly)
        return {{}, size, DecodeError::None, orientation};

    QImage image = reader.read();
    if (device.wasCancelled())
        return failure(DecodeError::Cancelled);
    if (extent != Extent::StoredPixels)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return failure(DecodeError::Damaged);
    return {std::move(image), size, DecodeError::None, orientation};
}

} // namespace

DecodedImage decodeImage(std::span<const std::uint8_t> bytes, const DecodeOptions& options)
{
    return readImage(bytes, options, Extent::Pixels);
}

namespace {

DecodedImage decodeStored(std::span<const std::uint8_t> bytes, const std::function<bool()>& isWanted,
                          const RowBands* take)
{
    const DecodeOptions options{.applyOrientation = false, .isWanted = isWanted};
    const DecodedImage header = readImage(bytes, options, Extent::HeaderOnly);
    if (!header)
        return header;

    std::optional<DecodedImage> packed;
    if (isJpeg({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        packed = decodePackedJpeg(bytes, isWanted, take);
    if (!packed) {
        packed = readImage(bytes, options, Extent::StoredPixels);
        if (take && *packed) {
            (*take)(packed->image, 0);
            packed->image = {};
        }
    }
    packed->orientation = header.orientation;
    return std::move(*packed);
}

} // namespace

DecodedImage decodeStoredImage(std::span<const std::uint8_t> bytes, const std::function<bool()>& isWanted)
{
    return decodeStored(bytes, isWanted, nullptr);
}

DecodedImage readStoredImage(std::span<const std::uint8_t> bytes, const std::function<bool()>& isWanted,
                             const RowBands& take)
{
    return decodeStored(bytes, isWanted, &take);
}

QSize readImageSize(std::span<const std::uint8_t> bytes)
{
    return readImage(bytes, {}, Extent::HeaderOnly).fullSize;
}

} // namespace Platform
