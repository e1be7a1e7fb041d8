/*
 * Creates the pane's three kinds of button from one shared style sheet. `makeButton` sets the
 * text, focus behaviour and state colours, and each public function adds the resting look. The
 * section button also carries a triangle that follows its checked state.
 */
#include "Views/RawSettingPain/PaneButton.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"

#include <QPushButton>

namespace {

constexpr int kTriangleSize = 14;

QPushButton* makeButton(std::string_view titleKey, const char* objectName, QWidget* parent, const char* style)
{
    auto* button = new QPushButton(Platform::text(titleKey), parent);
    button->setObjectName(objectName);
    // A click leaves the keyboard where it is, so that the arrow keys go on moving through the pictures.
    button->setFocusPolicy(Qt::TabFocus);
    // The caller's declarations fill only the resting rule. The state rules are more specific and
    // so override its background, border or text colour.
    button->setStyleSheet(QString("QPushButton { color: white; outline: none; %1 }"
                                  "QPushButton:hover { background: #505050; }"
                                  "QPushButton:pressed { background: #383838; }"
                                  "QPushButton:focus { border: 1px solid palette(link); }"
                                  "QPushButton:disabled { color: #a8a8a8; }")
                              .arg(style));
    return button;
}

} // namespace

QPushButton* makePaneButton(std::string_view titleKey, const char* objectName, QWidget* parent)
{
    return makeButton(
        titleKey, objectName, parent,
        "background: #464646; border: 1px solid #3c3c3c; border-radius: 3px; padding: 4px 10px;");
}

QPushButton* makeRowButton(std::string_view titleKey, const char* objectName, QWidget* parent)
{
    // The transparent border reserves the pixel that the focus border later fills, so the title
    // does not move when the button gets the focus.
    return makeButton(
        titleKey, objectName, parent,
        "background: #6e6e6e; border: 1px solid transparent; padding-left: 2px; text-align: left;"
        "font-size: 14px;");
}

QPushButton* makeSectionButton(std::string_view titleKey, const char* objectName, QWidget* parent)
{
    QPushButton* button = makeButton(
        titleKey, objectName, parent,
        "background: #5a5a5a; border: 1px solid transparent; padding-left: 3px; text-align: left;");
    button->setCheckable(true);
    button->setIconSize({kTriangleSize, kTriangleSize});
    // The size and pixel ratio are read at each toggle, so the picture fits the screen the button
    // is on at that time.
    QObject::connect(button, &QPushButton::toggled, button, [button](bool isOpen) {
        button->setIcon(Platform::picture(isOpen ? "triangle-on" : "triangle", button->iconSize(),
                                          button->devicePixelRatioF()));
    });
    // Comes after the connection on purpose: a new button is unchecked, so this fires `toggled`
    // and sets the first icon. Done earlier, the section would start open without a triangle.
    button->setChecked(true);
    return button;
}
