#pragma once

#include <QLabel>

// One line of plain text that never widens its layout: a text that does not fit is shortened with an
// ellipsis and shown whole in a tooltip. Main thread.
class CustomTextFieldCell : public QLabel {
public:
    explicit CustomTextFieldCell(QWidget* parent = nullptr, Qt::TextElideMode elideMode = Qt::ElideMiddle);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText() const;

    Qt::TextElideMode m_elideMode;
};
