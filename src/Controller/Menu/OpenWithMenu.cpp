/*
 * Rebuilds a menu from plain rows, each of which becomes an action that passes its application to
 * the caller's callback.
 */
#include "Controller/Menu/OpenWithMenu.h"

#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"

#include <QMenu>

void fillOpenWithMenu(QMenu& menu, const std::vector<OpenWithItem>& items,
                      const std::function<void(const Platform::Application&)>& selectApplication)
{
    const auto add = [&](const OpenWithItem& item) {
        // An absolute path is loaded as an image file; any other name is looked up in the icon
        // theme.
        const QString iconName = Platform::toQString(item.application.icon);
        const QIcon icon = iconName.startsWith('/') ? QIcon(iconName) : QIcon::fromTheme(iconName);
        // The callback and the application are captured by value, because the action fires long
        // after this call has returned and its arguments may be gone.
        menu.addAction(
            icon, Platform::plainMenuTitle(item.title), &menu,
            [selectApplication, application = item.application] { selectApplication(application); });
    };

    menu.clear();
    // An empty submenu would open as a blank strip; say instead that nothing here can be chosen.
    if (items.empty()) {
        menu.addAction(Platform::plainMenuTitle(Platform::text("MENU_OPEN_FILES_NONE")))->setEnabled(false);
        return;
    }
    // At most one row should be marked as default, since the loop below passes over marked rows.
    // Rows A, B (default), C give B, a separator, A, C; without a default there is no separator.
    if (const auto first = std::ranges::find_if(items, &OpenWithItem::isDefault); first != items.end()) {
        add(*first);
        menu.addSeparator();
    }
    for (const OpenWithItem& item : items) {
        if (!item.isDefault)
            add(item);
    }
}
