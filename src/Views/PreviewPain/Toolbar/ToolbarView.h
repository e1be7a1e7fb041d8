#pragma once

#include "Views/PreviewPain/Toolbar/QLNToolbarViewDelegate.h"

#include <QWidget>

#include <cstdint>

class AngleControls;
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class RatioFields;

// The strip of split, zoom, crop and rotation controls above the preview pane. No setter reports to the
// delegate. Main thread.
class ToolbarView : public QWidget {
public:
    explicit ToolbarView(QWidget* parent = nullptr);

    void setDelegate(QLNToolbarViewDelegate* delegate) { m_delegate = delegate; }
    QLNToolbarViewDelegate* delegate() const { return m_delegate; }
    void setViewColor();

    void setPreviewSplitMode(SplitMode mode);
    // The mode to return to when a before/after comparison ends.
    SplitMode getSaveBeforeSplitMode() const { return m_saveSplitMode; }
    void setSplitButtonEnable(bool enabled);

    // A plain mode also drops the pending angle and ratio commits.
    void setPreviewActionMode(ActionMode mode);
    void setScaleValue(int zoomID);

    void setCropStyle(std::int64_t style);
    void setHiddenCropControl(bool hidden);
    // Each group shows only while the crop button is on, and then as the flag says. The ratio fields show
    // with the style group, for a fixed ratio.
    void setHiddenCropStyleAndRatioValue(bool hidden);
    void setHiddenRotateControl(bool hidden);
    bool isChangedRatioValue() const;
    void invalidateRatioTimer();

    void setRotateValue(double angle);
    void setTimerRotateCompleted();
    bool isAngleCommitPending() const;

    // Reports now what the ratio and angle timers would report later.
    void commitPendingChanges();

    QAbstractButton* beforeAfterDiffRightAndLeftBtn() const { return m_beforeAfterDiffRightAndLeftBtn; }
    QAbstractButton* cropBtn() const { return m_cropBtn; }
    QAbstractButton* moveBtn() const { return m_moveBtn; }
    QAbstractButton* zoomInBtn() const { return m_zoomInBtn; }
    QAbstractButton* zoomOutBtn() const { return m_zoomOutBtn; }

    QSize minimumSizeHint() const override;

private:
    void resizeEvent(QResizeEvent* event) override;

    template <typename... Parameters, typename... Arguments>
    void report(void (QLNToolbarViewDelegate::*message)(Parameters...), Arguments... arguments);

    void addSplitControls(QBoxLayout& row);
    void addZoomControls(QBoxLayout& row);
    void addCropControls(QBoxLayout& row);
    void addRotationControls(QBoxLayout& row);
    void updateRatioFields();
    void updateCropRow();
    void wrapIfNarrow();

    QLNToolbarViewDelegate* m_delegate = nullptr;
    SplitMode m_saveSplitMode = SplitMode::Single;

    QBoxLayout* m_rows = nullptr;
    QWidget* m_viewControls = nullptr;
    // What shows only in the crop modes. In a narrow window it moves to a second row, and the rotation to a
    // third when the second cannot hold it beside the crop style.
    QWidget* m_cropControls = nullptr;
    QBoxLayout* m_cropRows = nullptr;
    QWidget* m_cropStyleGroup = nullptr;
    QWidget* m_rotateSeparator = nullptr;
    QWidget* m_rotateGroup = nullptr;

    QAbstractButton* m_singlePageBtn = nullptr;
    QAbstractButton* m_splitRightAndLeftBtn = nullptr;
    QAbstractButton* m_beforeAfterDiffRightAndLeftBtn = nullptr;
    QComboBox* m_magnificationSepecificationPopUp = nullptr;
    QAbstractButton* m_dotByDotBtn = nullptr;
    QAbstractButton* m_fullViewAngleDisplayBtn = nullptr;
    QAbstractButton* m_zoomInBtn = nullptr;
    QAbstractButton* m_zoomOutBtn = nullptr;
    QAbstractButton* m_moveBtn = nullptr;
    QAbstractButton* m_cropBtn = nullptr;
    QComboBox* m_cropStylePopUp = nullptr;
    RatioFields* m_ratioFields = nullptr;
    QAbstractButton* m_rotate90Btn = nullptr;
    QAbstractButton* m_rotateArbitraryBtn = nullptr;
    AngleControls* m_angleControls = nullptr;
};
