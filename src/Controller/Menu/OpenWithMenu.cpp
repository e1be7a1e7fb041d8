#include "Controller/Menu/OpenWithMenu.h"

#include "Platform/Gui/FileNames.h"

#include <QMenu>

void fillOpenWithMenu(QMenu& menu, const std::vector<OpenWithItem>& items,
                      const std::function<void(const Platform::Application&)>& selectApplication)
{
    const auto add = [&](const OpenWithItem& item) {
        const QString iconName = Platform::toQString(item.application.icon);
        const QIcon icon = iconName.startsWith('/') ? QIcon(iconName) : QIcon::fromTheme(iconName);
        menu.addAction(
            icon, Platform::plainMenuTitle(item.title), &menu,
            [selectApplication, application = item.application] { selectApplication(application); });
    };

    menu.clear();
    if (const auto first = std::ranges::find_if(items, &OpenWithItem::isDefault); first != items.end()) {
        add(*first);
        menu.addSeparator();
    }
    for (const OpenWithItem& item : items) {
        if (!item.isDefault)
            add(item);
    }
}
