/*
 * Turns a file into an upright thumbnail on a reader thread. decodeThumbnail() tries the small
 * preview in the Exif data first, as it is far cheaper than the whole picture, and falls back to
 * the latter. Both paths pause for the main preview through yieldToPreview().
 */
#include "Views/ThumbnailPain/Loading/ThumbnailDecoder.h"

#include "Platform/Gui/ImageDecoder.h"
#include "Platform/PictureFirst.h"
#include "QLN/ImageUtility.h"
#include "imaging/exif/ExifReader.h"

#include <QPainter>

#include <array>

using Quillon::Exif::ExifEntry;
using Quillon::Exif::ExifReader;
using Quillon::Exif::ValUINT16;

namespace {

constexpr qreal kDimmedOpacity = 0.3;

// A thumbnail is decoded beside the preview, and waits between its reads while the preview decodes the
// picture that the user is waiting for.
bool yieldToPreview()
{
    // The decoder asks through this whether to go on. The answer is always yes, as the call serves
    // only for the wait.
    Platform::yieldToPictures();
    return true;
}

// What sets the stored picture upright, if the file has a valid Orientation tag (Exif 2.3, 4.6.4).
std::optional<QTransform> uprightTransform(const ExifReader& tags)
{
    // The entry for orientation n is at n - 1, so 6 picks (0, 1, -1, 0), a clockwise quarter turn.
    // The offsets can stay 0 because QImage::transformed() moves the result back into view.
    static const std::array<QTransform, 8> kTransforms = {
        QTransform(1, 0, 0, 1, 0, 0),   QTransform(-1, 0, 0, 1, 0, 0), QTransform(-1, 0, 0, -1, 0, 0),
        QTransform(1, 0, 0, -1, 0, 0),  QTransform(0, 1, 1, 0, 0, 0),  QTransform(0, 1, -1, 0, 0, 0),
        QTransform(0, -1, -1, 0, 0, 0), QTransform(0, -1, 1, 0, 0, 0)};

    const ExifEntry* entry = tags.FindTag(TiffTag::Orientation);
    const auto* value = entry ? dynamic_cast<const ValUINT16*>(entry->GetValue()) : nullptr;
    // A missing tag, another value type or several values end up as 0, which is out of range. A
    // valid 1 gives the identity instead of nullopt, so the two cases stay distinct for the
    // caller.
    const std::size_t orientation = value && value->GetCount() == 1 ? value->GetElements().front() : 0;
    if (orientation < 1 || orientation > kTransforms.size())
        return std::nullopt;
    return kTransforms.at(orientation - 1);
}

QImage decodeEmbeddedPreview(const std::string& path)
{
    const std::unique_ptr<ExifReader> tags = ExifReader::ReadFile(path);
    if (!tags || tags->GetThumbnailSize() == 0)
        return {};

    // The preview lies as the file's picture does, and need not have an orientation of its own.
    const std::optional<QTransform> upright = uprightTransform(*tags);
    // The span points into memory of tags, which therefore has to outlive the decoding.
    const std::span bytes(static_cast<const std::uint8_t*>(tags->GetThumbnailData()),
                          tags->GetThumbnailSize());
    // The decoder applies the preview's own orientation only if the file gave none, otherwise the
    // picture would be turned twice.
    const QImage image =
        Platform::decodeImage(
            bytes, {.maxEdge = kThumbnailEdge, .applyOrientation = !upright, .isWanted = yieldToPreview})
            .image;
    return upright ? image.transformed(*upright) : image;
}

QImage decodeWholeImage(const ThumbnailSource& source)
{
    const Ref<QLNImageInfo> info = MakeRef<QLNImageInfo>();
    if (!LoadImage(source.path, info.get(), source.maxEmbeddedImageSize, nullptr))
        return {};
    return Platform::decodeImage(info->GetBytes(), {.maxEdge = kThumbnailEdge, .isWanted = yieldToPreview})
        .image;
}

} // namespace

QImage decodeThumbnail(const ThumbnailSource& source)
{
    yieldToPreview();
    // A KDW file skips the embedded preview and goes straight to the whole image.
    QImage image = source.isKdw ? QImage() : decodeEmbeddedPreview(source.path);
    if (image.isNull())
        image = decodeWholeImage(source);
    if (image.isNull() || std::max(image.width(), image.height()) == kThumbnailEdge)
        return image;
    // Smaller pictures are enlarged too: 160 by 120 becomes 512 by 384.
    return image.scaled(kThumbnailEdge, kThumbnailEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage dimmedThumbnail(const QImage& image)
{
    if (image.isNull())
        return {};
    QImage dimmed(image.size(), QImage::Format_ARGB32_Premultiplied);
    dimmed.fill(Qt::transparent);
    QPainter painter(&dimmed);
    painter.setOpacity(kDimmedOpacity);
    painter.drawImage(0, 0, image);
    // Painting has to end before the image is handed out, as a QImage must not be copied or moved
    // under an active painter.
    painter.end();
    return dimmed;
}
