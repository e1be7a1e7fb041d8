#pragma once

#include "Controller/Menu/MenuItem.h"
#include "Platform/Dispatch.h"

#include <QSet>

class MainWindowInterface;
class MenuValidator;

// The main menu: keeps its items' states true, and its two changing submenus filled. A command runs only if
// its item passes validation at that very moment, however it was triggered. Main thread.
class MainMenu : public QObject {
public:
    // The menus start out disabled. `perform` runs the command of a chosen item.
    explicit MainMenu(MenuItem::Handler perform);

    // Puts the menus into the controller's window and validates against the controller from now on.
    void attach(MainWindowInterface& controller);
    // From now on nothing is validated or performed.
    void detach();

    MenuItem& statusMenu() { return m_statusMenu; }
    MenuItem& zoomMenu();

    void setMenuEnabled(bool enabled);
    void setPreferenceWindowOpen(bool open);
    void updateMenuState();
    void updateMenuScaleVal(int zoomID);
    void setMenuRecentFolderHistory();
    bool canPasteProfile() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuValidator validator() const;
    void didChoose(MenuItem& item);
    void menuWillOpen(MenuItem& menu);
    void menuDidClose(MenuItem& menu);
    void createApplicationsMenuItem();

    MenuItem::Handler m_perform;
    MenuItem m_statusMenu;
    MainWindowInterface* m_controller = nullptr;
    QSet<int> m_shortcutKeys;
    bool m_isPreferenceWindowOpen = false;
    unsigned m_openWithGeneration = 0;
    Platform::Lifetime m_lifetime;
};
