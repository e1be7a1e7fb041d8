#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"
#include "Views/RawSettingPain/WBColorTempListView.h"

#include <QMenu>

class ValueEditor;

// The popup of a row's values, made for one opening. It keeps nothing of the row, so the list may be rebuilt
// under it, and it tells the editor all that the user does. Main thread.
class ValueMenu : public QMenu, private WBColorTempListViewDelegate {
public:
    ValueMenu(const RawSettingValueInfo& row, ValueEditor& editor, QWidget* parent);

    // Below the cell or, where there is no room, beside it. The cell is in global coordinates.
    void popUpAt(const QRect& cell);

    // Closes the popup and its submenu without a choice.
    void cancelTracking();

private:
    void addValue(const RawSettingValueInfo& row, int index);
    void setWBColorTemoMenu(QAction* item, const RawSettingValueInfo& row);
    void SetWBColorTempValue(std::int64_t kelvin, bool isHover) override;

    ValueEditor& m_editor;
    QMenu* m_wbColorTempMenu = nullptr;
    QAction* m_currentItem = nullptr;
    QAction* m_highlightedItem = nullptr;
};
