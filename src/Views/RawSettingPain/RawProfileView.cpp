/*
 * Marks the source of the active file's settings and lets a click replace it with another. The
 * source is kept as one code: viewRawParameters() brings it into line with a freshly read profile
 * list, and showProfiles() turns it into check marks. A choice must first pass beginApplying(); a
 * queued task then calls the core, updates the code, informs the delegate and reloads. Slots are
 * applied in the background and the rest on the main thread, which is why the file ID sits behind
 * a mutex and the code is atomic.
 */
#include "Views/RawSettingPain/RawProfileView.h"

#include "Common/AppShell.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/RawSettingPain/PaneTable.h"
#include "Views/RawSettingPain/ProfileCommands.h"
#include "Views/RawSettingPain/RawProfileDelegate.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kCheckColumn = 0;
constexpr int kNameColumn = 1;

MainController& core()
{
    return *MainController::GetInstance();
}

// Null unless it is a KDW file that the camera can develop.
Ref<QLNFileInfo> supportedKdwRecord(const std::string& fileID)
{
    const Ref<QLNFileInfo> record = core().m_fileController->GetFileInfo(fileID);
    return record && record->IsKdw() && record->IsSupported() ? record : nullptr;
}

// The main window's job for the rest of the selection ends this status.
bool beginApplying()
{
    // Any status but Idle turns the choice away, so a second click during a running job has no
    // effect. Test and set need no lock, as both callers are on the main thread.
    if (!AppShell::shared().isIdle())
        return false;
    AppShell::shared().setProcessingStatus(ProcessingStatus::ApplyingSettings);
    return true;
}

// markedRow may be a number that is no row, such as -1 or a negative code; then no row gets the
// mark. Rows survive from one call to the next, so the mark has to be taken off the others and not
// just put on one.
void showList(QTableWidget* table, const QStringList& titles, int markedRow, const QPixmap& mark)
{
    table->setRowCount(static_cast<int>(titles.size()));
    for (int row = 0; row < titles.size(); ++row) {
        QTableWidgetItem* check = PaneTable::item(table, row, kCheckColumn);
        check->setData(Qt::DecorationRole, row == markedRow ? QVariant(mark) : QVariant());
        PaneTable::setText(PaneTable::item(table, row, kNameColumn), titles[row]);
    }
}

} // namespace

RawProfileView::RawProfileView(RawProfileDelegate& delegate, QWidget* parent)
    : QWidget(parent), m_delegate(delegate), m_saveProfilePath(Platform::settingsFolder())
{
    m_commands = std::make_unique<ProfileCommands>(*this, delegate, m_saveProfilePath);
    buildControls();
    connectControls();
}

// Defined here because the header only declares ProfileCommands, and unique_ptr needs the whole
// type to delete it.
RawProfileView::~RawProfileView() = default;

void RawProfileView::connectControls()
{
    connect(m_reflectPhotographingConditionsBtn, &QPushButton::clicked, this,
            [this] { onPushPhotographingCondition(); });
    connect(m_customSettingsCopyBtn, &QPushButton::clicked, this, [this] { onPushCustomSettingsCopy(); });

    // The pointer to member lets both sections share one handler. The state goes to the
    // preferences as 1 or 0, and the layout then follows the button.
    const auto connectSection = [this](QAbstractButton* button,
                                       Setting<int32_t> PreferenceLayout::*openState) {
        connect(button, &QAbstractButton::toggled, this, [this, openState](bool isOpen) {
            (*core().m_preferenceController->m_preferenceLayout).*openState = isOpen ? 1 : 0;
            updateSections();
        });
    };
    connectSection(m_disclosureUserProfile, &PreferenceLayout::OpenStateUserProfile);
    connectSection(m_disclosureCameraProfile, &PreferenceLayout::OpenStateCameraProfile);

    for (QTableWidget* table : {m_userProfileView, m_cameraProfileView}) {
        // Not the selection: focus, a right click and a reload all move that.
        connect(table, &QTableWidget::cellClicked, this,
                [this, table](int row) { didSelectRow(table, row); });
        connect(table, &QWidget::customContextMenuRequested, this,
                [this, table](QPoint point) { menuForEvent(table, point); });
        // cellClicked comes from the mouse alone; eventFilter() adds the keys.
        table->installEventFilter(this);
    }
}

std::string RawProfileView::currentFileID() const
{
    const std::lock_guard lock(m_fileIDMutex);
    return m_currentFileID;
}

void RawProfileView::setCurrentFileID(const std::string& fileID)
{
    // currentFileID() takes the same mutex, which is not recursive, so the comparison must be over
    // before the lock below. Setting the ID that is already there sends no message.
    if (fileID != currentFileID())
        Platform::forwardToMain(m_lifetime.guard([this] { m_delegate.delegateRawProfileWillChangeFile(); }));
    const std::lock_guard lock(m_fileIDMutex);
    m_currentFileID = fileID;
}

void RawProfileView::onPushSaveCustomProfile()
{
    m_commands->saveProfile();
}

void RawProfileView::closeAlertWindow()
{
    m_commands->closeAlertWindow();
}

// The order matters: the first step settles the names and the code, the second fills the rows from
// them, and the third divides the height by the number of slot rows.
void RawProfileView::reloadData()
{
    viewRawParameters();
    showProfiles();
    updateSections();
}

void RawProfileView::didRenameProfile(const std::string& oldName, const std::string& newName)
{
    // The old list is corrected before the reload, because viewRawParameters() takes the applied
    // name from it by index. With code 1 and the list A, B, renaming B to C makes it search for C;
    // otherwise it would search for B and end at kHandEdited.
    std::ranges::replace(m_profileNames, oldName, newName);
    reloadData();
}

// The applied profile is followed by its name, also across reloads that leave the list empty.
void RawProfileView::viewRawParameters()
{
    // An index is good only for the list it came from, so it becomes a name before the list is
    // read again. Code 2 in A, B, C is kept as C, and if A has since been deleted, C is found at
    // 1. A code past the end, as after a reload with hidden settings, leaves the earlier name in
    // place.
    const int code = m_selectProfileValue;
    if (code < 0)
        m_appliedProfileName.clear();
    else if (code < std::ssize(m_profileNames))
        m_appliedProfileName = m_profileNames[code];

    m_profileNames.clear();
    if (m_isHideSetting)
        return;

    const bool isListed = core().EnumRegisteredProfile(m_saveProfilePath, m_profileNames) == CoreResult::kOk;
    // If the listing fails, the code stays as it was.
    if (isListed && !m_appliedProfileName.empty())
        m_selectProfileValue = selectionOfProfile(m_appliedProfileName);

    const Ref<QLNFileInfo> record = supportedKdwRecord(currentFileID());
    // Comes last because a file shown as shot overrides whatever the search above found.
    if (record && record->IsShownAsShot())
        m_selectProfileValue = ProfileSelection::kShootingConditions;
}

int RawProfileView::selectionOfProfile(const std::string& name) const
{
    // A name that is no longer listed, such as that of a deleted profile, counts as edited by
    // hand.
    const auto entry = std::ranges::find(m_profileNames, name);
    return entry == m_profileNames.end() ? ProfileSelection::kHandEdited
                                         : static_cast<int>(entry - m_profileNames.begin());
}

void RawProfileView::showProfiles()
{
    const int code = m_selectProfileValue;
    // Hidden settings are no file's, and nothing is marked as their source.
    const bool isMarked = !m_isHideSetting;
    constexpr int kNoRow = -1;
    const QPixmap mark = Platform::picture(isSupportKdw() ? "CHECK" : "CHECK_WHITE",
                                           m_userProfileView->iconSize(), devicePixelRatioF());
    m_shootingProfileChk->setPixmap(mark);
    m_shootingProfileChk->setVisible(isMarked && code == ProfileSelection::kShootingConditions);
    m_customProfileChk->setPixmap(mark);
    m_customProfileChk->setVisible(isMarked && code == ProfileSelection::kHandEdited);

    QStringList profileTitles;
    for (const std::string& name : m_profileNames)
        profileTitles << Platform::toQString(name);
    // A user profile's code is its row, and the negative codes match no row.
    showList(m_userProfileView, profileTitles, isMarked ? code : kNoRow, mark);

    QStringList slotTitles;
    for (const CameraSlot& slot : cameraSlots())
        slotTitles << slot.title + "    " + slot.name;
    // Undoes cameraSlot(): slot 3 has the code -303, and -301 + 303 gives row 2. Other sources
    // land outside the table: kHandEdited gives -101 and user profile 4 gives -305.
    showList(m_cameraProfileView, slotTitles, isMarked ? ProfileSelection::cameraSlot(1) - code : kNoRow,
             mark);
}

bool RawProfileView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The cast holds because this filter is installed on the two tables and on nothing else.
        auto* table = static_cast<QTableWidget*>(watched);
        const bool isChoice = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (isChoice && !table->selectedItems().isEmpty()) {
            didSelectRow(table, table->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RawProfileView::menuForEvent(QTableWidget* table, QPoint point)
{
    table->clearSelection();
    // Row is -1 below the last entry, and no menu opens there. The point is in the viewport's
    // coordinates, for this lookup as for the mapping to the screen.
    const int row = table->indexAt(point).row();
    if (row < 0 || AppShell::shared().isCroppingProcess())
        return;

    const QPoint onScreen = table->viewport()->mapToGlobal(point);
    if (table == m_userProfileView)
        m_commands->showProfileMenu(m_profileNames[row], onScreen);
    else
        m_commands->showSlotMenu(row + 1, onScreen);
}

void RawProfileView::didSelectRow(QTableWidget* table, int row)
{
    table->clearSelection();
    if (!beginApplying())
        return;
    // The name is copied now, since a reload before the task runs could put another profile in
    // this row. Slots are counted from 1, rows from 0.
    if (table == m_userProfileView)
        Platform::postToMain(
            m_lifetime.guard([this, name = m_profileNames[row]] { didSelectUserProfile(name); }));
    else
        didSelectCameraProfile(row + 1);
}

bool RawProfileView::isSupportKdw() const
{
    return supportedKdwRecord(currentFileID()) != nullptr;
}

void RawProfileView::onPushCustomSettingsCopy()
{
    // No name: the active file's settings go to the camera.
    m_delegate.delegateRawProfileCopyToCustomSettings(std::nullopt, std::nullopt);
}

void RawProfileView::onPushPhotographingCondition()
{
    TRACE_SCOPE();
    if (!beginApplying())
        return;
    Platform::postToMain(m_lifetime.guard([this] {
        // The core's settings are those of the file that the camera holds, which may be one that the user has
        // just left; the job that follows takes them off the chosen file itself.
        if (isSupportKdw() && currentFileID() == core().GetActiveFileID()) {
            // As in the other two ways of applying, the history is pushed before the settings
            // change.
            core().PushHistory();
            if (core().ReflectShootingCondition() == CoreResult::kOk)
                m_selectProfileValue = ProfileSelection::kShootingConditions;
        }
        // Sent whether or not the core was asked and whatever it answered, because the job behind
        // it works on the chosen file.
        m_delegate.delegateRawProfilePushShootingCondition();
        reloadData();
    }));
}

void RawProfileView::didSelectUserProfile(const std::string& name)
{
    core().PushHistory();
    const std::string fileID = currentFileID();
    // Stays kOk for a file that is not supported; the delegate's apply message still goes out.
    std::int64_t result = CoreResult::kOk;
    if (supportedKdwRecord(fileID)) {
        result = core().ApplyRegisteredProfile(m_saveProfilePath, name, fileID);
        if (result == CoreResult::kOk) {
            result = core().ReloadAttachedProfile(fileID, true);
            // The profile is applied by now, so it gets the mark even if reloading the attached
            // profile failed. That failure travels on in result.
            m_selectProfileValue = selectionOfProfile(name);
            m_delegate.delegateRawProfilePushUserProfile();
            reloadData();
        }
    }
    Platform::postToBackground(
        m_lifetime.guard([&delegate = m_delegate, folder = m_saveProfilePath, name, result] {
            delegate.delegateRawProfileApplyUserProfile(folder, name, result);
        }));
}

// The slot's settings come from the camera, so all of this runs in the background.
void RawProfileView::didSelectCameraProfile(int slot)
{
    // Made here on the main thread, as it touches the pane; the background task only passes it on.
    const Platform::Task showApplied = m_lifetime.guard([this, slot] {
        m_selectProfileValue = ProfileSelection::cameraSlot(slot);
        m_delegate.delegateRawProfilePushCustomSettings(slot);
        reloadData();
    });

    // Captures no pointer to the pane. The file ID is read at the click, so the slot goes to that
    // file even if the user moves to another meanwhile.
    Platform::postToBackground(
        [&delegate = m_delegate, token = m_lifetime.token(), fileID = currentFileID(), slot, showApplied] {
            core().PushHistory();
            std::int64_t result = CoreResult::kOk;
            if (supportedKdwRecord(fileID)) {
                result = core().LoadCustomSettings(slot, fileID);
                if (result == CoreResult::kOk) {
                    result = core().ReloadAttachedProfile(fileID, true);
                    Platform::runOnMain(showApplied);
                }
            }
            // Asked after the camera's work and not before it, so that a pane which has gone in
            // the meantime sends no message.
            if (token.isAlive())
                delegate.delegateRawProfileApplyCameraProfile(slot, result);
        });
}
