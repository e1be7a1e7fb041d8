/*
 * Paints an image's counts as a filled area with three coloured lines over it, then thin vertical
 * markers for one pixel's values. The setters only store their input and ask for a repaint;
 * paintEvent does the drawing and calls curve to turn a channel's counts into points. New counts
 * leave the markers in place until setHistogramIndexVal changes them.
 */
#include "Views/LeftPain/HIstogramPain/HistogramView.h"

#include "Platform/Gui/Theme.h"

#include <QPainter>

namespace {

using Histogram = QLNCtrlHistogram;

constexpr double kSideMargin = 1;
constexpr double kLineWidth = 0.5;
// A level reaches the top when it holds one in this many of the counted values.
constexpr double kFullHeightShare = 68;

constexpr QColor kBackground = Platform::Colors::gray(128);
constexpr std::pair<Histogram::Channel, QColor> kLines[] = {
    {Histogram::kRed, QColor(255, 0, 0)},
    {Histogram::kGreen, QColor(0, 255, 0)},
    {Histogram::kBlue, QColor(0, 0, 255)},
};
constexpr std::pair<Histogram::Channel, QColor> kMarkers[] = {
    {Histogram::kLuminance, Platform::Colors::gray(224)},
    {Histogram::kRed, QColor(224, 0, 0)},
    {Histogram::kGreen, QColor(0, 224, 0)},
    {Histogram::kBlue, QColor(0, 0, 224)},
};

} // namespace

HistogramView::HistogramView(QWidget* parent) : QWidget(parent)
{
    setObjectName("histogramView");
    setFixedWidth(static_cast<int>(Histogram::kLevelCount + 2 * kSideMargin));
}

void HistogramView::setHistogramDispMode(DispMode mode)
{
    m_histogramDispMode = mode;
    update();
}

void HistogramView::setHistogramData(const QLNCtrlHistogram* histogram, QSize targetSize)
{
    // The counts are copied, so the caller's histogram may change or go away before the next
    // paint.
    m_histogram = histogram ? std::optional(histogram->counts) : std::nullopt;
    m_imageSize = targetSize;
    update();
}

void HistogramView::setHistogramIndexVal(const std::optional<PixelValues>& values)
{
    m_IndexData = values;
    update();
}

// Needs m_histogram, a non-empty m_imageSize and m_memoryWidth, which paintEvent makes sure of
// first.
QPolygonF HistogramView::curve(std::size_t channel) const
{
    const double valuesPerPixel = m_histogramDispMode == DispMode::AllColors ? 3 : 1;
    // An image of 680 by 100 has 68000 luminance values, so the scale is 1000: a level counted 500
    // times reaches half the height, and one counted 1000 times or more is cut to one pixel below
    // the top.
    const double scale = valuesPerPixel * m_imageSize.width() * m_imageSize.height() / kFullHeightShare;
    QPolygonF points;
    for (std::size_t level = 0; level < Histogram::kLevelCount; ++level) {
        const double y = static_cast<double>((*m_histogram)[channel][level]) * height() / scale;
        points.append(
            {kSideMargin + static_cast<double>(level) * m_memoryWidth, y < height() ? y : height() - 1});
    }
    return points;
}

void HistogramView::paintEvent(QPaintEvent*)
{
    // Worked out once, which is enough because the width is fixed: 258 pixels less two margins of
    // 1 leave 1 pixel a level.
    if (m_memoryWidth == 0)
        m_memoryWidth = (width() - 2 * kSideMargin) / Histogram::kLevelCount;

    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!m_histogram || m_imageSize.isEmpty())
        return;

    // Counts grow upwards.
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.setRenderHint(QPainter::Antialiasing);

    QPolygonF area =
        curve(m_histogramDispMode == DispMode::AllColors ? Histogram::kAllColors : Histogram::kLuminance);
    // The two base points close the area along the bottom; without them its edge would run
    // straight from the last level's count to the first's.
    area.prepend({m_memoryWidth, 0});
    area.append({kSideMargin + Histogram::kLevelCount * m_memoryWidth, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(area);

    for (const auto& [channel, color] : kLines) {
        painter.setPen(QPen(color, kLineWidth));
        painter.drawPolyline(curve(channel));
    }

    if (!m_IndexData)
        return;
    // The pixel's kAllColors value gets no marker: it is a sum of three levels and can reach 765,
    // far beyond the 256 drawn.
    for (const auto& [channel, color] : kMarkers) {
        const double x = static_cast<double>((*m_IndexData)[channel]) * m_memoryWidth;
        painter.setPen(QPen(color, kLineWidth));
        painter.drawLine(QLineF(x, 0, x, height()));
    }
}
