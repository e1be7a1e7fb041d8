#pragma once

#include "Common/ListTableRowView.h"

#include <string>

class QLabel;
class QToolButton;

class SettingListHeaderDelegate {
public:
    virtual ~SettingListHeaderDelegate() = default;

    virtual void expandCollapseItem(const std::string& header) = 0;
};

// A section's header row: a disclosure triangle and a title. A press anywhere in it toggles the section.
// Main thread.
class SettingListHeader final : public ListTableRowView {
public:
    // The name is the title's string key, and the widget's object name.
    SettingListHeader(std::string headerName, SettingListHeaderDelegate& delegate, QWidget* parent);

    const std::string& headerName() const { return m_headerName; }
    void setHeaderLblStr(const QString& title);

    bool isExpanded() const;
    void setExpanded(bool isExpanded);
    // Shows that the keyboard acts on this section.
    void setMarked(bool isMarked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string m_headerName;
    SettingListHeaderDelegate& m_delegate;
    QToolButton* m_triangle;
    QLabel* m_headerTitleLabel;
};

// A row that only sets two groups of rows apart.
class SettingListSeparator final : public ListTableRowView {
public:
    explicit SettingListSeparator(QWidget* parent = nullptr);
};
