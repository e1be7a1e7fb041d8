#pragma once

#include "Platform/Dispatch.h"

#include <QWidget>

class QLabel;
class ThumbnailNumbercategoryView;

class ThumbnailNumbercategoryViewDelegate {
public:
    virtual ~ThumbnailNumbercategoryViewDelegate() = default;
    // The pointer entered the counters: the delegate gives them their tooltip. Counting the files is too slow
    // to do at every change.
    virtual void delegateThumbnailNumbercategoryViewUpdateTooltip(ThumbnailNumbercategoryView& view) = 0;
};

// The number of selected files over the number of all, written like a fraction. Main thread, except for
// the two numbers' setters.
class ThumbnailNumbercategoryView : public QWidget {
public:
    ThumbnailNumbercategoryView(int width, QWidget* parent);

    void setSelectedNum(int count);
    void setTotalNum(int count);

    void setDelegate(ThumbnailNumbercategoryViewDelegate* delegate) { m_delegate = delegate; }

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    QLabel* makeLabel(const char* objectName, int y);
    void showTotal(int count);

    QLabel* m_lblSelectedNum;
    QWidget* m_separator;
    QLabel* m_lblTotalNum;
    ThumbnailNumbercategoryViewDelegate* m_delegate = nullptr;
    Platform::Lifetime m_lifetime;
};
