#pragma once

#include <QAbstractButton>

// Asks for the preview to be developed again. It floats over the picture, on a background in three parts.
class UpdatePreviewButton : public QAbstractButton {
public:
    explicit UpdatePreviewButton(QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};
