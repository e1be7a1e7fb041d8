/*
 * Turns clicks on the strip's buttons and pop-up menus into a new filter condition or sort order,
 * and has the strip rebuilt to match. The condition is one word of bits in the layout record:
 * flags for file types and link pairs, a rating value and a rating relation. Each handler works
 * out a whole new word from the stored one and hands it to updateFilterCondition, which stores it,
 * moves the selection if needed and queues the reload. Sorting takes a shorter path through
 * doSort. Nothing is cached here, so buttons and menus read the stored values afresh each time.
 */
#include "Controller/MainWindow/Browser/FilterController.h"

#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Menu/MainMenuLayout.h"
#include "Platform/Gui/Text.h"
#include "QLN/PreferenceController.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

#include <QAbstractButton>
#include <QMenu>

#include <algorithm>

namespace {

using namespace FileFilter;

// Bounds both the rating menu and the tags that doFilteringByRating accepts.
constexpr std::uint32_t kHighestRating = 5;

// The order of the rows is the order of the items in the sort menu.
constexpr std::pair<const char*, SortOrder> kSortItems[] = {
    {"MENU_SORT_IN_FILE_NAME_ASC", SortOrder::NameAscending},
    {"MENU_SORT_IN_FILE_NAME_DESC", SortOrder::NameDescending},
    {"MENU_SORT_IN_TIMESTAMP_ASC", SortOrder::DateAscending},
    {"MENU_SORT_IN_TIMESTAMP_DESC", SortOrder::DateDescending},
    {"MENU_SORT_IN_FILE_SIZE_ASC", SortOrder::SizeAscending},
    {"MENU_SORT_IN_FILE_SIZE_DESC", SortOrder::SizeDescending},
    {"MENU_SORT_IN_FILE_TYPE_ASC", SortOrder::TypeAscending},
    {"MENU_SORT_IN_FILE_TYPE_DESC", SortOrder::TypeDescending},
};

// Only the current item is made checkable, so the others carry no check mark at all. The object
// name keeps the untranslated key, which stays the same in every language.
void addItem(QMenu& menu, const std::string& key, bool isCurrent, const std::function<void()>& action)
{
    QAction* item = menu.addAction(Platform::text(key), action);
    item->setObjectName(QString::fromStdString(key));
    item->setCheckable(isCurrent);
    item->setChecked(isCurrent);
}

// The menu lives on the heap and deletes itself when it closes, because popup() returns at once
// and the menu has to outlive the function that built it.
QMenu& makeMenu(QWidget& owner)
{
    auto* menu = new QMenu(&owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return *menu;
}

void popUpBeside(QMenu& menu, const QWidget& button)
{
    menu.popup(button.mapToGlobal(button.rect().topRight()));
}

} // namespace

void FilterController::setUp()
{
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    const ThumbnailToolDocView& dock = *pane.toolDocView();
    const auto onClick = [&](std::initializer_list<QAbstractButton*> buttons,
                             const std::function<void(QWidget&)>& action) {
        // Each connection keeps its own copy of the action, since the one passed in is gone once
        // the call returns. With the button as context object, the connection ends with the
        // button.
        for (QAbstractButton* button : buttons)
            QObject::connect(button, &QAbstractButton::clicked, button, [=] { action(*button); });
    };
    // The condition is read at the click, not when the button is connected, so a second click
    // undoes the first whatever else has changed in between.
    const auto toggle = [this](std::uint32_t bit) {
        return [this, bit](QWidget&) { updateFilterCondition(getFilterCondition() ^ bit); };
    };
    onClick({pane.thumbnailTargetOnlySupportButton(), dock.toolDocTargetOnlySupportButton()},
            toggle(kUnsupported));
    onClick({pane.thumbnailTargetOnlyKDWButton(), dock.toolDocTargetOnlyKDWButton()}, toggle(kJpegAndTiff));
    onClick({pane.thumbnailKDWLinkButton(), dock.toolDocKDWLinkButton()}, toggle(kLinkPairs));
    onClick({pane.thumbnailSortButton(), dock.toolDocSortButton()},
            [this](QWidget& button) { popUpSortMenu(button); });
    onClick({pane.thumbnailTargetRatingButton(), dock.toolDocTargetRatingButton()},
            [this](QWidget& button) { popUpRatingMenu(button); });
    onClick({pane.docMenuButton()}, [&pane](QWidget& button) { pane.pushToolDocButton(&button); });

    // Besides disabling the support buttons, this call shows the stored filter on all filter
    // buttons through storeFilterCondition; only the sort button is left to set.
    updateThumbnailPainOnlySupportButtonEnable(false);
    pane.setSortButtonState(sortOrder());
}

SortOrder FilterController::sortOrder() const
{
    return m_context.layout().SortCondition;
}

std::uint32_t FilterController::getFilterCondition() const
{
    return m_context.layout().FilteringCondition;
}

// A type bit is cleared rather than toggled, so choosing the same type twice leaves it hidden,
// unlike a click on its button. The last branch builds the condition anew and carries over nothing
// but the link bit.
void FilterController::doFiltering(std::uint32_t tag)
{
    const std::uint32_t filter = getFilterCondition();
    if (tag == kJpegAndTiff || tag == kUnsupported)
        updateFilterCondition(filter & ~tag);
    else if (tag == kLinkPairs)
        updateFilterCondition(filter ^ tag);
    else
        updateFilterCondition((filter & kLinkPairs) | kRatingOrMore | kAll);
}

void FilterController::doFilteringByRating(std::uint32_t tag)
{
    const std::uint32_t filter = getFilterCondition();
    // The tag is a rating already shifted into place, with no other bit set. Rating 3 comes as 3
    // << kRatingShift and replaces the old rating bits; a tag that holds 6, or a foreign bit,
    // leaves the condition as it was, though the strip is still refreshed.
    const bool isRating = (tag & ~kRatingMask) == 0 && tag >> kRatingShift <= kHighestRating;
    updateFilterCondition(isRating ? (filter & ~kRatingMask) | tag : filter);
}

void FilterController::doFilteringByRatingUpDown(std::uint32_t tag)
{
    const std::uint32_t filter = getFilterCondition();
    const bool isRelation = tag == kRatingOrLess || tag == kRatingExactly || tag == kRatingOrMore;
    updateFilterCondition(isRelation ? (filter & ~kRatingModeMask) | tag : filter);
}

// The order matters. The condition is stored first because getNextSelectNearyKDW reads it back,
// and the new selection is set before the reload is queued, since that reload keeps only those
// selected files that are still listed.
void FilterController::updateFilterCondition(std::uint32_t filter)
{
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    pane.closeDocMenu();
    storeFilterCondition(filter);
    pane.thumbnailScrollView()->setIsManualScrolled(false);
    if (const std::optional<std::string> kdw = getNextSelectNearyKDW())
        pane.setSelectedFileIDList({*kdw});
    m_context.thumbnails->updateThumbnailPain(true);
}

void FilterController::storeFilterCondition(std::uint32_t filter)
{
    // The buttons are set even when the condition is unchanged, which setUp relies on; only the
    // saving is skipped then.
    m_context.window.thumbnailPainView->setFilteringButtonState(filter);
    if (filter != getFilterCondition()) {
        m_context.layout().FilteringCondition = filter;
        m_context.preferences().SaveLayout();
    }
}

// When only KDW files stay in the strip and none is selected: the last before the selection, else the next.
std::optional<std::string> FilterController::getNextSelectNearyKDW() const
{
    const FileIDList selected = m_context.selection->selectedFileIDs();
    if ((getFilterCondition() & kJpegAndTiff) != 0 || selected.empty() ||
        FileQueries::isContainsKdw(selected))
        return std::nullopt;

    // The strip still holds the list from before the filter change, as the reload comes later.
    // With KDW files A and C around a selected B, A is chosen; without A it is C. If the selected
    // file is not in the strip, the backward search starts at the end and finds the last KDW file.
    const FileIDList strip = m_context.window.thumbnailPainView->getFileIDList();
    const auto active = std::ranges::find(strip, selected.front());
    if (const auto before = std::find_if(std::reverse_iterator(active), strip.rend(), FileQueries::isKdw);
        before != strip.rend())
        return *before;
    const auto after = std::find_if(active, strip.end(), FileQueries::isKdw);
    return after == strip.end() ? std::nullopt : std::optional(*after);
}

// Unlike the filter, the order is saved even when the current one is chosen again, and the
// selection is not touched here.
void FilterController::doSort(SortOrder order)
{
    m_context.window.thumbnailPainView->closeDocMenu();
    m_context.window.thumbnailPainView->setSortButtonState(order);
    m_context.window.thumbnailPainView->thumbnailScrollView()->setIsManualScrolled(false);
    m_context.layout().SortCondition = order;
    m_context.preferences().SaveLayout();
    m_context.thumbnails->updateThumbnailPain();
}

void FilterController::popUpSortMenu(QWidget& button)
{
    QMenu& menu = makeMenu(*m_context.window.thumbnailPainView);
    for (const auto& item : kSortItems)
        addItem(menu, item.first, item.second == sortOrder(), [this, order = item.second] { doSort(order); });
    popUpBeside(menu, button);
}

void FilterController::popUpRatingMenu(QWidget& button)
{
    const std::uint32_t filter = getFilterCondition();
    QMenu& menu = makeMenu(*m_context.window.thumbnailPainView);
    // The counter is signed so that the loop can end after 0. Each tag has the form that
    // doFilteringByRating expects.
    for (int rating = kHighestRating; rating >= 0; --rating) {
        const std::uint32_t tag = static_cast<std::uint32_t>(rating) << kRatingShift;
        addItem(menu, "MENU_RATING_FILTER_RATE" + std::to_string(rating), (filter & kRatingMask) == tag,
                [this, tag] { doFilteringByRating(tag); });
    }
    menu.addSeparator();
    // The title of the submenu names the relation now in force, so it can be read without opening
    // the submenu.
    QMenu& relations = *menu.addMenu(
        Platform::text("MENU_RATING_CRITERIA", {Platform::localizedString(ratingRelationKey(filter))}));
    for (const std::uint32_t relation : {kRatingExactly, kRatingOrMore, kRatingOrLess}) {
        addItem(relations, ratingRelationKey(relation), (filter & kRatingModeMask) == relation,
                [this, relation] { doFilteringByRatingUpDown(relation); });
    }
    popUpBeside(menu, button);
}

// Disabling also sets the bit that lets unsupported files through; enabling does not take it away
// again. The strip is not reloaded here, so a caller that needs the new list has to ask for it.
void FilterController::updateThumbnailPainOnlySupportButtonEnable(bool isEnabled)
{
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    if (!isEnabled)
        storeFilterCondition(getFilterCondition() | kUnsupported);
    pane.thumbnailTargetOnlySupportButton()->setEnabled(isEnabled);
    pane.toolDocView()->toolDocTargetOnlySupportButton()->setEnabled(isEnabled);
}

void FilterController::setEnabledThumbnailPain(bool isEnabled)
{
    const ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    for (QAbstractButton* button :
         {pane.thumbnailTargetOnlyKDWButton(), pane.thumbnailKDWLinkButton(), pane.thumbnailSortButton(),
          pane.thumbnailTargetRatingButton(), pane.docMenuButton()})
        button->setEnabled(isEnabled);
    // This button needs a connected camera as well, so enabling the pane alone does not bring it
    // back.
    pane.thumbnailTargetOnlySupportButton()->setEnabled(isEnabled && FileQueries::isCameraConnected());
}
