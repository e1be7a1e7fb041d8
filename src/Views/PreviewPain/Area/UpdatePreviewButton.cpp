/*
 * A push button that draws itself from three pictures, two ends and a stretched middle, with its
 * caption centred on top. Its size is set once in the constructor from the caption, and a callback
 * tells the owner whenever the button is shown or hidden.
 */
#include "Views/PreviewPain/Area/UpdatePreviewButton.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kHeight = 36;
constexpr int kFontSize = 16;
constexpr int kPadding = 60;

} // namespace

UpdatePreviewButton::UpdatePreviewButton(QWidget* parent, std::function<void()> didShowOrHide)
    : QAbstractButton(parent), m_didShowOrHide(std::move(didShowOrHide))
{
    setObjectName("btnUpdatePreview");
    setText(Platform::text("UPDATE_PREVIEW_IMAGE_BUTTON_CAPTION"));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoMousePropagation);

    QFont caption = font();
    caption.setPixelSize(kFontSize);
    setFont(caption);
    // Rounded up so that the caption is not cut: a caption 100.2 wide gives 160.2 with the
    // padding, and so a width of 161.
    resize(static_cast<int>(std::ceil(QFontMetricsF(caption).horizontalAdvance(text()) + kPadding)), kHeight);
}

bool UpdatePreviewButton::event(QEvent* event)
{
    // The callback runs before the base class handles the event. It is called unchecked, so an
    // empty one would throw.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        m_didShowOrHide();
    return QAbstractButton::event(event);
}

void UpdatePreviewButton::paintEvent(QPaintEvent*)
{
    const std::string prefix = isDown() ? "APPLY_D_" : "APPLY_N_";
    const auto part = [&](const char* suffix) {
        const QSize natural = Platform::pictureSize(prefix + suffix);
        // Scales to the button's height and keeps the proportions: a picture of 20 by 72 becomes
        // 10 by 36.
        return Platform::picture(prefix + suffix, natural * height() / natural.height(), devicePixelRatioF());
    };
    const QPixmap left = part("L");
    const QPixmap right = part("R");
    const int middleStart = left.deviceIndependentSize().toSize().width();
    const int middleEnd = width() - right.deviceIndependentSize().toSize().width() - 1;

    QPainter painter(this);
    painter.drawPixmap(0, 0, left);
    if (middleEnd > middleStart)
        painter.drawPixmap(middleStart, 0, middleEnd - middleStart, height(), part("M"));
    painter.drawPixmap(middleEnd, 0, right);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
