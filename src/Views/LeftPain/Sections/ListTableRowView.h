#pragma once

#include <QWidget>

// The ground of one row of a left-pane outline, in the grey of its kind. Main thread.
class ListTableRowView : public QWidget {
public:
    enum class Kind { Content, Header, Separator };

    explicit ListTableRowView(Kind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};

// A row that only sets two groups of rows apart.
class SettingListSeparator final : public ListTableRowView {
public:
    explicit SettingListSeparator(QWidget* parent = nullptr) : ListTableRowView(Kind::Separator, parent) {}
};
