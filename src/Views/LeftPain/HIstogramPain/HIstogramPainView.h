#pragma once

#include "Platform/Dispatch.h"

#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class HistogramAnalyzer;
class HistogramBitmap;
class HistogramView;
class QLabel;
class QLNImageInfo;
struct HistogramAnalysis;
struct QLNCtrlHistogram;

class HistogramPainViewDelegate {
public:
    virtual ~HistogramPainViewDelegate() = default;

    // Asks for the active image to be sent with setHistogramImageInfo().
    virtual void delegateHistogramPainViewSetHistogramImageInfo() = 0;
};

// The histogram of the active image, and the values of the pixel under the pointer. It lives on the main
// thread, but the three calls that drive it may come from any.
class HIstogramPainView final : public QWidget {
public:
    explicit HIstogramPainView(QWidget* parent = nullptr);
    ~HIstogramPainView() override;

    void setDelegate(HistogramPainViewDelegate* delegate) { m_delegate = delegate; }
    HistogramView* histogramView() const { return m_histogramView; }

    // Reads the display mode from the saved configuration and asks the delegate for the image.
    void initializeProperty();
    // Takes a reference of its own. Null empties the histogram.
    void setHistogramImageInfo(QLNImageInfo* image);
    // In pixels of the upright image, with y counted from the bottom. A negative coordinate means that
    // the pointer is outside the image.
    void setCursorPosition(QPointF position);
    // The pointer has left the preview, perhaps straight from the image. The values stay as they were read,
    // but the images that follow keep no full-size bitmap for them until the pointer is over one again.
    void setPointerLeft();

    // While its section is closed the pane decodes nothing.
    void setSuspended(bool isSuspended);

private:
    static constexpr std::size_t kValueCount = 4;

    void showAnalysis(const HistogramAnalysis& analysis);
    void showPixel(QPointF position);
    // Takes the values and the markers away.
    void hidePixel();
    void setValuesVisible(bool isVisible);

    HistogramView* m_histogramView;
    // Luminance, red, green and blue.
    std::array<QLabel*, kValueCount> m_captions{};
    std::array<QLabel*, kValueCount> m_values{};
    HistogramPainViewDelegate* m_delegate = nullptr;

    std::unique_ptr<QLNCtrlHistogram> m_ctrlHistogram;
    // The analyzer's; locked for each look only.
    std::weak_ptr<const HistogramBitmap> m_bitmap;
    // Where the pointer was over this image while the bitmap was not there yet.
    std::optional<QPointF> m_waitingPosition;
    std::unique_ptr<HistogramAnalyzer> m_analyzer;
    std::atomic<bool> m_isSuspended = false;
    Platform::Lifetime m_lifetime;
};
