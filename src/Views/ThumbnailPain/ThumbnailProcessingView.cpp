/*
 * Shows load progress as a hand-painted spinner beside a percentage label and bar, which are child
 * widgets in a layout. An endless animation counts steps, each change asks for a repaint of the
 * spinner's rectangle, and paintEvent turns the step into an angle. Spinner and percentage are
 * switched separately, so the spinner can appear alone.
 */
#include "Views/ThumbnailPain/ThumbnailProcessingView.h"

#include "Common/CustomProgressIndicator.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Theme.h"
#include "Platform/Strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int kFontPixelSize = 11;
constexpr int kSpacing = 6;
constexpr QSize kBarSize(240, 6);
constexpr QSize kSpinnerSize(14, 14);
constexpr int kSpinnerSteps = 24;
constexpr int kTurnMilliseconds = 1000;
// In the painter's sixteenths of a degree.
constexpr int kFullTurn = 360 * 16;

} // namespace

ThumbnailProcessingView::ThumbnailProcessingView(int spinnerColumnWidth, QWidget* parent)
    : QWidget(parent),
      m_spinnerColumnWidth(spinnerColumnWidth),
      m_lblLoadProgress(new QLabel(this)),
      m_loadProgress(new CustomProgressIndicator(this)),
      m_spin(new QVariantAnimation(this))
{
    setObjectName("thumbnailProgressBaseView");
    // The band spans the pane's foot, so clicks must fall through to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    QFont smallFont = font();
    smallFont.setPixelSize(kFontPixelSize);
    m_lblLoadProgress->setObjectName("lblLoadProgress");
    m_lblLoadProgress->setFont(smallFont);
    UIUtility::setTextColor(m_lblLoadProgress, Platform::Colors::gray(160));
    m_loadProgress->setObjectName("loadProgress");
    m_loadProgress->setFixedSize(kBarSize);

    auto* layout = new QHBoxLayout(this);
    // The left margin keeps the layout clear of the spinner, which is painted and so unknown to
    // it.
    layout->setContentsMargins(spinnerColumnWidth + kSpacing, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_loadProgress);
    layout->addWidget(m_lblLoadProgress);
    layout->addStretch();
    setPercentage(0);
    setPercentageHidden(true);

    // Whole numbers as end values make the value change in 24 steps a second, not on every tick.
    // Step 24 is the same angle as step 0, so the loop has no jump.
    m_spin->setStartValue(0);
    m_spin->setEndValue(kSpinnerSteps);
    m_spin->setDuration(kTurnMilliseconds);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this] { update(spinnerRect()); });
}

bool ThumbnailProcessingView::isSpinning() const
{
    return m_spin->state() == QAbstractAnimation::Running;
}

void ThumbnailProcessingView::setSpinning(bool isSpinning)
{
    if (isSpinning)
        m_spin->start();
    else
        m_spin->stop();
    // After a stop no more value changes arrive, so this last repaint is what removes the arc.
    update(spinnerRect());
}

void ThumbnailProcessingView::setPercentage(int percentage)
{
    m_lblLoadProgress->setText(QString::fromStdString(Platform::formatString("%d%%", {percentage})));
    m_loadProgress->setDoubleValue(percentage);
}

void ThumbnailProcessingView::setPercentageHidden(bool hidden)
{
    m_lblLoadProgress->setHidden(hidden);
    m_loadProgress->setHidden(hidden);
}

QRect ThumbnailProcessingView::spinnerRect() const
{
    return {QPoint((m_spinnerColumnWidth - kSpinnerSize.width()) / 2, 0), kSpinnerSize};
}

void ThumbnailProcessingView::paintEvent(QPaintEvent*)
{
    if (!isSpinning())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Platform::Colors::kAccent, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts positive angles anticlockwise, so the minus sign turns the arc clockwise. Step 6
    // gives -6 * 5760 / 24 = -1440, a quarter turn.
    const int start = -m_spin->currentValue().toInt() * kFullTurn / kSpinnerSteps;
    // The rectangle shrinks by 1 on each side so that the 1.5-wide pen stays inside the area that
    // update() repaints. The arc spans 4320 sixteenths, or 270 degrees.
    painter.drawArc(spinnerRect().adjusted(1, 1, -1, -1), start, kFullTurn * 3 / 4);
}
