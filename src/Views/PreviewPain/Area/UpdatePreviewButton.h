#pragma once

#include <QAbstractButton>

#include <functional>

// Asks for the preview to be developed again. It floats over the picture, on a background in three parts.
class UpdatePreviewButton : public QAbstractButton {
public:
    UpdatePreviewButton(QWidget* parent, std::function<void()> didShowOrHide);

private:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

    std::function<void()> m_didShowOrHide;
};
