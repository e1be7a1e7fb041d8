#pragma once

#include <QWidget>

// A transparent sheet over the whole of its parent. While it shows, no click reaches what lies beneath; keys
// and the wheel still do. Main thread.
class ProcessingView final : public QWidget {
public:
    ProcessingView();

    // It starts hidden.
    void cover(QWidget* view);

    // Leaves one control of the covered view uncovered, or none. Such a control must act once it can.
    void uncover(QWidget* control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMask();

    QWidget* m_uncovered = nullptr;
};
