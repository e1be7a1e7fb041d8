/*
 * Turns bare names into pixmaps, icons and cursors drawn from SVG resources. Names are resolved
 * through one index of the resource folders, and `picture` renders a drawing when the shared
 * pixmap cache does not hold it. The icon engine and `cursor` get their pixels from `picture` too,
 * so an icon keeps its name alone and settles size, pixel ratio and tint at each paint.
 */
#include "Platform/Gui/Pictures.h"

#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Theme.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace Platform {
namespace {

constexpr QColor kDisabledTint(230, 230, 230, 80);

QString resourcePath(std::string_view name)
{
    // Built on the first call and then kept. The folder is not part of the key, so base names must
    // be unique across both trees: a second insert replaces the first.
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> found;
        for (const char* folder : {":/icons", ":/cursors"}) {
            QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QFileInfo file = files.nextFileInfo();
                found.insert(file.completeBaseName(), file.filePath());
            }
        }
        return found;
    }();
    return paths.value(toQString(name));
}

QPixmap render(const QString& path, QSize pixels, std::optional<QColor> tint)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer renderer(path);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    if (tint) {
        // SourceIn keeps the alpha of what was drawn and takes the colour from the tint. A tint of
        // alpha 80 leaves an opaque pixel about 31% opaque.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), *tint);
    }
    // The painter must let go of the image before it is moved away.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

std::optional<QColor> tintOf(QIcon::Mode mode, QIcon::State state)
{
    // The order decides: a disabled icon stays faint even when checked, and a checked one keeps
    // the accent colour under the pointer.
    if (mode == QIcon::Disabled)
        return kDisabledTint;
    if (state == QIcon::On)
        return Colors::kAccent;
    if (mode == QIcon::Normal)
        return std::nullopt;
    return QColor(Qt::white);
}

class TintingIconEngine final : public QIconEngine {
public:
    explicit TintingIconEngine(std::string_view name) : m_name(name) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, picture(m_name, rect.size(), ratio, tintOf(mode, state)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture(m_name, size, 1.0, tintOf(mode, state));
    }

    QString iconName() override { return toQString(m_name); }
    QIconEngine* clone() const override { return new TintingIconEngine(m_name); }

private:
    std::string m_name;
};

} // namespace

bool hasPicture(std::string_view name)
{
    return !resourcePath(name).isEmpty();
}

QIcon icon(std::string_view name)
{
    return hasPicture(name) ? QIcon(new TintingIconEngine(name)) : QIcon();
}

QPixmap picture(std::string_view name, QSize size, qreal pixelRatio, std::optional<QColor> tint)
{
    const QString path = resourcePath(name);
    const QSize pixels = size * pixelRatio;
    if (path.isEmpty() || pixels.isEmpty())
        return {};

    // Holds all that changes the pixels, the tint with its alpha. The path is joined on after the
    // places are filled, so a percent sign in it cannot be taken for one.
    const QString key = QStringLiteral("%1x%2@%3/%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(pixelRatio)
                            .arg(tint ? tint->name(QColor::HexArgb) : QString()) +
                        path;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(path, pixels, tint);
        // Set before caching, so that hits carry it as well: 24 points at ratio 1.5 are 36 pixels
        // that still measure 24.
        pixmap.setDevicePixelRatio(pixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QSize pictureSize(std::string_view name)
{
    return hasPicture(name) ? QSvgRenderer(resourcePath(name)).viewBox().size() : QSize();
}

QCursor cursor(std::string_view name, QPoint hotSpot)
{
    if (!hasPicture(name))
        return Qt::ArrowCursor;
    return QCursor(picture(name, pictureSize(name), qApp->devicePixelRatio()), hotSpot.x(), hotSpot.y());
}

} // namespace Platform
