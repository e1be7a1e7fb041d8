/*
 * Validates the menu items against the attached controller, both when a menu opens and again when
 * an item is chosen, and only then passes the item to the handler. The controller pointer is the
 * switch for all this: it is null before attach and after detach, and validation, paste queries
 * and choices stop there. Two submenus change at run time: the recent folders are rebuilt from the
 * history, and the applications are fetched on a background task each time the File menu opens
 * with thumbnails selected.
 */
#include "Controller/Menu/MainMenu.h"

#include "Controller/MainWindowInterface.h"
#include "Controller/Menu/MainMenuLayout.h"
#include "Controller/Menu/MenuValidator.h"
#include "Platform/Gui/FileNames.h"
#include "QLN/FolderHistory.h"
#include "QLN/MainController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace {

constexpr qsizetype kLongestFolderTitle = 60;
constexpr qsizetype kKeptAtEachEnd = 29;

// Needs a title of at least 29 UTF-16 units; the caller passes more than 60. A title of 100 units
// becomes 29 + 5 + 29 = 63.
QString shortenedFolderTitle(const QString& title)
{
    QString head = title.first(kKeptAtEachEnd);
    QString tail = title.last(kKeptAtEachEnd);
    // A cut may fall inside a surrogate pair, such as an emoji. The half left at the edge is
    // dropped, since it is no valid character alone.
    if (head.back().isHighSurrogate())
        head.chop(1);
    if (tail.front().isLowSurrogate())
        tail.remove(0, 1);
    return head + " ... " + tail;
}

} // namespace

MainMenu::MainMenu(MenuItem::Handler perform)
    : m_perform(std::move(perform)),
      m_statusMenu(mainMenuLayout(), nullptr, [this](MenuItem& item) { didChoose(item); })
{
    for (MenuItem* menu : m_statusMenu.items()) {
        connect(menu->submenu(), &QMenu::aboutToShow, this, [this, menu] { menuWillOpen(*menu); });
        connect(menu->submenu(), &QMenu::aboutToHide, this, [this, menu] { menuDidClose(*menu); });
    }
    // Only the key is kept, without its modifiers, so a plain C passes the test in eventFilter
    // just as Ctrl+C does. That costs one extra validation and spares it for keys that no shortcut
    // uses.
    for (const QAction* item : m_statusMenu.findChildren<QAction*>()) {
        for (const QKeySequence& shortcut : item->shortcuts())
            m_shortcutKeys.insert(shortcut[0].key());
    }

    const PreferenceLayout& layout =
        *MainController::GetInstance()->m_preferenceController->m_preferenceLayout;
    MenuValidator::setRatingRelationTitle(m_statusMenu.submenuWithTag(MenuTag::kThumbnail)
                                              .submenuWithTag(MenuTag::kRatingFilter)
                                              .submenuWithTag(MenuTag::kRatingRelation),
                                          layout.FilteringCondition);
    setMenuEnabled(false);
}

void MainMenu::attach(MainWindowInterface& controller)
{
    m_controller = &controller;
    // The actions move to the window's menu bar, but m_statusMenu still owns and lists them, so
    // the lookups by tag keep working.
    for (MenuItem* menu : m_statusMenu.items()) {
        m_statusMenu.submenu()->removeAction(menu);
        controller.window()->menuBar()->addAction(menu);
    }
    qApp->installEventFilter(this);
}

void MainMenu::detach()
{
    qApp->removeEventFilter(this);
    // With the top menus disabled, isReachable is false for everything below them.
    setMenuEnabled(false);
    m_controller = nullptr;
}

MenuItem& MainMenu::zoomMenu()
{
    return m_statusMenu.submenuWithTag(MenuTag::kView).submenuWithTag(MenuTag::kZoom);
}

void MainMenu::setMenuEnabled(bool enabled)
{
    for (MenuItem* menu : m_statusMenu.items())
        menu->setEnabled(enabled);
}

void MainMenu::setPreferenceWindowOpen(bool open)
{
    m_isPreferenceWindowOpen = open;
    updateMenuState();
}

// Dereferences the controller, so callers check for null first.
MenuValidator MainMenu::validator() const
{
    return {*m_controller, m_isPreferenceWindowOpen};
}

void MainMenu::updateMenuState()
{
    if (!m_controller)
        return;
    for (MenuItem* menu : m_statusMenu.items())
        validator().setMenuState(*menu);
}

void MainMenu::updateMenuScaleVal(int zoomID)
{
    for (MenuItem* item : zoomMenu().items())
        item->setMarked(item->tag() == zoomID);
}

bool MainMenu::canPasteProfile() const
{
    return m_controller && validator().canPasteProfile();
}

// Qt announces a key with this event before it looks for a shortcut, and passes over disabled items. The
// event climbs from the focus to its window, unless a widget that takes the key, such as a text field, stops
// it; the shortcuts work in every window that leaves the main one usable.
bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() &&
        m_shortcutKeys.contains(static_cast<QKeyEvent*>(event)->key()))
        updateMenuState();
    return false;
}

void MainMenu::didChoose(MenuItem& item)
{
    // The states may be older than the trigger, so they are renewed before the item is tested. The
    // test covers the parents too: an enabled item in a disabled menu is not performed.
    updateMenuState();
    if (!m_controller || !item.isReachable())
        return;
    // Qt has just toggled the mark of the chosen zoom step, which validation does not put back.
    if (item.isCheckable())
        item.setChecked(true);
    m_perform(item);
}

void MainMenu::menuWillOpen(MenuItem& menu)
{
    if (!m_controller)
        return;
    validator().setMenuState(menu);
    if (menu.tag() == MenuTag::kConversion)
        menu.itemWithCommand(MenuCommand::doMenuProfilePaste).setEnabled(canPasteProfile());
    else if (menu.tag() == MenuTag::kFile)
        createApplicationsMenuItem();
}

void MainMenu::menuDidClose(MenuItem& menu)
{
    // Takes back what menuWillOpen may have disabled. Qt passes over the shortcut of a disabled
    // item, so Ctrl+V would otherwise stay dead after the menu was closed.
    if (menu.tag() == MenuTag::kConversion)
        menu.itemWithCommand(MenuCommand::doMenuProfilePaste).setEnabled(true);
}

void MainMenu::setMenuRecentFolderHistory()
{
    MenuItem& menu = m_statusMenu.submenuWithTag(MenuTag::kFile).submenuWithTag(MenuTag::kRecentFolders);
    menu.removeAllItems();
    const FolderHistory* history = FolderHistory::GetInstance();
    if (!history || history->GetCount() == 0)
        return;

    for (const tagRecentFolderInfo& entry : history->GetList()) {
        // The item has no title key yet, but its command keeps it from becoming a separator. The
        // full path travels as the identifier and the display string as the item's data.
        MenuItem& item =
            menu.addItem({.command = MenuCommand::doMenuSelectFolder, .identifier = entry.fullPath});
        item.setData(QByteArray::fromStdString(entry.viewString));
        const QString title = Platform::toQString(entry.viewString);
        const bool isLong = title.size() > kLongestFolderTitle;
        item.setText(Platform::plainMenuTitle(isLong ? shortenedFolderTitle(title) : title));
        if (isLong)
            item.setToolTip(Platform::plainToolTip(title));
    }
    menu.addItem({});
    menu.addItem({"MENU_DELETE_RECENT_FOLDER", MenuCommand::doMenuDeleteRecentFolderHistory});
}

void MainMenu::createApplicationsMenuItem()
{
    if (!m_controller->isSelectedThumbnails())
        return;

    // Answers may arrive late. If the File menu opens twice, the first answer carries generation 1
    // while the member is already 2, so it is discarded and cannot replace the newer list.
    const auto fill = [this, generation = ++m_openWithGeneration](const std::vector<OpenWithItem>& items) {
        if (generation != m_openWithGeneration)
            return;
        MenuItem& menu = m_statusMenu.submenuWithTag(MenuTag::kFile).submenuWithTag(MenuTag::kOpenWith);
        fillOpenWithMenu(*menu.submenu(), items, [this](const Platform::Application& application) {
            if (m_controller)
                m_controller->selectApplication(application);
        });
    };
    // The controller outlives every background task.
    Platform::postToBackground([controller = m_controller, fileIDs = m_controller->getSelectedFileIDList(),
                                fill, token = m_lifetime.token()] {
        // The query runs on the background task, and only its result goes to the main thread,
        // where the menu may be changed.
        Platform::postToMain(
            token.guard([fill, items = controller->getOtherAppMenuItems(fileIDs)] { fill(items); }));
    });
}
