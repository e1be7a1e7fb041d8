#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;

// A cell's six rating buttons: one for no stars, then the five stars. Main thread.
class RatingButtons : public QWidget {
public:
    // `onClick` gets the number of the button. Showing the new rating is up to it.
    RatingButtons(std::function<void(int)> onClick, QWidget* parent);

    // -1 is a file that cannot be rated: it shows no stars and takes none.
    std::int64_t rating() const { return m_rating; }
    void setRating(std::int64_t rating);
    // The stars of a selected cell are brighter.
    void setSelected(bool isSelected);

    QAbstractButton* button(int stars) const { return m_buttons.at(stars); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Star;

    std::vector<QAbstractButton*> m_buttons;
    std::int64_t m_rating = 0;
    bool m_isSelected = false;
};
