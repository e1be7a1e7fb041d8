#pragma once

#include "Platform/Dispatch.h"

#include <QWidget>

class QLabel;

// The number of selected files over the number of all, written like a fraction. Main thread, except for
// the two numbers' setters.
class ThumbnailNumbercategoryView : public QWidget {
public:
    ThumbnailNumbercategoryView(int width, QWidget* parent);

    void setSelectedNum(int count);
    void setTotalNum(int count);

    // Asked when the pointer enters: counting the files is too slow to do at every change.
    void setToolTipSource(std::function<QString()> source) { m_toolTipSource = std::move(source); }

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    QLabel* makeLabel(const char* objectName, int y);
    void showTotal(int count);

    QLabel* m_lblSelectedNum;
    QWidget* m_separator;
    QLabel* m_lblTotalNum;
    std::function<QString()> m_toolTipSource;
    Platform::Lifetime m_lifetime;
};
