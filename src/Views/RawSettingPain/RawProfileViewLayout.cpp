// The profile pane's controls and their places. What they do is in RawProfileView.cpp.

#include "Views/RawSettingPain/RawProfileView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/RawSettingPain/PaneButton.h"
#include "Views/RawSettingPain/PaneTable.h"
#include "Views/RawSettingPain/ProfileListHeights.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

constexpr int kSectionIndent = 9;
constexpr int kMarkIndent = 12;
constexpr int kMarkSize = 16;
// 12 + 16 = 28. The lists' check column has this width and the shooting-conditions button starts
// here, so all the names line up.
constexpr int kTextIndent = kMarkIndent + kMarkSize;
constexpr int kTableLevel = 110;

QLabel* makeMark(const char* objectName, QWidget* parent)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(objectName);
    mark->setFixedWidth(kMarkSize);
    QSizePolicy policy = mark->sizePolicy();
    // A hidden mark keeps its place, so the label in the footer's layout doesn't jump when the
    // mark comes and goes.
    policy.setRetainSizeWhenHidden(true);
    mark->setSizePolicy(policy);
    return mark;
}

QTableWidget* makeList(const char* objectName, QWidget* parent)
{
    QTableWidget* table = PaneTable::make(objectName, kProfileRowHeight, parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click leaves the focus where it was; Tab brings it here, and the keys then reach
    // eventFilter().
    table->setFocusPolicy(Qt::TabFocus);
    table->setIconSize({kMarkSize, kMarkSize});
    // A header makes no column narrower than its minimum, so the minimum is lowered before the
    // width is set.
    table->horizontalHeader()->setMinimumSectionSize(kTextIndent);
    table->setColumnWidth(0, kTextIndent);
    return table;
}

} // namespace

// Must run before connectControls(), which uses the pointers set here.
void RawProfileView::buildControls()
{
    m_rawProfileLabel = new QLabel(" " + Platform::text("RawProfile_RAW_PROFILE"), this);
    m_shootingProfileChk = makeMark("shootingProfileChk", this);
    m_reflectPhotographingConditionsBtn = makeRowButton("RawProfile_REFLECT_PHOTOGRAPHING_CONDITIONS",
                                                        "reflectPhotographingConditionsBtn", this);
    m_disclosureUserProfile = makeSectionButton("RawProfile_USER_PROFILE", "disclosureUserProfile", this);
    m_userProfileView = makeList("userProfileView", this);
    m_disclosureCameraProfile = makeSectionButton("CAMERA_PROFILE_TITLE", "disclosureCameraProfile", this);
    m_cameraProfileView = makeList("cameraProfileView", this);

    m_footerView = new QWidget(this);
    m_customProfileChk = makeMark("customProfileChk", m_footerView);
    m_customSettingsCopyBtn =
        makePaneButton("CAMERA_PROFILE_COPY_BUTTON", "customSettingsCopyBtn", m_footerView);
    auto* customProfileLabel = new QLabel(Platform::text("RawProfile_CUSTOM_PROFILE"), m_footerView);
    // The text's own width is ignored, so a long translation is cut off and doesn't squeeze the
    // copy button.
    customProfileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* footer = new QHBoxLayout(m_footerView);
    footer->setContentsMargins(kMarkIndent, 0, 6, 0);
    footer->setSpacing(3);
    footer->addWidget(m_customProfileChk);
    footer->addWidget(customProfileLabel, 1);
    footer->addWidget(m_customSettingsCopyBtn);
}

void RawProfileView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
    UIUtility::setTextColor(this, Qt::white);
    UIUtility::setGray120BackgroundColor(m_rawProfileLabel);
    UIUtility::setGray90BackgroundColor(m_footerView);
    PaneTable::setGrayLevel(m_userProfileView, kTableLevel);
    PaneTable::setGrayLevel(m_cameraProfileView, kTableLevel);
}

void RawProfileView::resizeEvent(QResizeEvent*)
{
    updateProfileControlSizeAndPosition();
}

void RawProfileView::updateSections()
{
    const bool hasSlots = isCameraWithSlotsConnected();
    // Visibility is settled before the placing below, which reads it to share out the height.
    // Without slots the camera's list stays hidden even if its button is checked.
    m_userProfileView->setVisible(m_disclosureUserProfile->isChecked());
    m_disclosureCameraProfile->setVisible(hasSlots);
    m_cameraProfileView->setVisible(hasSlots && m_disclosureCameraProfile->isChecked());
    updateProfileControlSizeAndPosition();
}

void RawProfileView::updateProfileControlSizeAndPosition()
{
    // The fixed parts take 3 * 22 + 26 + 34 = 126. A pane 426 high leaves 300: three slots take 69
    // and the user's list 231, while ten slots would need 230 and get 150. A pane lower than 126
    // counts as 0, so no list gets a negative height.
    const int available = height() - kProfileChromeHeight;
    // isHidden() and not isVisible(), which is false for every child until the pane itself is on
    // screen.
    const ProfileListHeights lists =
        profileListHeights(std::max(available, 0), !m_userProfileView->isHidden(),
                           !m_cameraProfileView->isHidden(), m_cameraProfileView->rowCount());

    int top = 0;
    // Each call moves top down by the control's height, so the order of the calls is the order on
    // screen.
    const auto stack = [this, &top](QWidget* control, int left, int controlHeight) {
        control->setGeometry(left, top, width() - left, controlHeight);
        top += controlHeight;
    };
    stack(m_rawProfileLabel, 0, kProfileHeadingHeight);
    // Placed before its button, while top still belongs to their common row.
    m_shootingProfileChk->setGeometry(kMarkIndent, top, kMarkSize, kShootingRowHeight);
    stack(m_reflectPhotographingConditionsBtn, kTextIndent, kShootingRowHeight);
    stack(m_disclosureUserProfile, kSectionIndent, kProfileHeadingHeight);
    stack(m_userProfileView, 0, lists.user);
    // Takes its height even when hidden, because kProfileChromeHeight counts three headings in any
    // case.
    stack(m_disclosureCameraProfile, kSectionIndent, kProfileHeadingHeight);
    stack(m_cameraProfileView, 0, lists.camera);
    // Fixed to the bottom edge and not stacked, so with both lists closed the free room lies above
    // it.
    m_footerView->setGeometry(0, height() - kProfileFooterHeight, width(), kProfileFooterHeight);
}
