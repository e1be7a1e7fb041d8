#pragma once

#include <string_view>

class QPushButton;
class QWidget;

// The pane's buttons. Main thread.

// A dark button with a border.
QPushButton* makePaneButton(std::string_view titleKey, const char* objectName, QWidget* parent);

// A whole row that is a button, with its title at the left.
QPushButton* makeRowButton(std::string_view titleKey, const char* objectName, QWidget* parent);

// A section's heading with a disclosure triangle. It is checked while the section is open.
QPushButton* makeSectionButton(std::string_view titleKey, const char* objectName, QWidget* parent);
