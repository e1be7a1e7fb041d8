#pragma once

#include <QWidget>

class QAbstractButton;
class ThumbnailToolButtons;

class ThumbnailToolDocViewDelegate {
public:
    virtual ~ThumbnailToolDocViewDelegate() = default;

    // The dock is appearing.
    virtual void delegateThumbnailToolDocViewUpdateButtonState() = 0;
    virtual void delegateThumbnailToolDocViewDidDisappear() = 0;
};

// The tool dock: a pop-up with the sort and filter buttons, for a pane too low to show them. Escape or a
// click outside closes it, and that click reaches nothing else. Main thread.
class ThumbnailToolDocView : public QWidget {
public:
    explicit ThumbnailToolDocView(QWidget* parent = nullptr);

    void setDelegate(ThumbnailToolDocViewDelegate* delegate) { m_delegate = delegate; }
    void showBeside(const QWidget* button);

    ThumbnailToolButtons* buttons() const { return m_buttons; }
    QAbstractButton* toolDocSortButton() const;
    QAbstractButton* toolDocTargetOnlySupportButton() const;
    QAbstractButton* toolDocTargetOnlyKDWButton() const;
    QAbstractButton* toolDocKDWLinkButton() const;
    QAbstractButton* toolDocTargetRatingButton() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ThumbnailToolDocViewDelegate* m_delegate = nullptr;
    ThumbnailToolButtons* m_buttons;
};
