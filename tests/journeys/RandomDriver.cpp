/*
 * Plays the user and the world by dice, one step per timer shot. A step first deals with an open
 * popup or question and otherwise picks a new action, while a small share of the steps moves the
 * camera or files or injects faults. Files that a click or key may change are recorded before it
 * is sent, because it may block in a dialog's loop while further steps run. Once the counted steps
 * are used up, the same timer goes on closing what is open until the window rests.
 */
#include "RandomDriver.h"

#include "Common/AppShell.h"
#include "Common/DialogWindow.h"
#include "Controller/AppDelegate.h"
#include "Controller/Crop/CropConfirmWindowController.h"
#include "Controller/Menu/MainMenu.h"
#include "QDEV.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace Testing {

namespace {

using enum MenuCommand;

// The pause is 1 + roll(12), so the steps are set 1 to 12 milliseconds apart.
constexpr int kLongestPauseMilliseconds = 12;
// Rows 0 to 6 of the settings table answer a click with a popup, which Escape leaves without a
// change. They may therefore be opened even for the spared file.
constexpr int kLeadingPopupRows = 7;
constexpr std::size_t kRememberedSteps = 60;

constexpr const char* kCalls[] = {"SendImage",   "PreviewImage",  "ConvertImage",         "CopyImage",
                                  "DeleteImage", "AttachProfile", "PasteAttachedProfile", "CropImage",
                                  "SetRating"};
constexpr const char* kSlowCalls[] = {"SendImage", "PreviewImage", "ConvertImage", "CropImage"};
constexpr int kWriteErrors[] = {ENOSPC, EIO, EDQUOT, EROFS};

// The codes that end the application by design are not among them.
constexpr std::int64_t kErrors[] = {QDEV_ERROR_NO_CAMERA, QDEV_ERROR_IMAGE_REFUSED, QDEV_ERROR_CAMERA_MODE,
                                    QDEV_ERROR_WRITE, QDEV_ERROR_FILE_READ};

// No step triggers these, so the window stays up and on the folder that is checked afterwards.
const std::set kLeavingCommands = {None, hide, willTerminate, doMenuSelectFolder};
const std::set kEditingCommands = {doMenuProfilePaste, doMenuUnDoSetting, doMenuReDoSetting, doMenuSetRating,
                                   doMenuChangeRating};
// The two rating commands are editing commands but are missing here, so a rating alone does not
// count as giving a file settings.
const std::set kGivingCommands = {doMenuProfilePaste, doMenuUnDoSetting, doMenuReDoSetting};

// Groups the items by command, since several may share one. It descends into every item, even one
// that was itself left out, so a submenu without a command of its own is still searched.
void collectReachable(const MenuItem& menu, std::map<MenuCommand, std::vector<MenuItem*>>& items)
{
    for (MenuItem* item : menu.items()) {
        if (!kLeavingCommands.contains(item->command()) && item->isReachable())
            items[item->command()].push_back(item);
        collectReachable(*item, items);
    }
}

// A modal widget goes first, and a visible DialogWindow is the fallback for a question that is not
// modal. Null means that nothing is asked, which run() needs before it calls the window at rest.
QWidget* openQuestion()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : visibleWindow<DialogWindow>();
}

// Through the window, so that an overlay or a disabled pane stops the click as it would the user's.
void clickAt(const QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, modifiers,
                      widget.mapTo(widget.window(), point));
}

// Where a cell is clicked: above its stars, which would rate its file. None when that spot is out of view.
std::optional<QPoint> spotToClick(const ThumbnailScrollView& strip, const ThumbnailItem& cell)
{
    // A cell of 120 by 150 is clicked at (60, 50).
    const QPoint point(cell.width() / 2, cell.height() / 3);
    if (!strip.rect().contains(cell.mapTo(&strip, point)))
        return std::nullopt;
    return point;
}

} // namespace

RandomDriver::RandomDriver(RunningApplication& app, unsigned seed) : m_app(app), m_dice(seed) {}

bool RandomDriver::run(int stepCount)
{
    m_stepsLeft = stepCount;
    // The context of the timer shots. It dies when run() returns, which drops the shot still
    // pending; that shot would otherwise call a step whose captured locals are gone.
    const QObject running;
    // A step may block in a dialog's loop, so the next one is on its way before it begins.
    std::function<void()> step = [&] {
        QTimer::singleShot(1 + roll(kLongestPauseMilliseconds), &running, [&] { step(); });
        takeNextStep();
    };
    step();

    while (m_stepsLeft > 0) {
        // Waits for progress and not for the whole run: the counter has to drop once per wait, so
        // a long run passes as long as it keeps moving. A step that blocks in a dialog does not
        // stop the count, since the steps nested in its loop lower it too.
        if (!waitUntil([this, before = m_stepsLeft] { return m_stepsLeft < before; }))
            return false;
    }
    // The faults end before the last wait, because a call that is still held could keep the window
    // from settling. Steps go on during that wait, but with none left to count they lead to
    // windDown().
    endFaults();
    return waitUntil([this] { return m_app.isSettled() && !openQuestion(); });
}

std::string RandomDriver::recentSteps() const
{
    std::string text;
    for (const std::string& step : m_recentSteps)
        text += step + "\n";
    return text;
}

void RandomDriver::takeNextStep()
{
    if (m_stepsLeft == 0)
        return windDown();
    --m_stepsLeft;
    // One step in eight is the world's, about 62 of 500.
    roll(8) == 0 ? actAsWorld() : actAsUser();
}

void RandomDriver::actAsUser()
{
    // The topmost thing is answered first: a popup may lie over a dialog, and a dialog over the
    // window.
    if (QWidget* popup = QApplication::activePopupWidget())
        return answerPopup(*popup);
    if (QWidget* question = openQuestion())
        return answerWindow(*question);

    // Or else a click on another picture would end most crops before they are saved.
    if (AppShell::shared().isCroppingProcess() && roll(2))
        return useCropTool();

    // Of the twelve sides the menu has 0 to 3, thumbnails 4 and 5, settings 6 and 7, and the last
    // four actions one each. A roll of 8, for example, drags in the preview.
    const int choice = roll(12);
    if (choice < 4)
        chooseMenuItem();
    else if (choice < 6)
        clickThumbnail();
    else if (choice < 8)
        openSetting();
    else if (choice < 9)
        dragInPreview();
    else if (choice < 10)
        useCropTool();
    else if (choice < 11)
        useProfilePane();
    else {
        constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape};
        const Qt::Key key = pick(kKeys);
        note("press " + QKeySequence(key).toString().toStdString());
        QTest::keyClick(m_app.window().windowHandle(), key);
    }
}

void RandomDriver::actAsWorld()
{
    // Plugging in has three sides against one for unplugging, so the camera is there most of the
    // time. Sides 10 to 16 end the faults, seven against the four that start one (4, 5, 6 and 9),
    // so real work gets done between them.
    const int choice = roll(17);
    const std::string visitor = m_app.path("VISITOR" + std::to_string(roll(3)) + ".KDW");
    if (choice < 1) {
        note("unplug");
        unplugCamera();
    } else if (choice < 4) {
        if (!FileQueries::isCameraConnected()) {
            note("plug");
            plugCamera();
        }
    } else if (choice < 6) {
        const std::string call = pick(kCalls);
        note("fail " + call);
        // Kept so that endFaults() can put the call back. The same call may be drawn twice, which
        // a set absorbs.
        m_failingCalls.insert(call);
        failCall(call, pick(kErrors));
    } else if (choice < 7) {
        note("stall");
        // emplace() destroys the latch of an earlier stall before it makes the new one, so there
        // is one at most.
        m_stall.emplace(pick(kSlowCalls));
    } else if (choice < 9) {
        note("add or remove " + visitor);
        // remove() returns false when there was no such file, and then one is written. Shot
        // numbers 100 to 199 stay clear of the small ones that the test gives its own pictures.
        if (!std::filesystem::remove(visitor))
            writeKdw(visitor, {.shotNumber = 100 + roll(100)});
        m_visitors.insert(std::filesystem::path(visitor).filename());
        m_app.wakeWatch();
    } else if (choice < 10) {
        failWrites();
    } else {
        endFaults();
    }
}

void RandomDriver::windDown()
{
    // Closes one layer per call and relies on being called again for the next. Questions are still
    // answered at random here, so a crop may yet be saved, and answerWindow() records it as usual.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    else if (QWidget* question = openQuestion())
        answerWindow(*question);
    else if (AppShell::shared().isCroppingProcess() && m_app.isEnabled("MENU_IMAGE_CROP"))
        m_app.menuItem("MENU_IMAGE_CROP").trigger();
}

void RandomDriver::answerWindow(QWidget& window)
{
    note("answer " + window.windowTitle().toStdString());
    if (auto* panel = qobject_cast<QFileDialog*>(&window)) {
        // Accepting a folder makes copies in it, and the name that the crop's panel offers is free. Any other
        // file that is accepted could be a picture that is replaced.
        const bool isCropPanel = dynamic_cast<CropConfirmWindowController*>(panel->parentWidget()) != nullptr;
        if (isCropPanel && roll(3) == 0) {
            // A name of the user's own, which is no picture's: the crop ends in ".jpg" whatever is typed, and
            // a name that is taken is refused, after which the panel asks again.
            constexpr const char* kTypedNames[] = {"crop", "crop.jpg", "crop.png"};
            // For "crop" the set receives crop and crop.jpg, for "crop.png" it receives crop.png
            // and crop.png.jpg. They go in before the panel is accepted, so a recorded name need
            // not have a file.
            const std::string typed = pick(kTypedNames);
            panel->selectFile(QString::fromStdString(typed));
            // The crop takes its source's settings along, and no name tells where they came from.
            m_givenSettings.insert({typed, typed + ".jpg"});
        }
        // QFileDialog makes accept() protected. Through the base class, where it is public, the
        // virtual call still reaches the file dialog's own version.
        QDialog& dialog = *panel;
        return (panel->fileMode() == QFileDialog::Directory || isCropPanel) && roll(2) ? dialog.accept()
                                                                                       : dialog.reject();
    }
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    buttons.removeIf([&](const QPushButton* button) { return !button->isVisible() || !button->isEnabled(); });
    // One time in six the window is closed instead, which is also the way out when it has no
    // button to press.
    if (buttons.isEmpty() || roll(6) == 0) {
        window.close();
        return;
    }

    QPushButton* button = pick(buttons);
    const auto* cropQuestion = dynamic_cast<CropConfirmWindowController*>(&window);
    // The button waits in the question whether to replace the source.
    if (cropQuestion && button->objectName() == "btnSave")
        m_croppedOver.insert(RunningApplication::nameOf(cropQuestion->crop().fileID));
    button->click();
}

void RandomDriver::answerPopup(QWidget& popup)
{
    // While editing is allowed, Down has one half and Return and Escape a quarter each. With the
    // spared file shown or selected, Return is never pressed, so Down and Escape share the keys
    // evenly and no entry is taken.
    const Qt::Key key = roll(2) ? Qt::Key_Down : mayEdit() && roll(2) ? Qt::Key_Return : Qt::Key_Escape;
    note("popup " + QKeySequence(key).toString().toStdString());
    if (key == Qt::Key_Return)
        noteGivenSettings(m_givenSettings);
    QTest::keyClick(&popup, key);
}

// By command first, so that the many zoom steps and sort orders do not crowd out the jobs.
void RandomDriver::chooseMenuItem()
{
    MainMenu& menu = *m_app.delegate().mainMenu();
    // Brings the items up to date first, since they are then collected by whether they can be
    // reached.
    menu.updateMenuState();
    std::map<MenuCommand, std::vector<MenuItem*>> items;
    collectReachable(menu.statusMenu(), items);
    if (!mayEdit())
        std::erase_if(items, [](const auto& entry) { return kEditingCommands.contains(entry.first); });
    // Or else the strip would be empty most of the time.
    if (roll(8) != 0) {
        // Both commands thus stay in one draw out of eight.
        items.erase(doMenuFilteringByRating);
        items.erase(doMenuDelete);
    }
    if (items.empty())
        return;

    // With ten zoom items under one command and a single item under another, each of the two
    // commands has a chance of one half.
    MenuItem* item = pick(std::next(items.begin(), roll(static_cast<int>(items.size())))->second);
    note("choose " + item->objectName().toStdString());
    if (kGivingCommands.contains(item->command()))
        noteGivenSettings(m_givenSettings);
    else if (item->command() == doMenuConvertImage)
        noteGivenSettings(m_converted);
    item->trigger();
}

void RandomDriver::clickThumbnail()
{
    ThumbnailScrollView& strip = *m_app.window().thumbnailPainView->thumbnailScrollView();
    const auto cells = strip.visibleItems();
    if (cells.empty())
        return;
    const ThumbnailItem* cell = pick(cells);
    const std::optional<QPoint> point = spotToClick(strip, *cell);
    if (!point)
        return;
    // The plain click is listed three times to weight it: three clicks in five have no modifier,
    // and Control and Shift get one in five each.
    constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                   Qt::ControlModifier, Qt::ShiftModifier};
    note("click a thumbnail");
    clickAt(*cell, *point, pick(kModifiers));
}

void RandomDriver::openSetting()
{
    QTableWidget& table = *m_app.window().rawSettingPainView->settingView()->tableView();
    // Rows further down open a dialog, whose buttons are pressed blindly.
    const int rowCount = mayEdit() ? table.rowCount() : std::min(table.rowCount(), kLeadingPopupRows);
    // roll() takes a remainder by its argument, so an empty table has to leave before it. The
    // checks for empty lists ahead of pick() have the same reason.
    if (rowCount == 0 || !table.isVisible())
        return;
    const QModelIndex value = table.model()->index(roll(rowCount), 1);
    // The row may be scrolled out of view, where a click on its rectangle would miss the table.
    table.scrollTo(value);
    note("open setting " + std::to_string(value.row()));
    // Which button of the dialog will be pressed is not known yet, so the files are recorded as
    // soon as it is opened. For the popup rows answerPopup() does this, and only on Return.
    if (value.row() >= kLeadingPopupRows)
        noteGivenSettings(m_givenSettings);
    // visualRect() is in the viewport's coordinates, so the click is mapped from the viewport and
    // not from the table.
    clickAt(*table.viewport(), table.visualRect(value).center());
}

void RandomDriver::dragInPreview()
{
    const QWidget& pane = *m_app.window().previewPainView;
    // Below the toolbar and above the stars.
    const auto somewhere = [&] {
        // In a pane 800 high, y runs from 200 to 300. The + 1 keeps the argument of roll() above
        // zero in a pane lower than 8 pixels.
        const QPoint point(roll(pane.width()), pane.height() / 4 + roll(pane.height() / 8 + 1));
        return pane.mapTo(&m_app.window(), point);
    };
    const QPoint from = somewhere();
    const QPoint to = somewhere();
    QWindow* window = m_app.window().windowHandle();
    note("drag in the preview");
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

// Frames are drawn by dragInPreview too.
void RandomDriver::useCropTool()
{
    // A crop takes several calls, each doing what the present state allows: click a JPEG, choose
    // the command, then draw a frame or press Return. During a crop, two calls in three press
    // Return.
    if (AppShell::shared().isCroppingProcess()) {
        if (roll(3) == 0)
            return dragInPreview();
        note("press Return to crop");
        return QTest::keyClick(m_app.window().windowHandle(), Qt::Key_Return);
    }
    if (m_app.isEnabled("MENU_IMAGE_CROP")) {
        note("choose MENU_IMAGE_CROP");
        return m_app.menuItem("MENU_IMAGE_CROP").trigger();
    }
    // Only a JPEG can be cropped.
    ThumbnailScrollView& strip = *m_app.window().thumbnailPainView->thumbnailScrollView();
    std::vector<const ThumbnailItem*> jpegs;
    for (const ThumbnailItem* cell : strip.visibleItems()) {
        if (QString::fromStdString(RunningApplication::nameOf(cell->fileID()))
                .endsWith(".jpg", Qt::CaseInsensitive))
            jpegs.push_back(cell);
    }
    if (jpegs.empty())
        return;
    const ThumbnailItem* cell = pick(jpegs);
    const std::optional<QPoint> point = spotToClick(strip, *cell);
    if (!point)
        return;
    note("click a JPEG");
    clickAt(*cell, *point);
}

// Its lists apply a registered profile or a camera's slot to the shown file, and its buttons go back to the
// shooting conditions, register a profile or fill a slot.
void RandomDriver::useProfilePane()
{
    const RawProfileView& pane = *m_app.window().rawSettingPainView->profileView();
    if (!pane.isVisible() || !mayEdit())
        return;
    // Each point is in the coordinates of its own widget, which for a list row is the viewport.
    // Every button and every row in view is one target, so a long list is clicked more often than
    // a button.
    std::vector<std::pair<const QWidget*, QPoint>> targets;
    for (const QPushButton* button : pane.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled())
            targets.emplace_back(button, button->rect().center());
    }
    for (const QTableWidget* list : pane.findChildren<QTableWidget*>()) {
        for (int row = 0; list->isVisible() && row < list->rowCount(); ++row) {
            const QRect cell = list->visualRect(list->model()->index(row, 0));
            // A row that is scrolled away has its rectangle outside the viewport, and a click
            // there would land on something else.
            if (list->viewport()->rect().contains(cell.center()))
                targets.emplace_back(list->viewport(), cell.center());
        }
    }
    if (targets.empty())
        return;
    const auto [widget, point] = pick(targets);
    note("click " + widget->objectName().toStdString() + " in the profiles");
    // Recorded for every target, since it is not told apart here which of them change the shown
    // file.
    noteGivenSettings(m_givenSettings);
    clickAt(*widget, point);
}

void RandomDriver::failWrites()
{
    constexpr Platform::FileStep kSteps[] = {Platform::FileStep::Open, Platform::FileStep::Write,
                                             Platform::FileStep::Flush, Platform::FileStep::Rename};
    const Platform::FileStep failing = pick(kSteps);
    const int number = pick(kWriteErrors);
    note("fail the application's writes at step " + std::to_string(static_cast<int>(failing)) + " with " +
         std::strerror(number));
    // Writes into the camera's own folder go through. The slash at the end keeps a folder whose
    // name merely begins the same from being spared too.
    const std::string spared = cameraFolder() + "/";
    // The captures are copies, because the function outlives this call. If Rename is to fail with
    // ENOSPC, then Open, Write and Flush get 0 and Rename gets ENOSPC. A second fault replaces the
    // first.
    m_writeFault.emplace([=](Platform::FileStep step, const std::string& target) {
        return step == failing && !target.starts_with(spared) ? number : 0;
    });
}

void RandomDriver::endFaults()
{
    note("end the faults");
    m_stall.reset();
    m_writeFault.reset();
    // exchange() empties the set while its old names are walked, and code 0 lifts the failure of
    // each call.
    for (const std::string& call : std::exchange(m_failingCalls, {}))
        failCall(call, 0);
}

bool RandomDriver::mayEdit() const
{
    // Both are asked, because an edit may go to the shown file or to the whole selection.
    return m_app.shown() != kSparedFile && std::ranges::count(m_app.selection(), kSparedFile) == 0;
}

void RandomDriver::noteGivenSettings(std::set<std::string>& files)
{
    // Takes the shown file as well as the selection, whichever the command will use. An empty name
    // means that no file is shown.
    if (const std::string shown = m_app.shown(); !shown.empty())
        files.insert(shown);
    for (const std::string& name : m_app.selection())
        files.insert(name);
}

void RandomDriver::note(const std::string& step)
{
    const int status = static_cast<int>(AppShell::shared().getProcessingStatus());
    std::string selection;
    for (const std::string& name : m_app.selection())
        selection += " " + name;
    // Written before the step acts, so a line tells the state that the step met, such as "status
    // 0, showing 1.KDW, selected 1.KDW: unplug".
    m_recentSteps.push_back("status " + std::to_string(status) + ", showing " + m_app.shown() + ", selected" +
                            selection + ": " + step);
    if (m_recentSteps.size() > kRememberedSteps)
        m_recentSteps.pop_front();
    // Looked for at each step and copied only at the first sight, because the deque would soon
    // push out the steps that led to it. The last line of the copy has not acted yet, so the cause
    // lies above it.
    std::error_code absent;
    if (m_stepsBeforeSparedSidecar.empty() &&
        std::filesystem::exists(m_app.path(std::string(kSparedFile) + ".quillon"), absent))
        m_stepsBeforeSparedSidecar = recentSteps();
}

} // namespace Testing
