/*
 * Runs the dialog that copies a profile to the camera: it restores the last choices, lets the user
 * pick the destinations, and writes on Copy. Without a slot as destination, didPushCopy calls
 * doSetCustomSettings directly. With one, it opens the naming dialog, which calls back through the
 * delegate to the same function while it is still open. Events keep running during a write, so
 * m_isCopying, m_customNameChange and m_disconnected tell closeWindow and didPushCopy who has to
 * close what. The choices are saved only after a successful copy.
 */
#include "Views/CameraProfile/CopyProfileWindowController.h"

#include "Platform/Gui/FileNames.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/CameraProfile/CustomNameChangeWindowController.h"
#include "Views/CameraProfile/Names.h"
#include "Views/CameraProfile/NoticeAlert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kSlotRowHeight = 21;
constexpr int kSlotTableIndent = 22;
constexpr int kColumnGap = 24;

// Refers to the shared configuration itself, so an assignment changes it at once; storeChoices
// calls SaveConfig afterwards.
PreferenceConfig& config()
{
    return *MainController::GetInstance()->m_preferenceController->m_preferenceConfig;
}

struct CopyFailure {
    std::int64_t code;
    const char* key;
};

// Only a lost camera is the connection's fault; any other code not listed is the camera's refusal.
constexpr CopyFailure kCopyFailures[] = {
    {QDEV_ERROR_NO_CAMERA, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_FAILED"},
    {CoreResult::kNoCamera, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_FAILED"},
    {QDEV_ERROR_FILE_OPEN, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_UNREADABLE"},
    {QDEV_ERROR_FILE_READ, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_UNREADABLE"},
    {QDEV_ERROR_UNSUPPORTED, "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_UNSUPPORTED"},
};

// kOk has no entry and would be reported as a refusal, so the caller must sort it out first.
const char* copyFailureMessage(std::int64_t code)
{
    const auto* found = std::ranges::find(kCopyFailures, code, &CopyFailure::code);
    return found == std::end(kCopyFailures) ? "ERROR_ALERT_MESSAGE_ERROR_CAMERA_PROFILE_COPY_REFUSED"
                                            : found->key;
}

QLabel* makeLabel(const QString& text, const QString& objectName = {})
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    // Slot names come from the camera; as plain text, characters such as '<' are shown and not
    // taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

CopyProfileWindowController::CopyProfileWindowController()
    : m_chkCopyToCurrent(new QCheckBox(Platform::text("CAMERA_PROFILE_DESTINATION_CURRENT"), this)),
      m_chkCopyToCustom(new QCheckBox(Platform::text("CAMERA_PROFILE_DESTINATION_CUSTOM"), this)),
      m_slotTable(new QWidget(this)),
      m_btnCancel(addButton("BUTTON_CANCEL", "btnCancel",
                            [this] { DialogWindow::closeWindow(ModalResult::Cancel); })),
      m_btnCopy(addButton("CAMERA_PROFILE_COPY_BUTTON", "btnCopy", [this] { didPushCopy(); }))
{
    setObjectName("CopyProfileWindowController");
    setWindowTitle(Platform::text("CAMERA_PROFILE_COPY_TITLE"));
    setKeyButtons(m_btnCopy, m_btnCancel);
    m_chkCopyToCurrent->setObjectName("chkCopyToCurrent");
    m_chkCopyToCustom->setObjectName("chkCopyToCustom");

    contentLayout()->addWidget(makeLabel(Platform::text("CAMERA_PROFILE_DESTINATION_TITLE")));
    for (QCheckBox* box : {m_chkCopyToCurrent, m_chkCopyToCustom}) {
        contentLayout()->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { setEnabledButton(); });
    }
    contentLayout()->addWidget(m_slotTable);
}

// Three cases. An open naming dialog is told of the state and asked to close, which lets
// didPushCopy go on. A write without that dialog is left to finish, and didPushCopy closes
// afterwards if m_disconnected is set. Otherwise the dialog closes at once. Call setDisconnected
// first, because its value is passed on here.
void CopyProfileWindowController::closeWindow()
{
    if (m_customNameChange) {
        m_customNameChange->setDisconnected(m_disconnected);
        m_customNameChange->closeAlertWindow();
    } else if (!m_isCopying) {
        DialogWindow::closeWindow();
    }
}

void CopyProfileWindowController::windowDidLoad()
{
    const std::vector<CameraSlot> available = cameraSlots();
    const std::int64_t stored = config().SelectedCustomSetting;
    // The stored number may come from a camera with more slots. With 7 stored and 4 slots present,
    // slot 1 is chosen; with no slots the value is 1 as well, but the box below stays off.
    m_selectedCustomSetting = stored >= 1 && stored <= std::ssize(available) ? stored : 1;
    addSlotRows(available);

    m_chkCopyToCurrent->setChecked(config().ProfileCopyToCurrent);
    // Ticked only if there is a slot, so that a copy never names one the camera does not have.
    m_chkCopyToCustom->setChecked(config().ProfileCopyToCustom && !available.empty());
    m_chkCopyToCustom->setEnabled(!available.empty());
    // Needed besides the toggled connections, since setChecked emits nothing when the state stays
    // the same.
    setEnabledButton();
    m_btnCopy->setFocus();
}

// Return means Copy unless Cancel has the focus. A click on a disabled button does nothing, so
// Return cannot start a copy without a destination.
void CopyProfileWindowController::didPressReturn()
{
    (focusWidget() == m_btnCancel ? m_btnCancel : m_btnCopy)->click();
}

void CopyProfileWindowController::didPushCloseBox()
{
    // Goes through the button, so the close box has no effect while didPushCopy has the dialog
    // disabled.
    m_btnCancel->click();
}

void CopyProfileWindowController::addSlotRows(const std::vector<CameraSlot>& available)
{
    auto* grid = new QGridLayout(m_slotTable);
    grid->setContentsMargins(kSlotTableIndent, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);

    QFont bold = font();
    bold.setBold(true);
    int column = 0;
    for (const char* key : {"CAMERA_PROFILE_COPY_DESTINATION_TITLE", "CAMERA_PROFILE_CUSTOMNAME_TITLE",
                            "CAMERA_PROFILE_STOCKMODE_TITLE"}) {
        QLabel* heading = makeLabel(Platform::text(key));
        heading->setFont(bold);
        grid->addWidget(heading, 0, column++);
    }
    grid->setRowMinimumHeight(0, kSlotRowHeight);

    for (const CameraSlot& slot : available) {
        // Row 0 holds the headings, so the slot number, which starts at 1, serves as the row: slot
        // 3 is "radioCustom3" in row 3.
        const int row = static_cast<int>(slot.number);
        const QString number = QString::number(row);
        auto* radio = new QRadioButton(slot.title, m_slotTable);
        radio->setObjectName("radioCustom" + number);
        radio->setChecked(row == m_selectedCustomSetting);
        // clicked comes only from the user and not from the setChecked above. The radio buttons
        // exclude each other because they share a parent.
        connect(radio, &QRadioButton::clicked, this, [this, row] { m_selectedCustomSetting = row; });

        grid->addWidget(radio, row, 0);
        grid->addWidget(makeLabel(slot.name, "lblCustomName" + number), row, 1);
        grid->addWidget(makeLabel(stockmodeName(slot.stockmode), "lblCustomSetting" + number), row, 2);
        grid->setRowMinimumHeight(row, kSlotRowHeight);
    }
}

// The slot table keeps its selection while disabled. With neither box ticked Copy is off, so
// doSetCustomSettings always has a destination.
void CopyProfileWindowController::setEnabledButton()
{
    m_slotTable->setEnabled(m_chkCopyToCustom->isChecked());
    m_btnCopy->setEnabled(m_chkCopyToCurrent->isChecked() || m_chkCopyToCustom->isChecked());
}

void CopyProfileWindowController::didPushCopy()
{
    // Must be set before the write starts, because closeWindow can be called from the events that
    // run during it.
    m_isCopying = true;
    setEnabled(false);
    const bool isCopied =
        m_chkCopyToCustom->isChecked() ? copyUnderNewName() : doSetCustomSettings({}) == CoreResult::kOk;
    // Comes before setFocus below, as a disabled widget cannot take the focus.
    setEnabled(true);
    m_isCopying = false;

    // Tested before the result: once the camera is lost, even a finished copy closes without OK
    // and its choices are not stored.
    if (m_disconnected) {
        DialogWindow::closeWindow();
    } else if (isCopied) {
        storeChoices();
        DialogWindow::closeWindow(ModalResult::OK);
    } else {
        m_btnCopy->setFocus();
    }
}

// The write itself happens inside doModal, by way of the delegate. OK comes back only after it
// returned kOk, so true means that the camera was written to.
bool CopyProfileWindowController::copyUnderNewName()
{
    // Without a profile name the proposal stays empty, and the naming dialog starts with the
    // slot's present name.
    std::optional<QString> proposal;
    if (m_profileName)
        proposal = Platform::toQString(*m_profileName);

    CustomNameChangeWindowController naming(m_selectedCustomSetting, proposal, this);
    // Declared after the dialog, so it is destroyed first and resets the pointer while the dialog
    // still exists. closeWindow can then never reach a dead dialog.
    const QScopedValueRollback whileOpen(m_customNameChange, &naming);
    return naming.doModal() == ModalResult::OK;
}

void CopyProfileWindowController::storeChoices() const
{
    config().ProfileCopyToCurrent = m_chkCopyToCurrent->isChecked();
    config().ProfileCopyToCustom = m_chkCopyToCustom->isChecked();
    config().SelectedCustomSetting = m_selectedCustomSetting;
    MainController::GetInstance()->m_preferenceController->SaveConfig();
}

// Shows the alerts for a finished write itself, so that both callers need only the code. A partly
// rejected copy warns but still returns kOk.
std::int64_t CopyProfileWindowController::doSetCustomSettings(const QString& slotName)
{
    // One value carries both destinations: the flag for the current settings combined with the
    // slot number. With both boxes ticked and slot 3 chosen it is QDEV_SLOT_CURRENT_SETTINGS | 3.
    const std::int64_t flags = (m_chkCopyToCurrent->isChecked() ? QDEV_SLOT_CURRENT_SETTINGS : 0) |
                               (m_chkCopyToCustom->isChecked() ? m_selectedCustomSetting : 0);
    const std::string name = SlotName::forCamera(slotName);
    MainController* core = MainController::GetInstance();

    // Remains if neither a file ID nor a complete user profile was set, and then leads to the
    // error alert below.
    std::int64_t result = CoreResult::kFailed;
    bool isPartlyRejected = false;
    // A file ID takes precedence over the user profile, even if both are set.
    if (!m_currentFileID.empty()) {
        const Ref<QLNFileInfo> record = core->m_fileController->GetFileInfo(m_currentFileID);
        if (!record) {
            TRACE_LOG("Faild currentFileID...");
            return CoreResult::kNoRecord;
        }
        TRACE_LOG("call SetCustomSettingsByAttachedProfile");
        // Capturing by reference works because waitForCamera returns only after the call has
        // ended.
        result = waitForCamera([&] {
            return core->SetCustomSettingsByAttachedProfile(record->GetFullPath(), flags, name,
                                                            isPartlyRejected);
        });
    } else if (m_profileSavePath && m_profileName) {
        TRACE_LOG("call SetCustomSettingsByRegisteredProfile");
        result = waitForCamera([&] {
            return core->SetCustomSettingsByRegisteredProfile(*m_profileSavePath, *m_profileName, flags, name,
                                                              isPartlyRejected);
        });
    }

    if (result != CoreResult::kOk)
        NoticeAlert("ERROR_TITLE_MSG", copyFailureMessage(result)).doModal();
    else if (isPartlyRejected)
        NoticeAlert("WARN_TITLE_MSG", "ERROR_ALERT_MESSAGE_WARN_CAMERA_PROFILE_REJECT").doModal();
    return result;
}

// The naming dialog hangs from the corner of Cancel. The room kept for it on the screen is this dialog's
// size.
void CopyProfileWindowController::delegateCustomNameChangeSetWindowPos(
    CustomNameChangeWindowController& dialog)
{
    const QRect visible = screen()->availableGeometry();
    const QSize room = frameGeometry().size();
    const QPoint corner = m_btnCancel->mapToGlobal(QPoint(0, 0));

    // Keeps the room inside the screen's right edge. On a screen from 0 to 1920 with a room 500
    // wide, a corner at 1600 moves to 1420. The right limit is applied last and wins if the room
    // is wider than the screen.
    const int left =
        std::min(std::max(corner.x(), visible.x()), visible.x() + visible.width() - room.width());
    // Works with the lower edge. On a screen from 0 to 1080, a corner at 1000 and a height of 200
    // give 1200, cut to 1080, so the dialog's top lands at 880. Here the upper limit is applied
    // last.
    const int bottom = std::max(std::min(corner.y() + dialog.height(), visible.y() + visible.height()),
                                visible.y() + room.height());
    dialog.move(left, bottom - dialog.height());
}

std::int64_t
CopyProfileWindowController::delegateCustomNameChangeCopyToCustomSettings(const QString& customName)
{
    return doSetCustomSettings(customName);
}
