/*
 * Drives the application inside the test process as a user would: it starts an AppDelegate,
 * clicks, types and picks menu entries in its window, and reads back what the strip, the previews
 * and the settings show. launch() or run() must come first, since every access to the window goes
 * through m_delegate, which quit() clears again. Actions hand their effects to queues, so most
 * helpers end in settle(), which polls isSettled() until the window stays at rest. A wait that
 * fails throws through require() and so ends the test.
 */
#include "support/RunningApplication.h"

#include "Common/AppShell.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/MainWindowController.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/Menu/MainMenu.h"
#include "Controller/TitlePainView.h"
#include "Platform/Dispatch.h"
#include "Platform/Folders.h"
#include "Platform/Gui/MainLoop.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/ThreadObserveSession.h"
#include "QLN/FileController.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/RawSettingPain/SettingsQueue.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace Testing {

namespace {

constexpr std::int64_t kQuickInterval = 10;

// One step of the window queues the next, so it is at rest only when it stays so for some turns.
constexpr int kQuietTurns = 5;

// Throws where a GoogleTest assertion would only return, so that helpers that return a reference
// never go on without an object. The message ends in the processing status, such as "no popup
// opened (status 0)".
void require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what + " (status " +
                                 std::to_string(static_cast<int>(AppShell::shared().getProcessingStatus())) +
                                 ")");
}

std::vector<std::string> namesOf(const FileIDList& fileIDs)
{
    std::vector<std::string> names;
    std::ranges::transform(fileIDs, std::back_inserter(names), RunningApplication::nameOf);
    return names;
}

// Rows are found by their translated title, the first match winning. The result points at the
// value in column 1, or is invalid if no row has the title.
QModelIndex settingValue(const QTableWidget& table, const std::string& rowTitleKey)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->text() == Platform::text(rowTitleKey))
            return table.model()->index(row, 1);
    }
    return {};
}

// The shortest interval that the settings store accepts is a second, and every save reloads it. The camera
// monitor reads this record instead.
void hurryCameraMonitor()
{
    // Static, because the monitor is handed a pointer to it and may outlast any one test.
    static PreferenceConfig quick;
    quick.CameraConnectionMonitoringInterval = kQuickInterval;
    quick.CameraConnectedMonitoringInterval = kQuickInterval;
    MainController::GetInstance()->m_threadObserveSession->SetConfig(&quick);
}

} // namespace

// Clears what an earlier run left before anything is launched: camera, settings and pictures.
// restart() does not pass here, so settings and pictures survive it.
RunningApplication::RunningApplication() : m_folder(Platform::picturesFolder())
{
    unplugCamera();
    std::filesystem::remove_all(Platform::settingsFolder());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
}

RunningApplication::~RunningApplication()
{
    // Null after quit() or run(), when the application has already ended.
    if (m_delegate) {
        m_delegate->willTerminate();
        (void)waitUntil([this] { return m_delegate->isTerminated(); });
    }
}

void RunningApplication::createDelegate()
{
    // The delegate calls this when it makes its main window, so the monitor already has the short
    // intervals by the time the window is built.
    m_delegate = std::make_unique<AppDelegate>([](MainWindowDelegate& delegate) {
        hurryCameraMonitor();
        return MainWindowController::create(delegate);
    });
}

// With waits false it returns while the window may still be loading, and the caller has to wait
// for what it needs.
void RunningApplication::launch(const std::vector<std::string>& files, bool waits)
{
    createDelegate();
    m_delegate->applicationOpenFilesAtLaunch(files);
    m_delegate->applicationDidFinishLaunching();
    window().activateWindow();
    if (waits)
        settle();
}

// Returns only when the application ends, so whileRunning has to bring that about itself. If it
// throws, the application is ended for it, and the exception is passed on once the delegate is
// gone.
int RunningApplication::run(const std::function<void()>& whileRunning)
{
    createDelegate();
    // A step that throws must not unwind through Qt's event loop: the program ends, and then the test fails.
    std::exception_ptr failure;
    // The main queue is first in, first out, so the inner task comes after the start that run() queues.
    Platform::postToMain([&] {
        Platform::postToMain([&] {
            try {
                window().activateWindow();
                whileRunning();
            } catch (...) {
                failure = std::current_exception();
                m_delegate->willTerminate();
            }
        });
    });
    const int status = m_delegate->run({});
    m_delegate.reset();
    if (failure)
        std::rethrow_exception(failure);
    return status;
}

void RunningApplication::launchWithCamera(const Camera& camera)
{
    plugCamera(camera);
    // Does not settle yet: the window could come to rest before the monitor has noticed the
    // camera. The name in the title pane shows that it has.
    launch({}, false);
    require(waitUntil([this] { return window().titlePainView->getCameraName().has_value(); }),
            "no camera was found");
    settle();
}

void RunningApplication::restart()
{
    // Read before quit(), as the new window must come back to the same state, with or without a
    // camera.
    const bool hadCamera = FileQueries::isCameraConnected();
    quit();
    launch();
    require(waitUntil([&] { return window().titlePainView->getCameraName().has_value() == hadCamera; }),
            "no camera was found");
    settle();
}

void RunningApplication::quit()
{
    // Ends the application by closing its window. Until the next launch, helpers that reach for
    // the window must not be called.
    window().close();
    require(waitUntil([this] { return m_delegate->isTerminated(); }), "the application did not end");
    m_delegate.reset();
}

void RunningApplication::plug(const Camera& camera)
{
    plugCamera(camera);
    require(waitUntil([this] { return window().titlePainView->getCameraName().has_value(); }),
            "no camera was found");
    settle();
}

void RunningApplication::unplug()
{
    unplugCamera();
    require(waitUntil([this] { return !window().titlePainView->getCameraName(); }),
            "the camera was not missed");
    settle();
}

// Each clause covers one place where work can be pending. A new kind of deferred work needs its
// own clause, or settle() may return while it still runs.
bool RunningApplication::isSettled() const
{
    const WindowContext& parts = context();
    return AppShell::shared().isIdle() && !parts.busy->isOverlayVisible() &&
           parts.tasks.isCameraQueueIdle() && !parts.folders->isFolderSearching() &&
           !parts.camera->isConnectUpdating() &&
           window().rawSettingPainView->settingView()->settingsQueue().isIdle();
}

void RunningApplication::settle()
{
    int quietTurns = 0;
    const auto isAtRest = [&] {
        // Repeated on each turn, because a save made during the wait brings the slow intervals
        // back.
        hurryCameraMonitor();
        // One busy turn starts the count again: idle, idle, busy, idle counts 1, 2, 0, 1. The wait
        // ends at 6 in a row.
        quietTurns = isSettled() ? quietTurns + 1 : 0;
        return quietTurns > kQuietTurns;
    };
    require(waitUntil(isAtRest), "the window did not come to rest");
}

void RunningApplication::wakeWatch()
{
    context().monitors->resumeUnheld();
}

void RunningApplication::click(const std::string& name, Qt::KeyboardModifiers modifiers, bool waits)
{
    // Through the window, so that an overlay gets the click as it would the user's.
    const QWidget& item = cell(name);
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, modifiers,
                      item.mapTo(&window(), item.rect().center()));
    // Runs what the click queued even if the caller does not wait for the window to settle.
    flushMainQueue();
    if (waits)
        settle();
}

// Replaces the selection: for A, B, C it clicks A plainly and adds B and C with Ctrl. An empty
// list only clears it. The first name must not be repeated, as it would again be clicked without
// Ctrl.
void RunningApplication::select(const std::vector<std::string>& names)
{
    if (const std::vector<std::string> selected = selection(); !selected.empty()) {
        window().thumbnailPainView->deSelectAll();
        settle();
    }
    for (const std::string& name : names)
        click(name, name == names.front() ? Qt::NoModifier : Qt::ControlModifier);
}

void RunningApplication::press(const QKeySequence& keys)
{
    window().activateWindow();
    // Activation arrives later through the event loop, and Qt gives shortcuts only to the active
    // window. Neither this nor keyDown() settles, so callers do that themselves.
    require(waitUntil([this] { return window().isActiveWindow(); }), "the window did not become active");
    QTest::keySequence(window().windowHandle(), keys);
    flushMainQueue();
}

// The key stays down until keyUp(), so a test can look at what the application does meanwhile.
void RunningApplication::keyDown(Qt::Key key)
{
    window().activateWindow();
    require(waitUntil([this] { return window().isActiveWindow(); }), "the window did not become active");
    QTest::keyPress(window().windowHandle(), key);
    flushMainQueue();
}

void RunningApplication::keyUp(Qt::Key key)
{
    QTest::keyRelease(window().windowHandle(), key);
    flushMainQueue();
}

void RunningApplication::choose(const std::string& titleKey)
{
    // Checked first, so that a disabled item fails by its name and not through a trigger without
    // effect.
    require(isEnabled(titleKey), titleKey + " is disabled");
    menuItem(titleKey).trigger();
    flushMainQueue();
}

// The menu belongs to the application, so the reference is good only while the popup is open.
QMenu& RunningApplication::openSetting(const std::string& rowTitleKey)
{
    QTableWidget& table = *window().rawSettingPainView->settingView()->tableView();
    const QModelIndex value = settingValue(table, rowTitleKey);
    require(value.isValid(), "there is no row " + rowTitleKey);
    // A row outside the viewport has its rectangle outside it too, and the click would miss.
    table.scrollTo(value);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(value).center());
    require(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }),
            "no popup opened");
    return *qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The row is named by its text key, but the entry by the text shown in the menu, which must match
// exactly.
void RunningApplication::chooseSetting(const std::string& rowTitleKey, const QString& entry, bool waits)
{
    QMenu& popup = openSetting(rowTitleKey);
    // Held in a variable, because the iterator found below points into this list.
    const QList<QAction*> items = popup.actions();
    const auto item = std::ranges::find(items, entry, &QAction::text);
    require(item != items.end(), rowTitleKey + " has no entry " + entry.toStdString());
    popup.setActiveAction(*item);
    QTest::keyClick(&popup, Qt::Key_Return);
    flushMainQueue();
    if (waits)
        settle();
}

// A row that does not exist gives an empty string, the same as a row without a value.
QString RunningApplication::shownSetting(const std::string& rowTitleKey) const
{
    return settingValue(*window().rawSettingPainView->settingView()->tableView(), rowTitleKey)
        .data()
        .toString();
}

std::vector<std::string> RunningApplication::strip() const
{
    return namesOf(window().thumbnailPainView->getFileIDList());
}

std::vector<std::string> RunningApplication::selection() const
{
    return namesOf(window().thumbnailPainView->getSelectedFileIDList());
}

std::string RunningApplication::shown(int areaIndex) const
{
    return nameOf(area(areaIndex).currentfileID());
}

PreviewView& RunningApplication::area(int index) const
{
    PreviewPainView& pane = *window().previewPainView;
    // A negative index means the active area.
    PreviewView* found = pane.getPreviewAtIndex(index < 0 ? pane.activePreviewIndex() : index);
    require(found != nullptr, "there is no such preview area");
    return *found;
}

ThumbnailItem& RunningApplication::cell(const std::string& name)
{
    ThumbnailPainView& pane = *window().thumbnailPainView;
    ThumbnailScrollView& view = *pane.thumbnailScrollView();
    const std::string id = fileID(name);
    const int index = pane.getFileIndexInThumbnailContent(id);
    require(index >= 0, name + " is not in the strip");
    // Only after the strip has scrolled there and finished its pending pass can the file be
    // expected to have a cell. Use the reference at once, since later scrolling may give the cell
    // away.
    view.documentView()->scrollToIndex(index);
    require(waitUntil([&] { return !view.documentView()->isPassPending() && view.itemOfFile(id); }),
            name + " has no cell");
    return *view.itemOfFile(id);
}

QAction& RunningApplication::menuItem(const std::string& titleKey) const
{
    return child<QAction>(m_delegate->mainMenu()->statusMenu(), QString::fromStdString(titleKey));
}

bool RunningApplication::isEnabled(const std::string& titleKey) const
{
    // Changes to the menu may still be queued, and the answer would otherwise be the old one.
    flushMainQueue();
    return static_cast<MenuItem&>(menuItem(titleKey)).isReachable();
}

// Looks only in the folder that is open now, and gives an empty string for a name it does not
// have.
std::string RunningApplication::fileID(const std::string& name) const
{
    const Ref<QLNFileInfo> file =
        context().files().GetFileInfoByPath(context().config().FolderPath.get() + "/" + name);
    return file ? file->m_fileID : std::string();
}

std::string RunningApplication::nameOf(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    // An unknown ID is returned as it is, so it shows up in a failed comparison and is not lost.
    return file ? file->m_fileName : fileID;
}

WindowContext& RunningApplication::context() const
{
    // The cast is unchecked and relies on the factory in createDelegate(), which makes a
    // MainWindowController.
    return static_cast<MainWindowController&>(*m_delegate->mainWindowController()).context();
}

} // namespace Testing
