/*
 * Shows the raw setting pane on top of the camera fixture and acts as its delegate. Redisplay
 * requests are carried out by attaching the profile and rendering, while the other callbacks here
 * leave short strings in requests for the tests to compare. Each render records the settings it
 * started with, and settle compares the last record with the settings in force to tell when the
 * work is done. Helpers find rows and menu items by their shown text and drive them with mouse and
 * key events.
 */
#include "Views/RawSettingPain/PaneFixture.h"

#include "Views/RawSettingPain/RawSettingParameters.h"
#include "Views/RawSettingPain/SettingsQueue.h"

#include <QMenu>

using namespace Testing;

void PaneFixture::SetUp()
{
    CameraFixture::SetUp();
    // Set before createPane, so the pane is built with this interval in place.
    config().PreviewTimerInterval = 20;
    createPane();
    original = settingsInForce();
}

void PaneFixture::TearDown()
{
    // Background tasks may still use the pane or the camera, so they finish first; then the pane
    // goes, and the camera last.
    Platform::drainBackgroundTasks();
    pane.reset();
    CameraFixture::TearDown();
}

void PaneFixture::createPane()
{
    pane = std::make_unique<RawSettingPainView>();
    pane->setDelegate(this);
    // The file has to be known before reloadData fills the rows.
    pane->profileView()->setCurrentFileID(fileID);
    pane->settingView()->setIsHoverEnabled(true);
    pane->reloadData();
    pane->resize(280, 700);
    pane->show();
}

PaneFixture::Settings PaneFixture::settingsInForce()
{
    Settings settings;
    for (const RawSettingValueInfo& row : viewRawParameters())
        settings[row.rowId] = {row.current.value, row.current.value2};
    return settings;
}

int PaneFixture::undoPoints()
{
    std::int64_t count = 0;
    std::int64_t position = 0;
    core.GetHistoryNum(count, position);
    // Returns the position in the history, not the number of entries.
    return static_cast<int>(position);
}

bool PaneFixture::fileHasSettings()
{
    // Leaves the image and inspects the folder again before asking. The call thus changes the
    // state of the core and is more than a query.
    core.changeImage();
    core.Inspect(std::filesystem::path(path).parent_path(), "A.KDW", false);
    return core.m_fileController->GetFileInfoByPath(path)->HasAttachedSettings();
}

void PaneFixture::settle()
{
    // Idle queues are not enough: the last render must also show the settings in force, or the
    // original ones if nothing was rendered. A change that never renders therefore runs into the
    // timeout.
    ASSERT_TRUE(waitUntil([this] {
        return pane->settingView()->settingsQueue().isIdle() && AppShell::shared().isIdle() &&
               (renders.empty() ? original : renders.back()) == settingsInForce();
    }));
}

void PaneFixture::loseCamera()
{
    unplug();
    // The reload lets the pane find out that the camera is gone, and the alert is closed after it.
    pane->reloadData();
    pane->closeAlertWindow();
}

QStringList PaneFixture::rowTitles() const
{
    QStringList titles;
    const QTableWidget* table = pane->settingView()->tableView();
    for (int row = 0; row < table->rowCount(); ++row)
        titles << table->item(row, 0)->text();
    return titles;
}

int PaneFixture::rowOf(const char* titleKey) const
{
    // An unknown title gives -1, for which shownValue returns an empty string.
    return static_cast<int>(rowTitles().indexOf(Platform::text(titleKey)));
}

QString PaneFixture::shownValue(const char* titleKey) const
{
    return pane->settingView()->tableView()->model()->index(rowOf(titleKey), 1).data().toString();
}

void PaneFixture::clickRow(const char* titleKey)
{
    clickCell(pane->settingView()->tableView(), rowOf(titleKey));
    // Off screen a popup activates itself; delivered after it has gone, that would close the next one.
    QApplication::processEvents();
}

void PaneFixture::clickCell(QTableWidget* table, int row)
{
    const QModelIndex cell = table->model()->index(row, 1);
    // A row scrolled out of view has its rectangle outside the viewport, where the click would
    // miss it.
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
}

QMenu* PaneFixture::openPopup()
{
    // Null when no popup is open or when the open one is not a menu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* PaneFixture::menuItem(const QString& title)
{
    for (QAction* item : openPopup() ? openPopup()->actions() : QList<QAction*>()) {
        if (item->text() == title)
            return item;
    }
    // Throwing ends the test with the missing title, so callers need not check for null.
    throw std::runtime_error("no open menu has the item " + title.toStdString());
}

void PaneFixture::pointAt(const QString& title)
{
    QAction* item = menuItem(title);
    // Highlights the item without triggering it, as a pointer resting on it would.
    openPopup()->setActiveAction(item);
}

void PaneFixture::choose(const QString& title)
{
    pointAt(title);
    QTest::keyClick(openPopup(), Qt::Key_Return);
}

void PaneFixture::render()
{
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    // Taken before the preview call, so the record matches the picture even if a setting changes
    // meanwhile.
    const Settings shown = settingsInForce();
    bool isResized = false;
    core.PreviewImage(fileID, 0, PreviewMode::Fast, isResized, false);
    Platform::runOnMain([&] { renders.push_back(shown); });
    // Idle is set after the record is made, because settle reads the last record as soon as the
    // application is idle.
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
}

void PaneFixture::endJob(const std::string& request)
{
    Platform::runOnMain([&] {
        // The request is stored before the status changes, so a test that waits for the status
        // finds it in the list.
        requests.push_back(request);
        AppShell::shared().setProcessingStatus(ProcessingStatus::EndBatchJob);
    });
}

void PaneFixture::delegateRawSettingPainKeyDown(RawSettingPainView*, QKeyEvent* event)
{
    requests.push_back("down " + QKeySequence(event->key()).toString().toStdString());
}

void PaneFixture::delegateRawSettingPainKeyUp(RawSettingPainView*, QKeyEvent* event)
{
    requests.push_back("up " + QKeySequence(event->key()).toString().toStdString());
}

void PaneFixture::delegateRawSettingPainRedisplay(RawSettingPainView*, bool attach, bool preview)
{
    // The profile is attached before rendering, and the rows are reloaded on the main thread once
    // the render is recorded.
    if (attach)
        core.AttachProfile(fileID);
    if (preview) {
        render();
        Platform::runOnMain([this] { pane->reloadData(); });
    }
}

void PaneFixture::delegateRawSettingPainPushCameraProfile(RawSettingPainView*, std::int64_t slot)
{
    requests.push_back("push slot " + std::to_string(slot));
}

void PaneFixture::delegateRawSettingPainApplyUserProfile(RawSettingPainView*, const std::string& folder,
                                                         const std::string& name, std::int64_t result)
{
    EXPECT_EQ(folder, profileFolder);
    endJob("apply " + name + ": " + std::to_string(result));
}

void PaneFixture::delegateRawSettingPainApplyCameraProfile(RawSettingPainView*, std::int64_t slot,
                                                           std::int64_t result)
{
    endJob("apply slot " + std::to_string(slot) + ": " + std::to_string(result));
}

void PaneFixture::delegateRawSettingPainCopyToCustomSettings(RawSettingPainView*,
                                                             const std::optional<std::string>& name,
                                                             const std::optional<std::string>&)
{
    // Without a name the entry reads "copy file".
    requests.push_back("copy " + name.value_or("file"));
}

void PaneFixture::delegateRawSettingPainQDEVError(RawSettingPainView*, std::int64_t code, const std::string&)
{
    requests.push_back("error " + std::to_string(code));
}

void PaneFixture::delegateRawSettingPainSetFolderMonitoring(RawSettingPainView*, bool monitoring)
{
    requests.push_back(monitoring ? "monitor on" : "monitor off");
}
