/*
 * Paints the crop in two passes, one below the picture and one above it. Both take their
 * rectangles from the canvas, turn them into widget coordinates and round them to whole pixels, so
 * that mask, frame and grid meet without gaps or blurred edges. The guide line alone is drawn
 * unrounded.
 */
#include "Views/PreviewPain/Crop/CropPainting.h"

#include "Platform/Gui/Theme.h"
#include "Views/PreviewPain/Area/WidgetSpace.h"

#include <QPainter>

namespace {

constexpr QColor withAlpha(int gray, double alpha)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): alpha lies in [0, 1], and std::lround is not constexpr.
    return QColor(gray, gray, gray, static_cast<int>(alpha * 255 + 0.5));
}

constexpr QColor kBackdrop = withAlpha(100, 0.3);
constexpr QColor kLightMask = withAlpha(0, 0.4);
constexpr QColor kDarkMask = withAlpha(0, 0.75);
constexpr QColor kFrameLine = Platform::Colors::gray(168);
constexpr QColor kDarkDash = withAlpha(30, 0.6);
constexpr QColor kFaintGuideLine = withAlpha(255, 0.6);
constexpr int kGridCells = 6;
constexpr double kHairline = 0.5;
constexpr double kDashLength = 5;

// Rounds the edges, not the size, so that rectangles with a common edge still share it. QRect
// counts its last pixel as inside, hence the one taken off: edges at 10.4 and 20.6 become pixels
// 10 to 20, a width of 11.
QRect snapped(const QRectF& rect)
{
    return {rect.topLeft().toPoint(), rect.bottomRight().toPoint() - QPoint(1, 1)};
}

// Dark and white dashes take turns, so that the grid shows on any picture.
void paintGrid(QPainter& painter, const QRect& frame)
{
    QList<QLineF> lines;
    for (int index = 1; index < kGridCells; ++index) {
        // The half puts the line on the middle of a pixel, where it stays sharp. In a frame 100
        // wide, the first line lies 16.5 from the left.
        const double x = frame.x() + std::floor(index * frame.width() / double{kGridCells}) + 0.5;
        const double y = frame.y() + std::floor(index * frame.height() / double{kGridCells}) + 0.5;
        lines << QLineF(x, frame.y(), x, frame.y() + frame.height())
              << QLineF(frame.x(), y, frame.x() + frame.width(), y);
    }

    // A pen measures its dashes in its own width, and never in less than a pixel; a thinner line is fainter.
    const double width = std::max(kHairline, 1 / painter.device()->devicePixelRatioF());
    // Makes up for the wider pen: at a pixel ratio of 1 the pen is 1 wide at half opacity, at 2 it
    // is 0.5 wide at full opacity.
    painter.setOpacity(kHairline / width);
    QPen pen(kDarkDash, width, Qt::SolidLine, Qt::FlatCap);
    pen.setDashPattern({kDashLength / width, kDashLength / width});
    painter.setPen(pen);
    painter.drawLines(lines);
    pen.setColor(Qt::white);
    // Starts the pattern at its gap, so the white dashes fall exactly where the first pass left
    // none.
    pen.setDashOffset(kDashLength / width);
    painter.setPen(pen);
    painter.drawLines(lines);
    painter.setOpacity(1);
}

} // namespace

void paintCropBackdrop(QPainter& painter, const PreviewCanvas& canvas)
{
    painter.fillRect(snapped(toWidget(canvas, canvas.placement().bounds())), kBackdrop);
}

void paintCropFrame(QPainter& painter, const PreviewCanvas& canvas, const CropLook& look)
{
    const QRect frame = snapped(toWidget(canvas, canvas.convertScreenScaleFrame()));
    const QRect bounds = snapped(toWidget(canvas, canvas.placement().bounds()));
    // The region splits into rectangles that don't overlap; otherwise the translucent mask would
    // be darker where two of them met.
    for (const QRect& outside : QRegion(bounds) - frame)
        painter.fillRect(outside, look.isMaskLight ? kLightMask : kDarkMask);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrameLine, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Half a pixel outwards, the line covers the pixels just outside the frame and hides nothing
    // of the selection.
    painter.drawRect(QRectF(frame).adjusted(-0.5, -0.5, 0.5, 0.5));
    if (look.showsGrid)
        paintGrid(painter, frame);

    if (look.guideLine) {
        painter.setPen(look.isGuideLineFaint ? QPen(kFaintGuideLine, kHairline) : QPen(Qt::white, 1));
        painter.drawLine(toWidget(canvas, look.guideLine->from), toWidget(canvas, look.guideLine->to));
    }
}
