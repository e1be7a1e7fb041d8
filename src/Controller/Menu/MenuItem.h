#pragma once

#include <QAction>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

enum class MenuCommand {
    None,

    doMenuAbout,
    doMenuShowPreferenceWindow,
    hide,
    willTerminate,

    doMenuFolderRefresh,
    doMenuOpenFolder,
    doMenuSelectFolder,
    doMenuDeleteRecentFolderHistory,

    doMenuProfileCopy,
    doMenuProfilePaste,
    doMenuProfileRegistere,
    doMenuUnDoSetting,
    doMenuReDoSetting,
    doMenuConvertImage,
    doMenuUpdatePreviewImage,

    doMenuCrop,
    doMenuRotate90,
    doMenuRotateArbitary,

    doMenuSetPreviewActionMode,
    doMenuSetScaleValue,
    doMenuSetFullViewVisible,
    doMenuStepZoomIn,
    doMenuStepZoomOut,
    doMenuSetSplitMode,
    doMenuChangeInformationDisplay,

    doMenuFiltering,
    doMenuFilteringByRating,
    doMenuFilteringByRatingUpDown,
    doMenuSort,
    doMenuSetRating,
    doMenuChangeRating,
    doMenuSaveImageCopy,
    doMenuDelete,
    doMenuSelectAll,
    doMenuUpdateThumbnailList,

    doMenuShowHelp,
};

// The tags that tell items with a submenu apart. Other items carry their command's argument as their tag.
namespace MenuTag {

enum TopLevel { kApplication = 0, kConversion, kView, kThumbnail, kHelp, kFile, kImage };
enum InFile { kRecentFolders = 2, kOpenWith = 3 };
enum InView { kZoom = 1, kBeforeAfter = 2, kSplit = 3 };
enum InThumbnail { kRatingFilter = 1000, kRatingRelation = 1001, kSetRating = 1002 };

} // namespace MenuTag

// An item as the layout table describes it. One without a title key is a separator.
struct MenuItemLayout {
    std::string titleKey = {};
    MenuCommand command = MenuCommand::None;
    int tag = 0;
    // Key sequences separated by "; ".
    const char* shortcuts = "";
    std::string identifier = {};
    bool hasSubmenu = false;
    std::vector<MenuItemLayout> items = {};
};

// An item of the main menu, with the items of its submenu. Its object name is its title key. Main thread.
class MenuItem : public QAction {
public:
    using Handler = std::function<void(MenuItem&)>;

    // `handler` is told when this item, or one below it, is chosen.
    MenuItem(const MenuItemLayout& layout, MenuItem* parentItem, Handler handler);
    ~MenuItem() override;

    MenuCommand command() const { return m_command; }
    int tag() const { return m_tag; }
    const std::string& identifier() const { return m_identifier; }

    // Null for an item without a submenu.
    QMenu* submenu() const { return m_submenu.get(); }
    const std::vector<MenuItem*>& items() const { return m_items; }
    MenuItem& addItem(const MenuItemLayout& layout);
    void removeAllItems();

    // Among this item's own items; the item must exist.
    MenuItem& submenuWithTag(int tag) const;
    MenuItem& itemWithCommand(MenuCommand command) const;

    // An item is checkable only while it is marked, or the style would draw an empty box for it.
    void setMarked(bool marked);

    // Whether the user could choose it by opening the menus above it.
    bool isReachable() const;

private:
    MenuItem* m_parentItem;
    MenuCommand m_command;
    int m_tag;
    std::string m_identifier;
    Handler m_handler;
    std::unique_ptr<QMenu> m_submenu;
    std::vector<MenuItem*> m_items;
};
