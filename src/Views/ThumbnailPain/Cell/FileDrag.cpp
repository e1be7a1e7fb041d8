/*
 * Builds a drag that carries file URLs, with a pile of thumbnails as its picture, and hands it to
 * runOutwardDrag. Files without a record are left out, and when none remains no drag starts. The
 * pile stops at six pictures, but the URLs of all the files found are carried.
 */
#include "Views/ThumbnailPain/Cell/FileDrag.h"

#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Theme.h"
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"
#include "Views/ThumbnailPain/OutwardDrag.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

namespace {

constexpr std::size_t kMaxPictures = 6;
// Each picture lies this much to the right of the one before, and above it.
constexpr int kPileOffset = 5;

// Six pictures give 25 pixels and one gives 0. The list must not be empty, or the depth would be
// negative; dragFilesOut returns early in that case.
int pileDepth(const std::vector<QImage>& pictures)
{
    return kPileOffset * (static_cast<int>(pictures.size()) - 1);
}

// A file whose thumbnail is not at hand gets a plain frame.
QPixmap pileUp(const std::vector<QImage>& pictures, QSize pictureSize, qreal pixelRatio)
{
    const int depth = pileDepth(pictures);
    // The pixmap is sized in device pixels. Once its ratio is set, the painter works in logical
    // ones.
    QPixmap pile((pictureSize + QSize(depth, depth)) * pixelRatio);
    pile.setDevicePixelRatio(pixelRatio);
    pile.fill(Qt::transparent);

    QPainter painter(&pile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Platform::Colors::gray(160));
    painter.setBrush(Platform::Colors::gray(30));
    // The pile starts at the bottom left, so that with six pictures the steps upwards go from y =
    // 25 to exactly 0.
    QRect place(QPoint(0, depth), pictureSize);
    for (const QImage& picture : pictures) {
        if (picture.isNull()) {
            // The outline drawn by drawRect extends one pixel beyond the rectangle's size, so it
            // is shrunk to stay within its place.
            painter.drawRect(place.adjusted(0, 0, -1, -1));
        } else {
            QRect fitted(QPoint(), picture.size().scaled(pictureSize, Qt::KeepAspectRatio));
            fitted.moveCenter(place.center());
            painter.drawImage(fitted, picture);
        }
        place.translate(kPileOffset, -kPileOffset);
    }
    return pile;
}

} // namespace

void dragFilesOut(QWidget* source, const std::vector<std::string>& fileIDs, QSize pictureSize)
{
    QList<QUrl> urls;
    std::vector<QImage> pictures;
    for (const std::string& fileID : fileIDs) {
        const Ref<QLNFileInfo> record = ThumbnailRecords::find(fileID);
        if (!record)
            continue;
        urls.append(Platform::fileUrl(record->GetFullPath()));
        if (pictures.size() < kMaxPictures)
            pictures.push_back(ThumbnailReader::GetInstance().findCacheImage(fileID));
    }
    if (urls.isEmpty())
        return;

    // The drag takes ownership of the data, and has the source widget as its own parent.
    auto* data = new QMimeData;
    data->setUrls(urls);
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    if (!pictureSize.isEmpty()) {
        drag->setPixmap(pileUp(pictures, pictureSize, source->devicePixelRatioF()));
        // The pointer holds the centre of the first picture. With six pictures of 100 by 80 that
        // is (50, 65), since the pile adds 25 above it.
        drag->setHotSpot({pictureSize.width() / 2, pileDepth(pictures) + pictureSize.height() / 2});
    }
    runOutwardDrag(*drag);
}
