/*
 * Builds a tab for each of two choices and one for the monitoring intervals, and moves their
 * values between the widgets and the shared PreferenceConfig. windowDidLoad loads the
 * configuration and fills the widgets; onOK writes them back, saves, and then closes. OK and
 * Cancel both end in finish, which closes the window before it tells the delegate. The interval
 * fields and kIntervals are matched by index, so their order must stay the same.
 */
#include "Controller/Windows/PreferenceWindowController.h"

#include "Platform/Gui/Text.h"
#include "QLN/MainController.h"
#include "QLN/MonitoringIntervals.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The position follows from the order of construction: the two choice tabs are added by the member
// initialisers as 0 and 1, and addMonitoringTab comes after them. A tab put in before it must
// change this number.
constexpr int kMonitoringTabIndex = 2;
constexpr int kPageMargin = 16;
constexpr int kPageSpacing = 10;
constexpr int kFieldWidth = 96;

// One row of the monitoring tab. The range also carries the pointer to the configuration member
// that the field edits, so loading and saving need no code for each field.
struct IntervalField {
    const char* labelKey;
    const char* objectName;
    const MonitoringInterval& range;
};

constexpr IntervalField kIntervals[] = {
    {"PREFERENCE_LBL_CAMERA_CONNECTION_MONITORING", "txtCameraConnectionMonitoring",
     kCameraConnectionInterval},
    {"PREFERENCE_LBL_CAMERA_CONNECTED_MONITORING", "txtCameraConnectedMonitoring", kCameraConnectedInterval},
    {"PREFERENCE_LBL_FOLDER_MONITORING", "txtFolderMonitoring", kFolderInterval},
};

PreferenceController& preferences()
{
    // Needs the MainController and its preference controller to exist before the window is loaded.
    return *MainController::GetInstance()->m_preferenceController;
}

// Digit by digit, so that a number too long for any integer still counts as too large.
std::int64_t clampedValue(const QString& digits, const MonitoringInterval& range)
{
    std::int64_t value = 0;
    // Cutting to the longest value at each step keeps the product from overflowing. If the longest
    // were 3600, 99999 would go 9, 99, 999, 3600, 3600. An empty text leaves 0, which then goes
    // through the range's own clamp. The text must hold digits only, as digitValue gives -1 for
    // other characters.
    for (const QChar digit : digits)
        value = std::min(value * 10 + digit.digitValue(), range.longest);
    return range.clamped(value);
}

template <class Layout>
Layout* addPage(QTabWidget* tabs, const char* titleKey)
{
    // Made without a parent; addTab gives the page to the tab widget, which then owns it and what
    // its layout holds.
    auto* page = new QWidget;
    auto* layout = new Layout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->setSpacing(kPageSpacing);
    tabs->addTab(page, Platform::text(titleKey));
    return layout;
}

} // namespace

// The place of an option in the array is the value stored in the configuration, so swapping two
// options changes the meaning of saved settings.
struct PreferenceWindowController::ChoiceTab {
    struct Option {
        const char* titleKey;
        const char* objectName;
    };

    const char* titleKey;
    const char* labelKey;
    Option options[2];
};

// addChoiceTab uses m_tab, so m_tab has to be declared before the two choices in the class;
// members are initialised in that order.
PreferenceWindowController::PreferenceWindowController()
    : m_tab(new QTabWidget(this)),
      m_developmentMode(addChoiceTab({"PREFERENCE_DEVELOPMENT_MODE",
                                      "PREFERENCE_LBL_DEVELOPMENT_MODE",
                                      {{"PREFERENCE_SPEED_EMPHASIS", "radioBtnSpeedEmphasis"},
                                       {"PREFERENCE_QUALITY_EMPHASIS", "radioBtnQualityEmphasis"}}})),
      m_histogramViewMode(addChoiceTab({"PREFERENCE_HISTOGRAM",
                                        "PREFERENCE_LBL_DISPLAY_MODE",
                                        {{"PREFERENCE_BRIGHTNESS_VALUE", "radioBtnBrightnessValueDisplay"},
                                         {"PREFERENCE_RGBLEVEL_VALUE", "radioBtnRGBLevelValueDisplay"}}}))
{
    setObjectName("PreferenceWindowController");
    setWindowTitle(Platform::text("PREFERENCE_TITLE"));
    m_tab->setObjectName("tab");
    addMonitoringTab();
    contentLayout()->addWidget(m_tab);

    m_btnCancel = addButton("BUTTON_CANCEL", "btnCancel", [this] { onCancel(); });
    QPushButton* ok = addButton("BUTTON_OK", "btnOK", [this] { onOK(); });
    setKeyButtons(ok, m_btnCancel);
    ok->setFocus();
}

PreferenceWindowController::Choice PreferenceWindowController::addChoiceTab(const ChoiceTab& tab)
{
    auto* column = addPage<QVBoxLayout>(m_tab, tab.titleKey);
    column->addWidget(new QLabel(Platform::text(tab.labelKey)));
    Choice choice;
    for (std::size_t value = 0; value < choice.size(); ++value) {
        // Radio buttons exclude one another among the children of one parent. Each pair has its
        // own page, so the two choices stay independent.
        choice[value] = new QRadioButton(Platform::text(tab.options[value].titleKey));
        choice[value]->setObjectName(tab.options[value].objectName);
        column->addWidget(choice[value]);
    }
    column->addStretch();
    return choice;
}

void PreferenceWindowController::addMonitoringTab()
{
    auto* form = addPage<QFormLayout>(m_tab, "PREFERENCE_MONITORING_INTERVAL");
    for (const IntervalField& interval : kIntervals) {
        auto* field = new QLineEdit;
        field->setObjectName(interval.objectName);
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(kFieldWidth);
        // A validator would refuse a pasted text whole, instead of keeping its digits.
        connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
            // setText below emits textChanged again; the second run finds nothing to remove and
            // returns, which ends the recursion.
            const QString digits = checkInputTextAllowOnlyNumeric(text);
            if (digits == text)
                return;
            // Worked out before setText, which moves the cursor to the end. With 12a3 and the
            // cursor after the a, the digits are 123 and the part before the cursor is 12, so the
            // cursor lands at 2.
            const QString beforeCursor = checkInputTextAllowOnlyNumeric(text.left(field->cursorPosition()));
            field->setText(digits);
            field->setCursorPosition(static_cast<int>(beforeCursor.size()));
        });
        form->addRow(Platform::text(interval.labelKey), field);
        m_intervalFields.push_back(field);
    }
}

QString PreferenceWindowController::checkInputTextAllowOnlyNumeric(const QString& text)
{
    // Only the ASCII digits stay; QChar::isDigit would let those of other scripts through.
    // removeIf changes the string in place, hence the copy.
    return QString(text).removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

void PreferenceWindowController::windowDidLoad()
{
    preferences().LoadConfig();
    const PreferenceConfig& config = *preferences().m_preferenceConfig;
    // The comparison serves as the index: 1 checks the second button, and every other value the
    // first, so one of the pair is always checked.
    m_developmentMode[config.DevelopmentMode == 1]->setChecked(true);
    m_histogramViewMode[config.HistogramViewMode == 1]->setChecked(true);
    for (std::size_t index = 0; index < m_intervalFields.size(); ++index)
        m_intervalFields[index]->setText(QString::number((config.*kIntervals[index].range.setting).get()));
    // removeTab takes the page out of view but does not delete it. The fields stay filled, and
    // onOK still reads them and writes their values back.
    if (config.MonitoringIntervalShowStatus == 0)
        m_tab->removeTab(kMonitoringTabIndex);
}

// Nothing here can harm a file, and Return after typing a number must not throw the number away.
void PreferenceWindowController::didPressReturn()
{
    // Return cancels only when Cancel itself has the focus; from a field or a radio button it
    // confirms.
    if (focusWidget() == m_btnCancel)
        onCancel();
    else
        onOK();
}

void PreferenceWindowController::onOK()
{
    // The first call sets the flag and goes on; a second one, such as a quick double press, finds
    // it set and leaves before saving again.
    if (std::exchange(m_isFinishAction, true))
        return;
    PreferenceConfig& config = *preferences().m_preferenceConfig;
    config.DevelopmentMode = m_developmentMode[1]->isChecked() ? 1 : 0;
    config.HistogramViewMode = m_histogramViewMode[1]->isChecked() ? 1 : 0;
    // The limits apply only here, so a half-typed number is not changed under the user's hands.
    for (std::size_t index = 0; index < m_intervalFields.size(); ++index)
        config.*kIntervals[index].range.setting =
            clampedValue(m_intervalFields[index]->text(), kIntervals[index].range);
    // Saved before finish, so that the file is written by the time the delegate hears of it.
    preferences().SaveConfig();
    finish(true);
}

void PreferenceWindowController::onCancel()
{
    finish(false);
}

void PreferenceWindowController::finish(bool confirmed)
{
    closeWindow(confirmed ? ModalResult::OK : ModalResult::Cancel);
    // Keep this last, here and in the callers: the delegate may destroy the window, and no member
    // may be touched after that.
    if (m_delegate)
        m_delegate->closePreferenceWindow(confirmed);
}
