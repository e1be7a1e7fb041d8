/*
 * Shows a rating as a row of buttons and passes clicks on without changing the rating itself. The
 * row keeps the rating and the selected state, and each button reads them back through m_row when
 * it paints, so a change needs only an update of the row. The buttons are stored by number, so
 * index 0 is the one for no stars.
 */
#include "Views/ThumbnailPain/Cell/RatingButtons.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

constexpr QSize kStarSize(13, 13);

// Two of these names end in a full-width letter.
constexpr std::string_view kStarOn = "STAR_ON_Ｎ";
constexpr std::string_view kStarOff = "STAR_OFF_N";
constexpr std::string_view kNoStars = "STAR_DOT_Ｎ";

} // namespace

class RatingButtons::Star final : public QAbstractButton {
public:
    // The row is also the parent widget and deletes its buttons, so the reference to it stays
    // valid for as long as a button can paint.
    Star(RatingButtons* row, int stars) : QAbstractButton(row), m_row(*row), m_stars(stars)
    {
        setObjectName(QStringLiteral("btnRatingStar%1").arg(stars));
        setFocusPolicy(Qt::NoFocus);
        setToolTip(Platform::text("MENU_RATING_RATE" + std::to_string(stars)));
        setAccessibleName(toolTip());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With a rating of 3, buttons 1 to 3 are on and 4 and 5 are off. Button 0 is never on, and
        // a rating above the maximum lights no star.
        const bool isOn =
            m_stars > 0 && m_stars <= m_row.m_rating && m_row.m_rating <= ThumbnailRecords::kMaxRating;
        const std::string_view starName = isOn ? kStarOn : kStarOff;
        const int onLevel = m_row.m_isSelected ? 255 : 200;
        const int offLevel = m_row.m_isSelected ? 170 : 100;

        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        painter.drawPixmap((width() - kStarSize.width()) / 2, (height() - kStarSize.height()) / 2,
                           Platform::picture(m_stars == 0 ? kNoStars : starName, kStarSize,
                                             devicePixelRatioF(),
                                             Platform::Colors::gray(isOn ? onLevel : offLevel)));
    }

private:
    const RatingButtons& m_row;
    int m_stars;
};

RatingButtons::RatingButtons(std::function<void(int)> onClick, QWidget* parent) : QWidget(parent)
{
    for (int stars = 0; stars <= ThumbnailRecords::kMaxRating; ++stars) {
        m_buttons.push_back(new Star(this, stars));
        // Each connection holds its own copy of onClick, so the function passed in need not
        // outlive the constructor.
        connect(m_buttons.back(), &QAbstractButton::clicked, this, [onClick, stars] { onClick(stars); });
    }
}

void RatingButtons::setRating(std::int64_t rating)
{
    // The initial rating of 0 agrees with the newly made buttons, which are enabled, so skipping
    // an unchanged value is right from the first call.
    if (std::exchange(m_rating, rating) == rating)
        return;
    for (int stars = 1; stars <= ThumbnailRecords::kMaxRating; ++stars)
        m_buttons[stars]->setEnabled(rating != ThumbnailRecords::kUnrated);
    update();
}

void RatingButtons::setSelected(bool isSelected)
{
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        update();
}

void RatingButtons::resizeEvent(QResizeEvent*)
{
    // The division rounds down: widths of 84 and 86 both give buttons of 14, and the second leaves
    // two pixels free on the right.
    const int buttonWidth = width() / static_cast<int>(m_buttons.size());
    int x = 0;
    for (QAbstractButton* button : m_buttons) {
        button->setGeometry(x, 0, buttonWidth, height());
        x += buttonWidth;
    }
}
