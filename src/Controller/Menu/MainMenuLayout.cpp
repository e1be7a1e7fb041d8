/*
 * Describes the whole menu tree as plain data, from which MenuItem builds the actions. Each entry
 * gives a title key, a command, a tag, shortcuts and an identifier, in that order, so a 0 often
 * just fills the tag's place before a shortcut. What a tag means depends on the command: a zoom
 * step, a split mode, a star count, filter bits or a sort order. MainMenu finds its submenus by
 * tag, level by level, so moving one to another parent means changing those lookups as well.
 */
#include "Controller/Menu/MainMenuLayout.h"

#include "QLN/FileListOrder.h"

namespace {

using enum MenuCommand;
using Items = std::vector<MenuItemLayout>;

constexpr int kFitZoomID = 0;
constexpr int kActualPixelsZoomID = 4;
constexpr int kLastZoomID = 13;
constexpr int kMostStars = 5;

// Has neither title nor command, which is how MenuItem recognises a separator.
const MenuItemLayout kSeparator;

MenuItemLayout submenu(const char* titleKey, int tag, Items items = {})
{
    return {.titleKey = titleKey, .tag = tag, .hasSubmenu = true, .items = std::move(items)};
}

Items applicationMenu()
{
    return {
        {"MENU_ABOUT", doMenuAbout},
        {"MENU_PREFERENCES", doMenuShowPreferenceWindow, 0, "Ctrl+,"},
        kSeparator,
        {"MENU_HIDE_APP", hide, 0, "Ctrl+M"},
        kSeparator,
        {"MENU_QUIT_APP", willTerminate, 0, "Ctrl+Q"},
    };
}

Items fileMenu()
{
    // The two submenus start out empty. MainMenu fills the recent folders from the history, and
    // the applications when this menu opens. It looks for both directly under File.
    return {
        {"MENU_REFRESH_FOLDER_LIST", doMenuFolderRefresh, 0, "Shift+F5"},
        {"MENU_OPEN_FOLDER", doMenuOpenFolder, 0, "Ctrl+Shift+O"},
        submenu("MENU_OPEN_RECENT_FOLDER", MenuTag::kRecentFolders),
        submenu("MENU_OPEN_FILES", MenuTag::kOpenWith),
    };
}

Items conversionMenu()
{
    // MainMenu looks for the paste item among the direct children of this menu, so it must not
    // move into a submenu.
    return {
        {"MENU_COPY_CONVERSION_PROFILE", doMenuProfileCopy, 0, "Ctrl+C"},
        {"MENU_PASTE_CONVERSION_PROFILE", doMenuProfilePaste, 0, "Ctrl+V"},
        kSeparator,
        {"MENU_REGISTER_CONVERSION_PROFILE", doMenuProfileRegistere},
        kSeparator,
        {"MENU_UNDO", doMenuUnDoSetting, 0, "Ctrl+Z"},
        {"MENU_REDO", doMenuReDoSetting, 0, "Ctrl+Shift+Z"},
        kSeparator,
        {"MENU_CONVERT", doMenuConvertImage, 0, "Ctrl+E"},
        kSeparator,
        {"UPDATE_PREVIEW_IMAGE_BUTTON_CAPTION", doMenuUpdatePreviewImage, 0, "Ctrl+U"},
    };
}

Items imageMenu()
{
    return {
        {"MENU_IMAGE_CROP", doMenuCrop, 0, "Ctrl+K"},
        kSeparator,
        {"MENU_IMAGE_ROTATE", doMenuRotate90, 0, "Ctrl+R"},
        {"MENU_IMAGE_ROTATE_ARBITRARY", doMenuRotateArbitary},
    };
}

// Gives 14 items, tagged 0 to 13. Step 7, for example, has the key MENU_SCALE_VALUE_7 and the tag
// 7. MainMenu marks the current step by comparing these tags with the zoom ID, so they must stay
// unique within the submenu.
Items zoomSteps()
{
    Items items = {{"MENU_SCALE_FULLVIEW", doMenuSetScaleValue, kFitZoomID}};
    for (int zoomID = 1; zoomID <= kLastZoomID; ++zoomID)
        items.push_back({"MENU_SCALE_VALUE_" + std::to_string(zoomID), doMenuSetScaleValue, zoomID});
    return items;
}

// The tag of a split item is its split mode.
Items viewMenu()
{
    // The fit item repeats the first zoom step with the same command and tag. It does not get that
    // step's mark, since updateMenuScaleVal goes through the Zoom submenu only. Zooming in has two
    // shortcuts, parted by a semicolon, so that it also works where the plus sign needs Shift on
    // the key of the equals sign.
    return {
        {"MENU_ZOOM_IN", doMenuSetPreviewActionMode, 0, "", "zoomin"},
        {"MENU_ZOOM_OUT", doMenuSetPreviewActionMode, 0, "", "zoomout"},
        {"MENU_HAND_TOOL", doMenuSetPreviewActionMode, 0, "", "move"},
        submenu("MENU_ZOOM", MenuTag::kZoom, zoomSteps()),
        {"MENU_FIT_ON_SCREEN", doMenuSetScaleValue, kFitZoomID, "Ctrl+0"},
        {"MENU_ACTUAL_PIXELS", doMenuSetFullViewVisible, kActualPixelsZoomID, "Ctrl+1", "ActualPixel"},
        {"MENU_STEP_ZOOM_IN", doMenuStepZoomIn, 0, "Ctrl++; Ctrl+="},
        {"MENU_STEP_ZOOM_OUT", doMenuStepZoomOut, 0, "Ctrl+-"},
        kSeparator,
        submenu("MENU_BEFORE_AFTER", MenuTag::kBeforeAfter,
                {{"MENU_LEFT_AFTER", doMenuSetSplitMode, 1}, {"MENU_TOP_AFTER", doMenuSetSplitMode, 2}}),
        {"MENU_SINGLE_SCREEN", doMenuSetSplitMode, 0, "", "SingleScreen"},
        submenu("MENU_SPLIT", MenuTag::kSplit,
                {{"MENU_SPLIT_SIDE_BY_SIDE", doMenuSetSplitMode, 3},
                 {"MENU_SPLIT_STACKED", doMenuSetSplitMode, 4},
                 {"MENU_SPLIT_FOUR", doMenuSetSplitMode, 5}}),
        kSeparator,
        {"MENU_SHOW_FILENAME", doMenuChangeInformationDisplay},
    };
}

Items ratingFilters()
{
    Items items;
    // Runs from five stars down to zero, as zero is a filter of its own. The tag holds the stars
    // already shifted to their place in the filter condition, so three stars are 3 << kRatingShift
    // and not 3.
    for (int stars = kMostStars; stars >= 0; --stars) {
        items.push_back({"MENU_RATING_FILTER_RATE" + std::to_string(stars), doMenuFilteringByRating,
                         stars << FileFilter::kRatingShift});
    }
    Items relations;
    // These tags are the bare mode bits, without stars. ratingRelationKey turns them into the
    // titles, so an item is named the same way as a complete filter condition with that relation.
    for (const int relation :
         {FileFilter::kRatingExactly, FileFilter::kRatingOrMore, FileFilter::kRatingOrLess})
        relations.push_back({ratingRelationKey(relation), doMenuFilteringByRatingUpDown, relation});

    items.push_back(kSeparator);
    items.push_back(submenu("MENU_RATING_CRITERIA", MenuTag::kRatingRelation, relations));
    return items;
}

Items ratings()
{
    // Indexed by the star count, so it needs kMostStars + 1 entries, here six for 0 to 5.
    constexpr const char* kDigitKeys[] = {"0", "1", "2", "3", "4", "5"};
    Items items;
    // Here the tag is the plain star count, unlike the shifted one in ratingFilters.
    for (int stars = kMostStars; stars >= 0; --stars)
        items.push_back(
            {"MENU_RATING_RATE" + std::to_string(stars), doMenuSetRating, stars, kDigitKeys[stars]});
    items.push_back(kSeparator);
    // The tag gives the direction: 0 lowers the rating and 1 raises it.
    items.push_back({"MENU_DECREASE_RATING", doMenuChangeRating, 0, "["});
    items.push_back({"MENU_INCREASE_RATING", doMenuChangeRating, 1, "]"});
    return items;
}

MenuItemLayout sortItem(const char* titleKey, SortOrder order)
{
    return {titleKey, doMenuSort, static_cast<int>(order)};
}

Items thumbnailMenu()
{
    // A filter tag names what is left out, not what stays: kUnsupported leaves the supported
    // files, and kJpegAndTiff leaves the RAW files. The first entry sets no tag and so lists
    // everything.
    return {
        {"MENU_LIST_ALL", doMenuFiltering},
        {"MENU_LIST_TARGET_FILE_ONLY", doMenuFiltering, FileFilter::kUnsupported},
        {"MENU_LIST_RAW_FILE_ONLY", doMenuFiltering, FileFilter::kJpegAndTiff},
        submenu("MENU_IMAGE_FILTER_BY_RATING", MenuTag::kRatingFilter, ratingFilters()),
        kSeparator,
        {"MENU_LINK_ORIGINAL_RAW_FILE", doMenuFiltering, FileFilter::kLinkPairs},
        kSeparator,
        sortItem("MENU_SORT_IN_FILE_NAME_ASC", SortOrder::NameAscending),
        sortItem("MENU_SORT_IN_FILE_NAME_DESC", SortOrder::NameDescending),
        sortItem("MENU_SORT_IN_TIMESTAMP_ASC", SortOrder::DateAscending),
        sortItem("MENU_SORT_IN_TIMESTAMP_DESC", SortOrder::DateDescending),
        sortItem("MENU_SORT_IN_FILE_SIZE_ASC", SortOrder::SizeAscending),
        sortItem("MENU_SORT_IN_FILE_SIZE_DESC", SortOrder::SizeDescending),
        sortItem("MENU_SORT_IN_FILE_TYPE_ASC", SortOrder::TypeAscending),
        sortItem("MENU_SORT_IN_FILE_TYPE_DESC", SortOrder::TypeDescending),
        kSeparator,
        submenu("MENU_SET_RATING", MenuTag::kSetRating, ratings()),
        {"MENU_IMAGE_COPY", doMenuSaveImageCopy, 0, "Ctrl+S"},
        {"MENU_IMAGE_DELETE", doMenuDelete, 0, "Del"},
        kSeparator,
        {"MENU_SELECT_ALL", doMenuSelectAll, 0, "Ctrl+A"},
        {"MENU_REFRESH", doMenuUpdateThumbnailList, 0, "F5"},
    };
}

} // namespace

MenuItemLayout mainMenuLayout()
{
    // The root itself never appears on the screen. MainMenu moves its seven children into the
    // window's menu bar, in this order.
    return submenu(
        "APPLICATION_NAME", 0,
        {
            submenu("MENU_TITLE", MenuTag::kApplication, applicationMenu()),
            submenu("MENU_FILE", MenuTag::kFile, fileMenu()),
            submenu("MENU_CONVERSION", MenuTag::kConversion, conversionMenu()),
            submenu("MENU_IMAGE", MenuTag::kImage, imageMenu()),
            submenu("MENU_VIEW", MenuTag::kView, viewMenu()),
            submenu("MENU_THUMBNAIL", MenuTag::kThumbnail, thumbnailMenu()),
            submenu("MENU_HELP", MenuTag::kHelp, {{"MENU_HELP_KESTRAVO", doMenuShowHelp, 0, "F1"}}),
        });
}

const char* ratingRelationKey(std::uint32_t filterCondition)
{
    // The mask strips the stars and all other filter bits, so "three stars or more" and "five
    // stars or more" give the same key. Exact matches take the default branch, as does any other
    // value of the mode bits.
    switch (filterCondition & FileFilter::kRatingModeMask) {
    case FileFilter::kRatingOrMore:
        return "MENU_RATING_GREATER_THAN";
    case FileFilter::kRatingOrLess:
        return "MENU_RATING_LESS_THAN";
    default:
        return "MENU_RATING_EQUAL_TO";
    }
}
