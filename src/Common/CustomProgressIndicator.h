#pragma once

#include <QWidget>

// A flat, rounded progress bar from 0 to its maximum. Main thread.
class CustomProgressIndicator : public QWidget {
public:
    explicit CustomProgressIndicator(QWidget* parent = nullptr);

    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    // 100 until it is set.
    double maxValue() const { return m_maximum; }
    void setMaxValue(double maximum);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0.0;
    double m_maximum = 100.0;
};
