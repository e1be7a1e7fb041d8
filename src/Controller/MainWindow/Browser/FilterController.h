#pragma once

#include "QLN/FileListOrder.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;
struct WindowContext;

// Owns the sort order and the filter of the strip, which live in the layout record, and the buttons and
// pop-up menus that change them. Main thread.
class FilterController {
public:
    explicit FilterController(WindowContext& context) : m_context(context) {}

    // Connects the pane's buttons and shows the stored state on them.
    void setUp();

    SortOrder sortOrder() const;
    std::uint32_t getFilterCondition() const;

    // The menu's choices: a type bit hides that type, the link bit toggles, anything else shows all.
    void doFiltering(std::uint32_t tag);
    void doFilteringByRating(std::uint32_t tag);
    void doFilteringByRatingUpDown(std::uint32_t tag);
    void doSort(SortOrder order);

    // Without a camera no file is supported, so all are shown.
    void updateThumbnailPainOnlySupportButtonEnable(bool isEnabled);
    void setEnabledThumbnailPain(bool isEnabled);

private:
    void updateFilterCondition(std::uint32_t filter);
    void storeFilterCondition(std::uint32_t filter);
    std::optional<std::string> getNextSelectNearyKDW() const;
    void popUpSortMenu(QWidget& button);
    void popUpRatingMenu(QWidget& button);

    WindowContext& m_context;
};
