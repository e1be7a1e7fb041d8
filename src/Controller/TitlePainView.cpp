/*
 * Lays out the pane and turns the conversion status into an icon that moves. The poller's callback
 * moves each status to the main thread and gives it to AppShell; updateIndicator shows or hides
 * the icon and runs the timer, whose ticks step through the pictures. Setting a camera name also
 * tells the poller whether it is busy, while initializeProperty resets the display and leaves that
 * flag alone.
 */
#include "Controller/TitlePainView.h"

#include "Common/AppShell.h"
#include "Common/CustomTextFieldCell.h"
#include "Common/UIUtility.h"
#include "Controller/BatteryLine.h"
#include "Platform/Dispatch.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/MainController.h"

#include <QHBoxLayout>

namespace {

constexpr const char* kIconNames[] = {"PROCESS_1_N", "PROCESS_2_N", "PROCESS_3_N", "PROCESS_4_N"};
// The first picture is the icon at rest, and no part of the cycle.
constexpr int kFirstCycleIndex = 1;
constexpr QSize kIconSize(16, 16);
constexpr std::chrono::milliseconds kIconInterval(100);
constexpr int kFieldWidth = 260;
constexpr QMargins kFieldPadding(10, 3, 10, 3);
constexpr QMargins kMargins(10, 5, 10, 5);
constexpr int kSpacing = 10;

// Widgets belong to the main thread, so the status is captured by value and handed over. The
// callback holds no pointer to a pane, because the poller is shared and is made only once.
void conversionStatusCallback(ConversionStatus status)
{
    Platform::runOnMain([status] { AppShell::shared().updateCameraAccessIndicator(status); });
}

} // namespace

TitlePainView::TitlePainView(QWidget* parent)
    : QWidget(parent),
      m_cameraNameTextField(new CustomTextFieldCell(this)),
      m_batteryTextView(new QLabel(this)),
      m_cameraAccessIcon(new QLabel(this))
{
    setObjectName("TitlePainView");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_cameraNameTextField->setObjectName("cameraNameTextField");
    // The name keeps a fixed width, so a long one cannot push the icon along. The battery field
    // has only a minimum and may grow with its text.
    m_cameraNameTextField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_cameraNameTextField->setFixedWidth(kFieldWidth);
    m_batteryTextView->setObjectName("batteryTextView");
    // Set outright, so that QLabel does not have to guess from the content whether it is markup.
    m_batteryTextView->setTextFormat(Qt::RichText);
    m_batteryTextView->setMinimumWidth(kFieldWidth);
    for (QLabel* field : {m_cameraNameTextField, m_batteryTextView}) {
        field->setAlignment(Qt::AlignCenter);
        field->setContentsMargins(kFieldPadding);
    }
    m_cameraAccessIcon->setObjectName("cameraAccessIcon");
    m_cameraAccessIcon->setToolTip(Platform::text("TITLEPAIN_CAMERA_ACCESS"));
    auto* lblBatteryRemain = new QLabel(Platform::text("TITLEPAIN_LBL_BATTERY_REMAIN"), this);
    lblBatteryRemain->setObjectName("lblBatteryRemain");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargins);
    row->setSpacing(kSpacing);
    row->addWidget(m_cameraNameTextField);
    row->addWidget(m_cameraAccessIcon);
    row->addStretch();
    row->addWidget(lblBatteryRemain);
    row->addWidget(m_batteryTextView);

    m_iconRefreshTimer.setInterval(kIconInterval);
    // With this pane as the context, Qt drops the connection when the pane is destroyed.
    m_iconRefreshTimer.callOnTimeout(this, [this] { onIconRefreshTimer(); });
    setViewColor();
    initializeProperty();
}

void TitlePainView::initializeProperty()
{
    // Not setCameraName, which would also change the poller's busy flag; on the first call there
    // may be no poller yet.
    showCameraName(std::nullopt);
    m_batteryTextView->clear();
    // Gives the label a picture before it is first shown.
    setStatusIcon(kFirstCycleIndex);
    m_cameraAccessIcon->hide();

    // A later call, or a second pane, finds the poller there and does not start another.
    if (!ConversionStatusMonitor::GetInstance())
        ConversionStatusMonitor::CreateInstance(conversionStatusCallback)->Start();
}

void TitlePainView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
    UIUtility::setTextColor(this, Qt::white);
    UIUtility::setGray45BackgroundColor(m_cameraNameTextField);
    // Red would be lost on the pane's own grey.
    UIUtility::setGray45BackgroundColor(m_batteryTextView);
}

void TitlePainView::setCameraName(const std::optional<std::string>& name)
{
    showCameraName(name);
    // An absent name makes the poller busy. A name that is present but empty counts as a camera
    // here, and showCameraName shows it as it is.
    if (const auto poller = ConversionStatusMonitor::GetInstance())
        poller->SetBusy(!name);
}

void TitlePainView::showCameraName(const std::optional<std::string>& name)
{
    m_cameraName = name;
    m_cameraNameTextField->setText(name ? Platform::toQString(*name)
                                        : Platform::text("TITLEPAIN_MSG_CAMERA_NOT_CONNECTED"));
}

void TitlePainView::setBatteryRemain(const tagBATTERY_INFO& levels)
{
    // The camera information is read at the moment of the call, so it should be up to date before
    // the levels are passed in.
    m_batteryTextView->setText(batteryLine(levels, MainController::GetInstance()->GetCameraInfo1()));
}

void TitlePainView::updateIndicator(ConversionStatus status)
{
    const bool isConverting = status == ConversionStatus::Converting;
    m_cameraAccessIcon->setVisible(isConverting);
    // start() on a running QTimer begins its interval again. If Converting came more often than
    // every 100 ms, restarting each time would hold the picture still.
    if (!isConverting)
        m_iconRefreshTimer.stop();
    else if (!m_iconRefreshTimer.isActive())
        m_iconRefreshTimer.start();
}

void TitlePainView::setStatusIcon(int index)
{
    // The index must lie within kIconNames; it is not checked here.
    m_currentIconIndex = index;
    m_cameraAccessIcon->setPixmap(Platform::picture(kIconNames[index], kIconSize, devicePixelRatioF()));
}

void TitlePainView::onIconRefreshTimer()
{
    const int next = m_currentIconIndex + 1;
    // With four names the index runs 1, 2, 3 and then 1 again: from 3, next is 4, which is past
    // the end. One round takes 300 ms.
    setStatusIcon(next < std::ssize(kIconNames) ? next : kFirstCycleIndex);
}
