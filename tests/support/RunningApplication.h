#pragma once

#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "support/FakeWorkspace.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <QKeySequence>

#include <functional>
#include <memory>

class AppDelegate;
class PreviewView;
class QAction;
class QMenu;
class ThumbnailItem;

namespace Testing {

// The whole application, with its real delegate and window, over the simulated camera and a fake desktop.
// Link quillon_test_application. Files are named by their names in the current folder; a step that cannot be
// taken or that never ends throws, and so fails the test. Modal windows are answered with WhenShown.
//
//     RunningApplication app;
//     writeKdw(app.path("A.KDW"));
//     app.launchWithCamera();
//     app.click("A.KDW");
//     app.choose("MENU_CONVERT");
class RunningApplication {
public:
    // Starts from an empty home without a camera. Nothing runs until launch.
    RunningApplication();
    ~RunningApplication();

    // The pictures folder, which a first start shows.
    const std::string& folder() const { return m_folder; }
    std::string path(const std::string& name) const { return m_folder + "/" + name; }

    // Each returns once the folder is loaded and the window is idle, unless it is told not to wait.
    void launch(const std::vector<std::string>& files = {}, bool waits = true);
    void launchWithCamera(const Camera& camera = {});
    void restart();
    // Runs the program as its main function does, with the delegate's own event loop and signal handling,
    // until it ends, and returns its exit status. `whileRunning` is called once the start is under way.
    int run(const std::function<void()>& whileRunning);

    // Closes the window and waits for the end.
    void quit();

    // Both wait until the window has followed.
    void plug(const Camera& camera = {});
    void unplug();

    // Nothing is running or queued: the status is Idle, the overlay gone, the folder loaded.
    bool isSettled() const;
    void settle();

    // Lets the folder watch look now, without waiting for its interval.
    void wakeWatch();

    // ---- Input. Those that select wait for the preview unless told not to.
    void click(const std::string& name, Qt::KeyboardModifiers modifiers = {}, bool waits = true);
    // The first by a click, the others by Ctrl-clicks.
    void select(const std::vector<std::string>& names);
    // Presses and releases the keys in the window, where they may be a menu's shortcut.
    void press(const QKeySequence& keys);
    // A key held down as a finger holds it, until keyUp; neither repeats.
    void keyDown(Qt::Key key);
    void keyUp(Qt::Key key);
    // A menu item by its title key. It must be enabled.
    void choose(const std::string& titleKey);
    // Picks an entry from the popup of a row of the settings list.
    void chooseSetting(const std::string& rowTitleKey, const QString& entry, bool waits = true);
    QMenu& openSetting(const std::string& rowTitleKey);
    QString shownSetting(const std::string& rowTitleKey) const;

    // ---- What the user sees
    std::vector<std::string> strip() const;
    std::vector<std::string> selection() const;
    // The file of a preview area, by default the active one; empty when it shows none.
    std::string shown(int areaIndex = -1) const;
    PreviewView& area(int index = -1) const;
    // Scrolls the cell into view first.
    ThumbnailItem& cell(const std::string& name);
    QAction& menuItem(const std::string& titleKey) const;
    bool isEnabled(const std::string& titleKey) const;

    std::string fileID(const std::string& name) const;
    static std::string nameOf(const std::string& fileID);

    AppDelegate& delegate() const { return *m_delegate; }
    WindowContext& context() const;
    MainWindow& window() const { return context().window; }

    FakeWorkspace workspace;

private:
    void createDelegate();

    std::string m_folder;
    std::unique_ptr<AppDelegate> m_delegate;
};

} // namespace Testing
