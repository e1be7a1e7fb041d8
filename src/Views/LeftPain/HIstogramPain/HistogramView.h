#pragma once

#include "Views/LeftPain/HIstogramPain/QLNCtrlHistogram.h"

#include <QWidget>

#include <optional>

// Draws a histogram, and a marker at each value of the pixel under the pointer. Main thread.
class HistogramView final : public QWidget {
public:
    // Which histogram is filled, under the lines of the three colours.
    enum class DispMode { Luminance = 0, AllColors = 1 };
    using Counts = QLNCtrlHistogram::PerChannel<QLNCtrlHistogram::Levels>;
    using PixelValues = QLNCtrlHistogram::PerChannel<std::uint64_t>;

    explicit HistogramView(QWidget* parent = nullptr);

    void setHistogramDispMode(DispMode mode);
    // Null leaves only the background.
    void setHistogramData(const QLNCtrlHistogram* histogram, QSize targetSize);
    void setHistogramIndexVal(const std::optional<PixelValues>& values);

    const std::optional<Counts>& histogramData() const { return m_histogram; }
    QSize imageSize() const { return m_imageSize; }
    // The values that the markers show; none without markers.
    const std::optional<PixelValues>& histogramIndexVal() const { return m_IndexData; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPolygonF curve(std::size_t channel) const;

    // The width of one level.
    double m_memoryWidth = 0;
    QSize m_imageSize;
    DispMode m_histogramDispMode = DispMode::Luminance;
    std::optional<Counts> m_histogram;
    std::optional<PixelValues> m_IndexData;
};
