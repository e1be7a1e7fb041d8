#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QAbstractButton;

// The dot and the five stars on their backdrop. The pointer and its clicks stop here, short of the picture.
class RatingBackgroundView : public QWidget {
public:
    RatingBackgroundView(QWidget* parent, std::function<void(std::int64_t rating)> didClickStar);

    void setRating(std::int64_t rating);

private:
    void paintEvent(QPaintEvent* event) override;

    // By the rating that each stands for.
    std::array<QAbstractButton*, 6> m_stars{};
    std::int64_t m_rating = 0;
};
