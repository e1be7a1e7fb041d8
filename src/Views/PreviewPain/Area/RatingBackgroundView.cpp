/*
 * Lines up six buttons whose index is the rating they stand for. A click only reports a rating;
 * the stars change when setRating is called, and the value it stores decides what a click on the
 * first star means.
 */
#include "Views/PreviewPain/Area/RatingBackgroundView.h"

#include "Common/IconButton.h"
#include "Platform/Gui/Pictures.h"
#include "Views/PreviewPain/Area/OverlayWidgets.h"

#include <QHBoxLayout>

namespace {

constexpr QSize kStarSize(16, 16);
constexpr QSize kButtonSize(20, 22);

} // namespace

RatingBackgroundView::RatingBackgroundView(QWidget* parent, std::function<void(std::int64_t)> didClickStar)
    : QWidget(parent)
{
    setObjectName("viewRatingBG");
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_NoMousePropagation);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 6, 2);
    row->setSpacing(0);
    for (int rating = 0; rating < std::ssize(m_stars); ++rating) {
        auto* star = new IconButton(rating == 0 ? "STAR_DOT_P" : "STAR_OFF_P",
                                    "MENU_RATING_RATE" + std::to_string(rating), this);
        star->setObjectName(QStringLiteral("btnRatingStar%1").arg(rating));
        star->setIconSize(kStarSize);
        star->setFixedSize(kButtonSize);
        // A click on a lone lit star puts it out.
        connect(star, &IconButton::clicked, this,
                [this, didClickStar, rating] { didClickStar(rating == 1 && m_rating == 1 ? 0 : rating); });
        row->addWidget(star);
        m_stars[rating] = star;
    }
    // Six buttons of 20 and the margins make 130 by 26. PreviewOverlays::layOut relies on this
    // size and does not set it.
    adjustSize();
}

void RatingBackgroundView::setRating(std::int64_t rating)
{
    m_rating = rating;
    // The dot at 0 keeps its icon. A rating of 3 lights stars 1 to 3, and 0 lights none.
    for (int star = 1; star < std::ssize(m_stars); ++star)
        m_stars[star]->setIcon(Platform::icon(star <= rating ? "STAR_ON_P" : "STAR_OFF_P"));
}

void RatingBackgroundView::paintEvent(QPaintEvent*)
{
    paintOverlayBackdrop(*this);
}
