#pragma once

#include <QToolButton>

#include <string_view>

// A flat button that shows one of our drawings, in the accent colour while it is checked. It leaves the
// keyboard focus with the pane that has it. Main thread.
class IconButton : public QToolButton {
public:
    // `toolTipKey` is a key of the string tables; its text is also the accessible name.
    IconButton(std::string_view pictureName, std::string_view toolTipKey, QWidget* parent = nullptr);

    void setPicture(std::string_view pictureName);
    void setToolTipKey(std::string_view toolTipKey);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
