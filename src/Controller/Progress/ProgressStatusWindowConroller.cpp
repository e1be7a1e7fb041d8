/*
 * Adds a line for the remaining time and a choice of speed to JobProgressWindow, and gives that
 * class the text keys and delegate methods of a conversion. initProgressStatus sets the counters
 * and the checked speed; after that a click on a speed goes straight to the delegate. A push on
 * Stop asks the delegate first, and reaches the base class only if the delegate does not answer
 * true.
 */
#include "Controller/Progress/ProgressStatusWindowConroller.h"

#include "Platform/Gui/Text.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace {

using Delegate = AlertWindowControllerDelegate;

constexpr int kSecondsPerMinute = 60;
constexpr int kMiddleSpeed = 1;

struct Speed {
    int previewMode;
    const char* titleKey;
    const char* objectName;
};

constexpr Speed kSpeeds[] = {
    {0, "MODE_SPEED_LOW", "radioLowSpeed"},
    {kMiddleSpeed, "MODE_SPEED_MID", "radioMiddleSpeed"},
    {2, "MODE_SPEED_HI", "radioHighSpeed"},
};

// Singular and plural need texts of their own, and there is no unit above the minute. 125 gives 2
// and 5 and takes REMAINING_TIME; 61 gives 1 and 1 and takes REMAINING_TIME_1M_1S; 60 takes
// REMAINING_TIME_1M, whose only argument is the seconds, here 0; 3600 shows as 60 minutes.
QString remainingTimeText(int totalSeconds)
{
    const int minutes = totalSeconds / kSecondsPerMinute;
    const int seconds = totalSeconds % kSecondsPerMinute;
    if (minutes > 1)
        return Platform::text(seconds == 1 ? "REMAINING_TIME_M_1S" : "REMAINING_TIME", {minutes, seconds});
    if (minutes == 1 && seconds == 1)
        return Platform::text("REMAINING_TIME_1M_1S", {minutes, seconds});
    if (minutes == 1)
        return Platform::text("REMAINING_TIME_1M", {seconds});
    return Platform::text(seconds == 1 ? "REMAINING_TIME_1S" : "REMAINING_TIME_S", {seconds});
}

} // namespace

ProgressStatusWindowConroller::ProgressStatusWindowConroller()
    : JobProgressWindow({.titleKey = "MENU_CONVERSION",
                         .positionKey = "STATUS_ALERT_TITLE_MSG",
                         .onlyFileKey = "STATUS_ALERT_TITLE_MSG",
                         .countKey = "ERROR_COUNT",
                         .countOfOneKey = "ERROR_COUNT_1",
                         .isCopyProcess = false,
                         .isDeleteProcess = false,
                         .start = &Delegate::delegateProgressStatusStartConvertImage,
                         .confirmStop = &Delegate::delegateAlertWindowControllerConfirmStopConvert,
                         .resume = &Delegate::delegateAlertWindowControllerContinueConvert,
                         .stop = &Delegate::delegateAlertWindowControllerStopConvert}),
      m_textRemainingTime(new QLabel(this)),
      m_speedChoice(new QButtonGroup(this))
{
    setObjectName("ProgressStatusWindowConroller");
    m_textRemainingTime->setObjectName("textRemainingTime");
    // The hidden label keeps its room in the layout, so nothing moves when the first estimate
    // appears.
    QSizePolicy policy = m_textRemainingTime->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_textRemainingTime->setSizePolicy(policy);
    m_textRemainingTime->hide();
    contentLayout()->addWidget(m_textRemainingTime);
    addSpeedChoice();
}

void ProgressStatusWindowConroller::addSpeedChoice()
{
    auto* box = new QGroupBox(Platform::text("LABEL_PREVIEW_MODE"), this);
    auto* column = new QVBoxLayout(box);
    for (const Speed& speed : kSpeeds) {
        auto* radio = new QRadioButton(Platform::text(speed.titleKey), box);
        radio->setObjectName(speed.objectName);
        radio->setChecked(speed.previewMode == kMiddleSpeed);
        // The preview mode is the button's id. idClicked hands it back below, and
        // initProgressStatus finds the button by it.
        m_speedChoice->addButton(radio, speed.previewMode);
        column->addWidget(radio);
    }
    contentLayout()->addWidget(box);

    // Qt emits idClicked for clicks, not for setChecked, so the mode set by initProgressStatus is
    // not reported back to the delegate.
    connect(m_speedChoice, &QButtonGroup::idClicked, this, [this](int previewMode) {
        if (delegate())
            delegate()->delegateAlertWindowControllerSetPreviewMode(previewMode);
    });
}

void ProgressStatusWindowConroller::initProgressStatus(int total, int currentDevelopedImageIndex,
                                                       int previewMode, int errorCount)
{
    initCounters(total, currentDevelopedImageIndex, errorCount);
    updateErrorCount(errorCount);
    // button() gives null for an id that is not in the group, so a mode such as 7 selects the
    // middle speed.
    QAbstractButton* radio = m_speedChoice->button(previewMode);
    (radio ? radio : m_speedChoice->button(kMiddleSpeed))->setChecked(true);
}

void ProgressStatusWindowConroller::setProgressRemainingTime(double seconds)
{
    // Converting a double that does not fit an int is undefined, so the bounds come before the
    // cast. A negative estimate shows as 0, and the cast drops fractions: 90.9 becomes 1 minute
    // 30.
    const double bounded = std::clamp<double>(seconds, 0.0, std::numeric_limits<int>::max());
    m_textRemainingTime->setText(remainingTimeText(static_cast<int>(bounded)));
    m_textRemainingTime->show();
}

void ProgressStatusWindowConroller::didPushStop()
{
    // Without a delegate this is false, and the base class handles the stop.
    const bool hasFinished = delegate() && delegate()->delegateAlertWindowControllerConfirmConvertCancel();
    if (!hasFinished)
        JobProgressWindow::didPushStop();
}

void ProgressStatusWindowConroller::didConfirmStop()
{
    // Once the stop is confirmed the button takes no more clicks.
    btnCancelProgress()->setEnabled(false);
}
