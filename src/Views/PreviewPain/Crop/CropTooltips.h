#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

// A small window that floats beside the pointer and takes neither the focus nor a click. hide() closes it.
class PointerTooltip : public QWidget {
protected:
    PointerTooltip(QWidget* parent, int distance);

    // Adds a labelled row and returns the field for its value.
    QLabel* addRow(const char* labelKey, const char* fieldName);
    void addHelp(const char* key);
    void showBesidePointer();

private:
    void paintEvent(QPaintEvent* event) override;

    QGridLayout* m_rows;
    int m_distance;
};

// Shows the size and the angle of the crop.
class CropAreaInfo : public PointerTooltip {
public:
    explicit CropAreaInfo(QWidget* parent);

    // Fills the window, moves it to the pointer and shows it.
    void showCrop(QSizeF pixels, double angle);

private:
    QLabel* m_txtWidth;
    QLabel* m_txtHeight;
    QLabel* m_txtAngle;
};

// Shows the angle of a straightening line.
class QLNAngleTooltipWnd : public PointerTooltip {
public:
    explicit QLNAngleTooltipWnd(QWidget* parent);

    // Fills the window, moves it to the pointer and shows it.
    void showAngle(double angle);

private:
    QLabel* m_txtAngle;
};
