#pragma once

#include <QWidget>

// A ramp from black on the left to white on the right. Main thread.
class GradientView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
