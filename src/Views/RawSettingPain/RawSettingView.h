#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"
#include "Views/RawSettingPain/SettingTextWidths.h"

#include <QTableWidget>

#include <atomic>
#include <memory>
#include <optional>

class GridEditor;
class RawSettingViewDelegate;
class SettingsQueue;
class ValueEditor;
class ValueMenu;

// The list of the active file's development parameters. A row opens a popup of values or a grid dialog;
// what a choice does is the business of ValueEditor and GridEditor. Main thread.
class RawSettingView : public QWidget {
public:
    explicit RawSettingView(RawSettingViewDelegate& delegate, QWidget* parent = nullptr);
    ~RawSettingView() override;

    void setViewColor();
    void reloadData();

    // The next reload leaves the list empty.
    void setHideSetting(bool isHidden) { m_isHideSetting = isHidden; }

    // While the main window's busy overlay swallows the clicks on the list, its keys open no row either.
    void setIsCovered(bool isCovered) { m_isCovered = isCovered; }

    // Any thread.
    void setIsHoverEnabled(bool isEnabled) { m_isHoverEnabled = isEnabled; }
    bool isHoverEnabled() const { return m_isHoverEnabled; }

    // Closes an open popup or dialog, and has put the settings back when it returns.
    void cancelEditing();

    QTableWidget* tableView() const { return m_tableView; }
    SettingsQueue& settingsQueue() const { return *m_queue; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildRows();
    // Gives the values the room of the widest one that any row can show.
    void fitColumns();
    bool isEditable(const RawSettingValueInfo& row) const;
    void handleKey(QKeyEvent* event);
    void selectFirstFrom(int index, int step);
    void openRow(int index);
    void openValueMenu(const RawSettingValueInfo& row, const QRect& cell);

    RawSettingViewDelegate& m_delegate;
    QTableWidget* m_tableView = nullptr;
    RawSettingRows m_rawSettingValues;
    SettingTextWidths m_textWidths;
    std::unique_ptr<SettingsQueue> m_queue;
    std::unique_ptr<ValueEditor> m_valueEditor;
    std::unique_ptr<GridEditor> m_gridEditor;
    ValueMenu* m_openedMenu = nullptr;
    std::atomic<bool> m_isHoverEnabled = false;
    std::atomic<bool> m_isHideSetting = false;
    bool m_isCovered = false;
    std::optional<RawSettingRowId> m_keyedRowId;
    int m_keptScrollValue = 0;
};
