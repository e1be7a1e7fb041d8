/*
 * Shows a second set of the sort and filter buttons in a pop-up window. Showing it makes the
 * delegate bring the buttons up to date, and hiding it, by whatever route, tells the delegate that
 * it is gone. The closing code therefore only needs to call hide().
 */
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Theme.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolButtons.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 5;
constexpr qreal kCornerRadius = 5.0;

} // namespace

ThumbnailToolDocView::ThumbnailToolDocView(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_buttons(new ThumbnailToolButtons("toolDoc", this))
{
    setObjectName("toolDocView");
    // Lets the corners outside the rounded rectangle of paintEvent show what lies behind.
    setAttribute(Qt::WA_TranslucentBackground);
    m_buttons->move(kMargin, kMargin);
    // Buttons of 34 by 160 with a margin of 5 on each side give a dock of 44 by 170.
    setFixedSize(m_buttons->size() + QSize(2 * kMargin, 2 * kMargin));
}

void ThumbnailToolDocView::showBeside(const QWidget* button)
{
    // Sets the dock 5 to the right of the button, centred on its height. For a button 32 high and
    // a dock 170 high, the top lies at (32 - 170) / 2 = -69 relative to the button.
    move(button->mapToGlobal(QPoint(button->width() + kMargin, (button->height() - height()) / 2)));
    // The correction for the screen's edges comes before show(), so the dock doesn't appear in one
    // place and then jump.
    move(UIUtility::checkOverhangScreen(this, button->screen()));
    show();
}

QAbstractButton* ThumbnailToolDocView::toolDocSortButton() const
{
    return m_buttons->sortButton;
}

QAbstractButton* ThumbnailToolDocView::toolDocTargetOnlySupportButton() const
{
    return m_buttons->targetOnlySupportButton;
}

QAbstractButton* ThumbnailToolDocView::toolDocTargetOnlyKDWButton() const
{
    return m_buttons->targetOnlyKDWButton;
}

QAbstractButton* ThumbnailToolDocView::toolDocKDWLinkButton() const
{
    return m_buttons->kdwLinkButton;
}

QAbstractButton* ThumbnailToolDocView::toolDocTargetRatingButton() const
{
    return m_buttons->targetRatingButton;
}

void ThumbnailToolDocView::showEvent(QShowEvent*)
{
    if (m_delegate)
        m_delegate->delegateThumbnailToolDocViewUpdateButtonState();
}

void ThumbnailToolDocView::hideEvent(QHideEvent*)
{
    if (m_delegate)
        m_delegate->delegateThumbnailToolDocViewDidDisappear();
}

void ThumbnailToolDocView::mousePressEvent(QMouseEvent* event)
{
    // A pop-up also receives presses outside its own area, so the position decides. A press on the
    // margin between the buttons and the edge leaves the dock open.
    if (rect().contains(event->position().toPoint()))
        return;
    // Qt clears this before every press, so it cannot be set once and for all.
    setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

void ThumbnailToolDocView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
}

void ThumbnailToolDocView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Platform::Colors::gray(90));
    painter.setBrush(Qt::black);
    // Moving each side in by half a unit keeps the whole outline, which is one wide, inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}
