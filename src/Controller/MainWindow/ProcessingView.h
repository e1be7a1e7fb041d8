#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// A transparent sheet over the whole of its parent. While it shows, no click reaches what lies beneath; keys
// and the wheel still do. Main thread.
class ProcessingView final : public QWidget {
public:
    ProcessingView();

    // It starts hidden.
    void cover(QWidget* view);

    // Leaves these controls of the covered view uncovered, and no other. Such a control must act once it can.
    void uncover(std::vector<QWidget*> controls);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMask();

    // A preview area and its stars may go while the sheet shows.
    std::vector<QPointer<QWidget>> m_uncovered;
};
