/*
 * Builds the preview's toolbar and spreads its groups over one, two or three rows as the width
 * allows. Clicks, picks and committed edits go out through report() to the delegate, and the
 * setters bring back the state to show. The crop groups depend on the check mark of the crop
 * button, which setPreviewActionMode() sets before it shows or hides them. Showing or hiding a
 * group ends in updateCropRow() and wrapIfNarrow(), which measure the rows afresh. The ratio
 * fields and angle controls run their own timers, which the toolbar can query, flush or cancel.
 */
#include "Views/PreviewPain/Toolbar/ToolbarView.h"

#include "Common/IconButton.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "Views/PreviewPain/PreviewSettings.h"
#include "Views/PreviewPain/Toolbar/AngleControls.h"
#include "Views/PreviewPain/Toolbar/RatioFields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

using Delegate = QLNToolbarViewDelegate;

namespace {

constexpr QMargins kMargins(8, 4, 8, 4);
constexpr int kSpacing = 2;
constexpr int kGroupGap = 6;
constexpr QSize kSeparatorSize(1, 18);

// Shows a state that the main window keeps, so a click must not change it.
class CommandButton : public IconButton {
public:
    using IconButton::IconButton;

private:
    // Qt calls this on a click to toggle a checkable button. Left empty, it keeps the check mark
    // as it is, while clicked() is still emitted.
    void nextCheckState() override {}
};

QAbstractButton* addButton(QBoxLayout& row, const char* name, const char* picture, const char* toolTipKey,
                           std::function<void()> command)
{
    auto* button = new CommandButton(picture, toolTipKey);
    button->setObjectName(name);
    // Checkable so that setChecked() can display a state, although clicks do not alter it.
    button->setCheckable(true);
    QObject::connect(button, &CommandButton::clicked, button, std::move(command));
    row.addWidget(button);
    return button;
}

QComboBox* addPopUp(QBoxLayout& row, const char* name, const char* labelKey)
{
    auto* popUp = new QComboBox;
    popUp->setObjectName(name);
    popUp->setAccessibleName(Platform::text(labelKey));
    // Focus comes by the Tab key, so a mouse click on the popup leaves the keyboard focus where it
    // was.
    popUp->setFocusPolicy(Qt::TabFocus);
    // Room for the zoom steps and the full-view item ahead of them.
    popUp->setMaxVisibleItems(kZoomStepCount + 1);
    row.addWidget(popUp);
    return popUp;
}

// A vertical line with a gap on either side.
QWidget* addSeparator(QBoxLayout& row)
{
    // The gaps belong to a wrapper around the line, so hiding the returned widget removes them
    // too. Its width is 6 + 1 + 6 = 13.
    auto* separator = new QWidget;
    auto* line = new QWidget(separator);
    line->setFixedSize(kSeparatorSize);
    UIUtility::setBackGroundColor(line, Platform::Colors::gray(179));
    auto* gaps = new QHBoxLayout(separator);
    gaps->setContentsMargins(kGroupGap, 0, kGroupGap, 0);
    gaps->addWidget(line);
    row.addWidget(separator);
    return separator;
}

// Which groups start a row of their own in a toolbar of that width. The crop controls go below the view
// controls when one row cannot hold all, and the rotation below the crop style when even that row is too
// narrow. Widths are the least that each group needs, 0 for a group that is hidden.
struct Rows {
    bool isCropBelow = false;
    bool isRotationBelow = false;
};

Rows arrangeRows(int view, int style, int separator, int rotation, int width)
{
    // The separator takes up room only if there is a rotation group to set apart. In a single row
    // it counts even without a crop style, because the rotation then stands beside the view
    // controls.
    const int separatorBeside = rotation > 0 ? separator : 0;
    if (view + kGroupGap + style + separatorBeside + rotation <= width)
        return {};
    // In a row below, the separator also needs a crop style before it. Take view 500, style 200,
    // separator 17 and rotation 250: one row needs 973, so at width 900 the crop controls move
    // down, where 467 is enough. At width 400 the rotation moves down as well.
    const int separatorBelow = style > 0 ? separatorBeside : 0;
    return {.isCropBelow = true, .isRotationBelow = style + separatorBelow + rotation > width};
}

QBoxLayout& makeRow(QWidget* holder)
{
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->setSpacing(kSpacing);
    return *row;
}

} // namespace

// Sends a message to the delegate, or drops it when none is set. The two parameter packs let the
// arguments differ in type from the message's parameters as long as they convert. The delegate is
// held as a plain pointer, so it must be replaced or cleared before it is destroyed.
template <typename... Parameters, typename... Arguments>
void ToolbarView::report(void (Delegate::*message)(Parameters...), Arguments... arguments)
{
    if (m_delegate)
        (m_delegate->*message)(arguments...);
}

ToolbarView::ToolbarView(QWidget* parent)
    : QWidget(parent),
      m_rows(new QHBoxLayout(this)),
      m_viewControls(new QWidget(this)),
      m_cropControls(new QWidget(this)),
      m_cropStyleGroup(new QWidget(m_cropControls)),
      m_rotateGroup(new QWidget(m_cropControls))
{
    setObjectName("toolbarView");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_rows->setContentsMargins(kMargins);
    m_rows->setSpacing(kGroupGap);
    // Keeps the layout from imposing a minimum size of its own. minimumSizeHint() supplies one
    // that is narrow enough for the rows to wrap.
    m_rows->setSizeConstraint(QLayout::SetNoConstraint);
    m_rows->addWidget(m_viewControls);
    m_rows->addWidget(m_cropControls, 1);
    m_cropControls->setObjectName("cropControls");

    QBoxLayout& viewRow = makeRow(m_viewControls);
    addSplitControls(viewRow);
    addSeparator(viewRow);
    addZoomControls(viewRow);
    viewRow.addSpacing(kGroupGap);
    // Has to exist before the first call of a setter that hides or shows the crop groups, since
    // those read its check mark.
    m_cropBtn = addButton(viewRow, "cropBtn", "toolbar_crop", "MENU_IMAGE_CROP",
                          [this] { report(&Delegate::didChangePreviewPainCropMode); });
    viewRow.addStretch();

    m_cropRows = &makeRow(m_cropControls);
    m_cropRows->addWidget(m_cropStyleGroup);
    m_rotateSeparator = addSeparator(*m_cropRows);
    m_cropRows->addWidget(m_rotateGroup, 1);
    m_cropStyleGroup->setObjectName("cropStyleGroup");
    m_rotateGroup->setObjectName("rotateGroup");
    addCropControls(makeRow(m_cropStyleGroup));
    addRotationControls(makeRow(m_rotateGroup));
    // Comes after all controls are built, because it reaches the ratio fields, the separator and
    // both row layouts. The crop button is still off, so the crop groups start out hidden.
    setCropStyle(PreviewSettings::config().CropStyle);
    setHiddenCropStyleAndRatioValue(false);
}

void ToolbarView::addSplitControls(QBoxLayout& row)
{
    // Makes one command per button, with the mode captured by value.
    const auto choose = [this](SplitMode mode) {
        return [this, mode] { report(&Delegate::didSelectPreviewPainSplitMode, mode); };
    };
    m_singlePageBtn =
        addButton(row, "singlePageBtn", "toolbar_single", "MENU_SINGLE_SCREEN", choose(SplitMode::Single));
    m_splitRightAndLeftBtn = addButton(row, "splitRightAndLeftBtn", "toolbar_two_images",
                                       "TOOLBAR_TWO_IMAGES", choose(SplitMode::TwoSideBySide));
    m_splitRightAndLeftBtn->setToolTip({});
    m_beforeAfterDiffRightAndLeftBtn =
        addButton(row, "beforeAfterDiffRightAndLeftBtn", "toolbar_before_after", "MENU_BEFORE_AFTER",
                  choose(SplitMode::BeforeAfterSideBySide));
    // Stays disabled until setSplitButtonEnable(true), or a caller that gets the button from its
    // accessor, enables it.
    m_beforeAfterDiffRightAndLeftBtn->setEnabled(false);
}

void ToolbarView::addZoomControls(QBoxLayout& row)
{
    // The index of an item is its zoom id.
    m_magnificationSepecificationPopUp = addPopUp(row, "magnificationSepecificationPopUp", "MENU_ZOOM");
    m_magnificationSepecificationPopUp->addItem(Platform::text("TOOLBAR_SCALE_FULLVIEW"));
    for (int zoomID = 1; zoomID <= kZoomStepCount; ++zoomID)
        m_magnificationSepecificationPopUp->addItem(
            Platform::text("TOOLBAR_SCALE_VALUE_" + std::to_string(zoomID)));
    // activated() is emitted for the user's choice and not for setCurrentIndex(), so
    // setScaleValue() causes no report.
    connect(m_magnificationSepecificationPopUp, &QComboBox::activated, this,
            [this](int zoomID) { report(&Delegate::onViewScale, zoomID); });

    // The two buttons send the same message as the popup, with a fixed zoom id.
    const auto zoomTo = [this](int zoomID) {
        return [this, zoomID] { report(&Delegate::onViewScale, zoomID); };
    };
    m_dotByDotBtn = addButton(row, "dotByDotBtn", "toolbar_actual_pixels", "MENU_ACTUAL_PIXELS",
                              zoomTo(kZoomActualPixels));
    m_fullViewAngleDisplayBtn =
        addButton(row, "fullViewAngleDisplayBtn", "toolbar_fit", "MENU_FIT_ON_SCREEN", zoomTo(kZoomFit));

    auto* zoomLink = new IconButton("toolbar_zoom_link", "TOOLBAR_ZOOM_LINK");
    zoomLink->setObjectName("twoScreenZoomInterlockBtn");
    zoomLink->setEnabled(false);
    row.addWidget(zoomLink);
    row.addSpacing(kGroupGap);

    const auto choose = [this](ActionMode mode) {
        return [this, mode] { report(&Delegate::didSelectPreviewActionMode, mode); };
    };
    m_zoomInBtn = addButton(row, "zoomInBtn", "toolbar_zoom_in", "MENU_ZOOM_IN", choose(ActionMode::ZoomIn));
    m_zoomOutBtn =
        addButton(row, "zoomOutBtn", "toolbar_zoom_out", "MENU_ZOOM_OUT", choose(ActionMode::ZoomOut));
    m_moveBtn = addButton(row, "moveBtn", "CUR_HAND_N", "MENU_HAND_TOOL", choose(ActionMode::Hand));
    connect(m_moveBtn, &QAbstractButton::pressed, this,
            [this] { m_moveBtn->setIcon(Platform::icon("CUR_HAND_P")); });
    connect(m_moveBtn, &QAbstractButton::released, this,
            [this] { m_moveBtn->setIcon(Platform::icon("CUR_HAND_N")); });
}

void ToolbarView::addCropControls(QBoxLayout& row)
{
    row.addWidget(new QLabel(Platform::text("TOOLBAR_IMAGE_CROP_STYLE")));
    row.addSpacing(kSpacing);
    m_cropStylePopUp = addPopUp(row, "cropStylePopUp", "TOOLBAR_IMAGE_CROP_STYLE");
    // The index is reported as the style, and updateRatioFields() compares it with kFreeCropStyle,
    // so the order of these items matters.
    for (const char* key : {"TOOLBAR_IMAGE_CROP_STYLE_FREE", "TOOLBAR_IMAGE_CROP_STYLE_FIXED"})
        m_cropStylePopUp->addItem(Platform::text(key));
    connect(m_cropStylePopUp, &QComboBox::activated, this,
            [this](int style) { report(&Delegate::onCropStyle, style); });

    m_ratioFields = new RatioFields([this] { report(&Delegate::delegateToolbarViewUpdateCropRatioValue); },
                                    m_cropStyleGroup);
    row.addWidget(m_ratioFields);
    row.addStretch();
}

void ToolbarView::addRotationControls(QBoxLayout& row)
{
    m_rotate90Btn = addButton(row, "Rotate90Btn", "toolbar_rotate_90", "MENU_IMAGE_ROTATE",
                              [this] { report(&Delegate::onRotate90); });
    m_rotateArbitraryBtn =
        addButton(row, "RotateArbitraryBtn", "toolbar_straighten", "MENU_IMAGE_ROTATE_ARBITRARY",
                  [this] { report(&Delegate::didChangePreviewPainRotateArbitaryMode); });
    // The handlers capture the toolbar itself. The angle controls sit in a group that the toolbar
    // owns, and end with it.
    AngleControls::Handlers handlers;
    handlers.didMoveSlider = [this](double angle, bool isFirst) {
        report(&Delegate::delegateToolbarViewStartRotateForSlider, angle, isFirst);
    };
    handlers.didTypeAngle = [this](double angle) {
        report(&Delegate::delegateToolbarViewStartRotate, angle);
    };
    handlers.didComplete = [this] { report(&Delegate::delegateToolbarViewDidChangedRotateValue); };
    m_angleControls = new AngleControls(std::move(handlers), m_rotateGroup);
    row.addWidget(m_angleControls, 1);
}

void ToolbarView::setViewColor()
{
    UIUtility::setGray110BackgroundColor(this);
    for (QComboBox* popUp : {m_magnificationSepecificationPopUp, m_cropStylePopUp}) {
        QPalette colors = popUp->palette();
        colors.setColor(QPalette::Button, Platform::Colors::gray(95));
        popUp->setPalette(colors);
    }
}

void ToolbarView::setPreviewSplitMode(SplitMode mode)
{
    // A comparison does not overwrite the saved mode: after TwoSideBySide and then
    // BeforeAfterSideBySide, getSaveBeforeSplitMode() still gives TwoSideBySide.
    if (!isBeforeAfter(mode))
        m_saveSplitMode = mode;
    // A mode that has no button here leaves all three off.
    m_singlePageBtn->setChecked(mode == SplitMode::Single);
    m_splitRightAndLeftBtn->setChecked(mode == SplitMode::TwoSideBySide);
    m_beforeAfterDiffRightAndLeftBtn->setChecked(mode == SplitMode::BeforeAfterSideBySide);
}

void ToolbarView::setSplitButtonEnable(bool enabled)
{
    for (QAbstractButton* button :
         {m_singlePageBtn, m_splitRightAndLeftBtn, m_beforeAfterDiffRightAndLeftBtn})
        button->setEnabled(enabled);
}

void ToolbarView::setPreviewActionMode(ActionMode mode)
{
    const auto enable = [](std::initializer_list<QWidget*> controls, bool enabled) {
        for (QWidget* control : controls)
            control->setEnabled(enabled);
    };
    const bool isCropping = isCropMode(mode);
    const bool isFrameStanding = mode == ActionMode::Crop || mode == ActionMode::CropFramed;

    // Must come before the two calls that follow: they keep their groups hidden while this button
    // is off.
    m_cropBtn->setChecked(isCropping);
    setHiddenCropStyleAndRatioValue(!isCropping);
    setHiddenRotateControl(!isCropping);
    enable({m_zoomInBtn, m_zoomOutBtn, m_moveBtn}, !isCropping);
    // Zooming by id stays available while the frame stands or the picture is being straightened,
    // but not in the other crop modes.
    enable({m_magnificationSepecificationPopUp, m_dotByDotBtn, m_fullViewAngleDisplayBtn},
           !isCropping || isFrameStanding || mode == ActionMode::Straighten);
    if (isCropping) {
        // The straighten button is not in this list, so it can still be clicked in straighten mode
        // to ask for the way out.
        enable({m_cropStylePopUp, m_ratioFields, m_rotate90Btn, m_angleControls}, isFrameStanding);
        m_rotateArbitraryBtn->setChecked(mode == ActionMode::Straighten);
        // Leaving here also keeps pending ratio and angle commits alive when one crop mode follows
        // another.
        return;
    }

    // These keep their state through a crop: it tells the main window which tool to return to.
    m_zoomInBtn->setChecked(mode == ActionMode::ZoomIn);
    m_zoomOutBtn->setChecked(mode == ActionMode::ZoomOut);
    m_moveBtn->setChecked(mode == ActionMode::Hand);
    // Without these two calls a timer started during the crop could still report a ratio or an
    // angle after the crop has ended.
    m_angleControls->cancelCommit();
    m_ratioFields->cancelCommit();
}

void ToolbarView::setScaleValue(int zoomID)
{
    m_magnificationSepecificationPopUp->setCurrentIndex(zoomID);
}

void ToolbarView::setCropStyle(std::int64_t style)
{
    // Any style other than free shows as fixed. The index is set first because updateRatioFields()
    // reads it.
    m_cropStylePopUp->setCurrentIndex(style == PreviewSettings::kFreeCropStyle ? 0 : 1);
    updateRatioFields();
    // Outside a crop the group stays hidden regardless. The call also measures the rows again,
    // which is needed because the ratio fields may have just appeared or gone.
    setHiddenRotateControl(false);
}

void ToolbarView::setHiddenCropControl(bool hidden)
{
    // Hiding the button does not clear its check mark, so showing it again during a crop brings
    // the groups back too.
    m_cropBtn->setHidden(hidden);
    setHiddenCropStyleAndRatioValue(hidden);
    setHiddenRotateControl(hidden);
}

bool ToolbarView::isChangedRatioValue() const
{
    return m_ratioFields->isCommitPending();
}

void ToolbarView::invalidateRatioTimer()
{
    m_ratioFields->cancelCommit();
}

void ToolbarView::setRotateValue(double angle)
{
    m_angleControls->setAngle(angle);
}

void ToolbarView::setTimerRotateCompleted()
{
    m_angleControls->completeSoon();
}

bool ToolbarView::isAngleCommitPending() const
{
    return m_angleControls->isCommitPending();
}

void ToolbarView::commitPendingChanges()
{
    // Each call reports only if its own timer is running, so there may be two reports, the ratio
    // before the angle, or none.
    m_ratioFields->commitNow();
    m_angleControls->commitNow();
}

QSize ToolbarView::minimumSizeHint() const
{
    // The crop controls count even while they are hidden, or a crop would widen the window.
    const int widestRow =
        std::max({m_viewControls->minimumSizeHint().width(), m_cropStyleGroup->minimumSizeHint().width(),
                  m_rotateGroup->minimumSizeHint().width()});
    // With groups of 500, 200 and 250 the width is 8 + 500 + 8 = 516, enough for the widest group
    // on a row of its own. The height comes from sizeHint() and so follows the present number of
    // rows.
    return {kMargins.left() + widestRow + kMargins.right(), sizeHint().height()};
}

void ToolbarView::resizeEvent(QResizeEvent*)
{
    // The decision rests on widths alone, so the change of height that a wrap brings cannot
    // reverse it.
    wrapIfNarrow();
}

void ToolbarView::setHiddenCropStyleAndRatioValue(bool hidden)
{
    // Outside a crop neither group has anything to act on.
    m_cropStyleGroup->setHidden(!m_cropBtn->isChecked() || hidden);
    // The order matters: the ratio fields look at the group's hidden flag, and their own showing
    // changes the width that updateCropRow() measures.
    updateRatioFields();
    updateCropRow();
}

void ToolbarView::setHiddenRotateControl(bool hidden)
{
    m_rotateGroup->setHidden(!m_cropBtn->isChecked() || hidden);
    updateCropRow();
}

// A free crop has no ratio to enter.
void ToolbarView::updateRatioFields()
{
    // Reads the popup's current index. A pick by the user changes that index but is not connected
    // to this method, so the fields follow when a setter next runs.
    m_ratioFields->setHidden(m_cropStylePopUp->currentIndex() == PreviewSettings::kFreeCropStyle ||
                             m_cropStyleGroup->isHidden());
}

void ToolbarView::updateCropRow()
{
    // With both groups hidden the container goes too, so that it takes no room in the toolbar.
    // isHidden() reads a widget's own flag and is therefore right even before the toolbar is on
    // screen.
    m_cropControls->setHidden(m_cropStyleGroup->isHidden() && m_rotateGroup->isHidden());
    wrapIfNarrow();
}

void ToolbarView::wrapIfNarrow()
{
    const auto widthOf = [](const QWidget* group) {
        // A width of 0 is how arrangeRows() recognises a hidden group.
        return group->isHidden() ? 0 : group->minimumSizeHint().width();
    };
    // The separator and the row spacing on either side: 2 + 13 + 2 = 17. The hint does not depend
    // on whether the separator is showing, so hiding it below does not sway the next decision.
    const int separator = kSpacing + m_rotateSeparator->sizeHint().width() + kSpacing;
    // The margins are taken off first: a toolbar 900 wide offers 884 to its rows.
    const Rows rows = arrangeRows(m_viewControls->minimumSizeHint().width(), widthOf(m_cropStyleGroup),
                                  separator, widthOf(m_rotateGroup), rect().marginsRemoved(kMargins).width());
    m_rows->setDirection(rows.isCropBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_cropRows->setDirection(rows.isRotationBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // A line before the rotation parts it from what stands beside it.
    const bool isRotationFirstInRow =
        rows.isRotationBelow || (rows.isCropBelow && m_cropStyleGroup->isHidden());
    // If the rotation shares the first row with the view controls, the line stays even when the
    // crop style is hidden.
    m_rotateSeparator->setHidden(isRotationFirstInRow || m_rotateGroup->isHidden());
}
