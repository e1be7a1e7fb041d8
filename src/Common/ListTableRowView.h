#pragma once

#include <QWidget>

// One row of a pane's outline: its views side by side, on a grey that tells what kind of row it is.
// Main thread.
class ListTableRowView : public QWidget {
public:
    enum class CellKind { Content, Header, Separator };

    explicit ListTableRowView(QWidget* parent = nullptr);

    // A button becomes the row's disclosure triangle, which points down while the button is checked.
    void addSubview(QWidget* view, CellKind kind = CellKind::Content);

    bool isHeader() const { return m_isHeader; }
    bool isSeparator() const { return m_isSeparator; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isSeparator = false;
    bool m_isHeader = false;
};
