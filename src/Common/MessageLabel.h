#pragma once

#include <QLabel>

// Plain text that takes the width it is given and wraps, inside a word too, since a file name can be longer
// than a line. It takes no room while it is empty. Main thread.
class MessageLabel : public QLabel {
public:
    explicit MessageLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
