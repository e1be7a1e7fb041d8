#pragma once

#include <QTableWidget>

// A table that drops its selection when the focus leaves it. Main thread.
class CustomTableView : public QTableWidget {
public:
    explicit CustomTableView(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
