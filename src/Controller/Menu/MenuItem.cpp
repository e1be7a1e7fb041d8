/*
 * Builds an action from its layout and, where the layout asks for one, a submenu with its
 * children, by recursion through addItem. Children inherit the handler, so a trigger anywhere in
 * the tree arrives at one place with the item itself as argument.
 */
#include "Controller/Menu/MenuItem.h"

#include "Platform/Gui/Text.h"

MenuItem::MenuItem(const MenuItemLayout& layout, MenuItem* parentItem, Handler handler)
    : QAction(Platform::text(layout.titleKey), parentItem),
      m_parentItem(parentItem),
      m_command(layout.command),
      m_tag(layout.tag),
      m_identifier(layout.identifier),
      m_handler(std::move(handler))
{
    setObjectName(QString::fromStdString(layout.titleKey));
    setSeparator(layout.titleKey.empty() && m_command == MenuCommand::None);
    // Otherwise Qt on macOS may move items such as About or Quit, judging by their text.
    setMenuRole(NoRole);
    setShortcuts(*layout.shortcuts ? QKeySequence::listFromString(layout.shortcuts) : QList<QKeySequence>());
    // A key does what the item does, also from a window in front that leaves the menus usable, such as a
    // list of failures. A modal window still keeps them.
    setShortcutContext(Qt::ApplicationShortcut);
    // Qt repeats by default, so holding Ctrl+R would keep rotating.
    setAutoRepeat(m_command == MenuCommand::doMenuStepZoomIn || m_command == MenuCommand::doMenuStepZoomOut);
    connect(this, &QAction::triggered, this, [this] { m_handler(*this); });

    if (!layout.hasSubmenu)
        return;
    m_submenu = std::make_unique<QMenu>();
    m_submenu->setToolTipsVisible(true);
    setMenu(m_submenu.get());
    for (const MenuItemLayout& item : layout.items)
        addItem(item);
}

MenuItem::~MenuItem() = default;

// Only for an item with a submenu.
MenuItem& MenuItem::addItem(const MenuItemLayout& layout)
{
    m_items.push_back(new MenuItem(layout, this, m_handler));
    m_submenu->addAction(m_items.back());
    return *m_items.back();
}

void MenuItem::removeAllItems()
{
    for (MenuItem* item : std::exchange(m_items, {})) {
        m_submenu->removeAction(item);
        // It may be the item whose command is running.
        item->deleteLater();
    }
}

// Searches direct children only, and the tag must exist among them.
MenuItem& MenuItem::submenuWithTag(int tag) const
{
    return **std::ranges::find_if(m_items,
                                  [&](MenuItem* item) { return item->submenu() && item->tag() == tag; });
}

MenuItem& MenuItem::itemWithCommand(MenuCommand command) const
{
    return **std::ranges::find(m_items, command, &MenuItem::command);
}

// An unmarked item is not checkable either, which lets MainMenu recognise a marked one after Qt
// has toggled it.
void MenuItem::setMarked(bool marked)
{
    setCheckable(marked);
    setChecked(marked);
}

bool MenuItem::isReachable() const
{
    return isEnabled() && isVisible() && (!m_parentItem || m_parentItem->isReachable());
}
