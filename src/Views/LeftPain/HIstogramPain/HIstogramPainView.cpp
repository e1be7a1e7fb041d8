/*
 * Shows an image's histogram and, below it, the values of the pixel under the pointer. Images go
 * to the analyzer, which answers on the main thread, and showAnalysis() passes the result to the
 * histogram view. Pointer positions go to showPixel(), which also tells the analyzer whether a
 * bitmap is needed. The two paths meet in m_bitmap and m_waitingPosition: a position that comes
 * before its bitmap is kept and read once the bitmap arrives.
 */
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/HIstogramPain/HistogramAnalyzer.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// This array and the two name arrays below share one index with m_captions, m_values and the
// histogram's values, so their order must change together.
constexpr const char* kCaptionKeys[] = {"HISTOGRAM_LUMINANCE", "HISTOGRAM_RED", "HISTOGRAM_GREEN",
                                        "HISTOGRAM_BLUE"};
constexpr const char* kCaptionNames[] = {"txtL", "txtR", "txtG", "txtB"};
constexpr const char* kValueNames[] = {"lblLumiance", "lblRed", "lblGreen", "lblBlue"};

constexpr QMargins kMargins(0, 6, 0, 3);
constexpr int kSpacing = 4;
constexpr qreal kFontScale = 0.9;

// As wide as its longest text even while hidden, so that the captions stay where they are.
QLabel* makeValueLabel(const QFont& font)
{
    auto* label = new QLabel;
    label->setFixedWidth(QFontMetrics(font).horizontalAdvance("0000"));
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

} // namespace

HIstogramPainView::HIstogramPainView(QWidget* parent)
    : QWidget(parent),
      m_histogramView(new HistogramView),
      m_ctrlHistogram(std::make_unique<QLNCtrlHistogram>()),
      m_analyzer(std::make_unique<HistogramAnalyzer>(HistogramAnalyzer::Listener{
          .didStart =
              [this] {
                  // The old bitmap and position belong to the previous image. Without this, a
                  // pointer that moves during the analysis could read the wrong picture.
                  m_bitmap.reset();
                  m_waitingPosition.reset();
                  hidePixel();
              },
          .didFinish = [this](const HistogramAnalysis& analysis) { showAnalysis(analysis); },
      }))
{
    QFont smallFont = font();
    // A font of 10 points becomes 9. This comes before the value labels are made, because their
    // fixed width is measured with the smaller font.
    smallFont.setPointSizeF(smallFont.pointSizeF() * kFontScale);
    setFont(smallFont);
    m_histogramView->setAccessibleName(Platform::text("histogramPainHeader"));

    auto* readout = new QHBoxLayout;
    for (std::size_t channel = 0; channel < kValueCount; ++channel) {
        m_captions[channel] = new QLabel(Platform::text(kCaptionKeys[channel]));
        m_captions[channel]->setObjectName(kCaptionNames[channel]);
        m_values[channel] = makeValueLabel(smallFont);
        m_values[channel]->setObjectName(kValueNames[channel]);
        // Stretch goes between the channels but not before the first, which spreads the four pairs
        // over the width of the histogram.
        if (channel > 0)
            readout->addStretch();
        readout->addWidget(m_captions[channel]);
        readout->addWidget(m_values[channel]);
    }

    auto* column = new QVBoxLayout;
    column->addWidget(m_histogramView, 1);
    column->addLayout(readout);

    auto* centered = new QHBoxLayout(this);
    centered->setContentsMargins(kMargins);
    centered->setSpacing(kSpacing);
    // The column has no stretch of its own, so spare width is shared equally by the two sides and
    // the column stays centred.
    centered->addStretch(1);
    centered->addLayout(column);
    centered->addStretch(1);

    UIUtility::setTextColor(this, Qt::white);
    initializeProperty();
}

HIstogramPainView::~HIstogramPainView() = default;

void HIstogramPainView::initializeProperty()
{
    Platform::forwardToMain(m_lifetime.guard([this] {
        PreferenceController preferences;
        preferences.LoadConfig();
        // Mode 0 shows luminance alone and any other value shows all colours. In the second case
        // the first caption changes its text, while its value label stays the luminance one.
        const bool showsLuminance = preferences.m_preferenceConfig->HistogramViewMode == 0;

        using DispMode = HistogramView::DispMode;
        m_histogramView->setHistogramDispMode(showsLuminance ? DispMode::Luminance : DispMode::AllColors);
        m_captions[QLNCtrlHistogram::kLuminance]->setText(
            Platform::text(showsLuminance ? "HISTOGRAM_LUMINANCE" : "HISTOGRAM_LEVEL"));
        setValuesVisible(false);
        // Tested when the task runs and not when it was forwarded, so a delegate set in between is
        // still asked.
        if (m_delegate)
            m_delegate->delegateHistogramPainViewSetHistogramImageInfo();
    }));
}

void HIstogramPainView::setHistogramImageInfo(QLNImageInfo* image)
{
    TRACE_SCOPE();
    // While suspended, null takes the image's place and the image is not remembered. Ending the
    // suspension does not bring it back: it has to be sent again.
    m_analyzer->startAnalyzeData(Ref<QLNImageInfo>(m_isSuspended ? nullptr : image));
}

void HIstogramPainView::setSuspended(bool isSuspended)
{
    // Set before the analyzer is emptied, so that a call that reads the flag afterwards cannot
    // bring an image back.
    m_isSuspended = isSuspended;
    if (isSuspended)
        m_analyzer->startAnalyzeData(nullptr);
}

void HIstogramPainView::setCursorPosition(QPointF position)
{
    Platform::forwardToMain(m_lifetime.guard([this, position] { showPixel(position); }));
}

void HIstogramPainView::setPointerLeft()
{
    Platform::forwardToMain(m_lifetime.guard([this] { m_analyzer->setBitmapWanted(false); }));
}

void HIstogramPainView::showAnalysis(const HistogramAnalysis& analysis)
{
    m_bitmap = analysis.bitmap;
    // An empty size stands for no image and for one that could not be decoded. Either way the
    // markers and values go too, since there is no pixel to read.
    if (analysis.uprightSize.isEmpty()) {
        m_histogramView->setHistogramData(nullptr, {});
        hidePixel();
        return;
    }
    *m_ctrlHistogram = analysis.histogram;
    // The view gets a pointer to the pane's own copy, which is filled first, because the analysis
    // is only lent for this call.
    m_histogramView->setHistogramData(m_ctrlHistogram.get(), analysis.uprightSize);
    // When the pointer is what made the bitmap wanted, the analysis arrives a second time with it.
    // The values then appear without another move of the pointer.
    if (m_waitingPosition && !m_bitmap.expired())
        showPixel(*m_waitingPosition);
}

void HIstogramPainView::showPixel(QPointF position)
{
    // Between two images there is nothing to read: values of the one before would be wrong for this one.
    const bool isOver = position.x() >= 0 && position.y() >= 0;
    // Also when this image's bitmap is there: the next images keep theirs while the pointer stays.
    m_analyzer->setBitmapWanted(isOver);
    // The lock keeps the bitmap alive until this call ends, even if the analyzer lets go of it on
    // its queue meanwhile.
    const std::shared_ptr<const HistogramBitmap> bitmap = m_bitmap.lock();
    m_waitingPosition.reset();
    // A position outside, such as (-1, 5), only hides the values. One inside without a bitmap is
    // also stored, for showAnalysis() to try again.
    if (!isOver || !bitmap) {
        if (isOver)
            m_waitingPosition = position;
        hidePixel();
        return;
    }

    // The position refers to the upright image but the pixels are in stored order, so it is
    // translated before the read. Labels and markers then both use the values that the read leaves
    // in m_ctrlHistogram.
    const QPoint pixel = bitmap->pixelAt(position);
    m_ctrlHistogram->GetPixelValue(bitmap->pixels(), pixel.x(), pixel.y());
    for (std::size_t channel = 0; channel < kValueCount; ++channel)
        m_values[channel]->setText(QString::number(m_ctrlHistogram->values[channel]));
    setValuesVisible(true);
    m_histogramView->setHistogramIndexVal(m_ctrlHistogram->values);
}

void HIstogramPainView::hidePixel()
{
    m_histogramView->setHistogramIndexVal(std::nullopt);
    setValuesVisible(false);
}

void HIstogramPainView::setValuesVisible(bool isVisible)
{
    for (QLabel* value : m_values)
        value->setVisible(isVisible);
}
