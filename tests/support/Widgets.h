#pragma once

#include "support/Waiting.h"

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace Testing {

// The object of that name below `root`. Throws, and so fails the test, when there is none.
template <class T = QWidget>
T& child(const QObject& root, const QString& name)
{
    for (QObject* object : root.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<T*>(object))
            return *found;
    }
    throw std::runtime_error("no child named " + name.toStdString());
}

// A window of that class that is on the screen, or null.
template <class T>
T* visibleWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<T*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// For a window that is not modal. Throws when none appears.
template <class T>
T& waitForWindow()
{
    if (!waitUntil([] { return visibleWindow<T>() != nullptr; }))
        throw std::runtime_error("the window did not appear");
    return *visibleWindow<T>();
}

// Answers a modal window from inside its loop. Make it before the call that blocks:
//     WhenShown<QLNAlertWindowController> answer([](auto& alert) { alert.btnOKConfirm()->click(); });
//     pane.deleteProfile();
//     EXPECT_EQ(answer.count(), 1);
// It acts on at most `times` showings, each of which the action should end, and only while it lives.
template <class T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T&)> action, int times = 1)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, action = std::move(action), times] {
            T* window = visibleWindow<T>();
            if (!window)
                return;
            if (++m_count == times)
                m_timer.stop();
            action(*window);
        });
        m_timer.start(1);
    }

    int count() const { return m_count; }

private:
    QTimer m_timer;
    int m_count = 0;
};

// Drags the handle of a horizontal slider from its middle to either end of the groove, a pixel at a time, and
// returns the largest change of the slider's value between two pixels, or -1 when the drag did not reach
// both ends of its range. The range must be even about 0, so that the handle starts in the middle.
inline int largestStepOfADrag(QSlider& slider)
{
    int largest = 0;
    bool reachesBothEnds = true;
    for (const int direction : {1, -1}) {
        slider.setValue(0);
        QPoint pointer = slider.rect().center();
        QTest::mousePress(&slider, Qt::LeftButton, {}, pointer);
        for (int before = slider.value(); slider.rect().contains(pointer); before = slider.value()) {
            pointer.rx() += direction;
            QTest::mouseMove(&slider, pointer);
            largest = std::max(largest, std::abs(slider.value() - before));
        }
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, pointer);
        reachesBothEnds =
            reachesBothEnds && slider.value() == (direction > 0 ? slider.maximum() : slider.minimum());
    }
    return reachesBothEnds ? largest : -1;
}

// Takes the handle of a horizontal slider where it stands and drags it a pixel at a time in that direction
// (1 or -1), until its value has changed that many times or the pointer leaves the slider; then lets go.
inline void dragHandle(QSlider& slider, int direction, int changes)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    QPoint pointer =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, pointer);
    for (int before = slider.value(); changes > 0 && slider.rect().contains(pointer);) {
        pointer.rx() += direction;
        QTest::mouseMove(&slider, pointer);
        if (slider.value() != before) {
            before = slider.value();
            --changes;
        }
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, pointer);
}

} // namespace Testing
