#pragma once

#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/LeftPain/Sections/LeftPainOutlineView.h"

class PhotoInfoOutLineView;

class PhotoInfoOutLineViewDelegate {
public:
    virtual ~PhotoInfoOutLineViewDelegate() = default;

    // The height of the outline's part of the split view.
    virtual double delegatePhotoInfoOutLineViewHeight() = 0;
    // The histogram section opened.
    virtual void delegatePhotoInfoOutLineViewExpandCollapseItem(HIstogramPainView* pane) = 0;
    // A pane wants to be given the active image.
    virtual void delegateHistogramPainViewSetHistogramImageInfo(PhotoInfoOutLineView* outline) = 0;
    virtual void delegateImageInformationPainViewViewExifInfo(PhotoInfoOutLineView* outline) = 0;
    // The information of a file could not be read, for the result's cause.
    virtual void delegateImageInformationPainDidFailToRead(const std::string& fileName,
                                                           std::int64_t result) = 0;
};

// The lower half of the left pane: the collapsible histogram and image-information sections. Main thread.
class PhotoInfoOutLineView final : public QWidget,
                                   private SectionSource,
                                   private HistogramPainViewDelegate,
                                   private ImageInformationpainDelegate {
public:
    explicit PhotoInfoOutLineView(QWidget* parent = nullptr);

    void setDelegate(PhotoInfoOutLineViewDelegate* delegate) { m_delegate = delegate; }
    LeftPainOutlineView* infomationOutLineView() const { return m_outline; }
    // Neither is ever null, and any thread may ask for them.
    HIstogramPainView* histogramPainView() const { return m_histogramPane; }
    ImageInformationpain* imageInformationPain() const { return m_informationPane; }

    void setViewColor();
    void restoreExpandState();
    void expandCollapseItem(const std::string& header);

    double minSplitPosition() const;
    double getPainSize(const std::string& content) const override;
    void resizeItem();
    void setColumnMaximunWidth(double width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sectionDidToggle(const std::string& header, bool isExpanded) override;
    void delegateHistogramPainViewSetHistogramImageInfo() override;
    void delegateImageInformationpainDidFailToRead(const std::string& fileName, std::int64_t result) override;

    LeftPainOutlineView* m_outline;
    HIstogramPainView* m_histogramPane;
    ImageInformationpain* m_informationPane;
    PhotoInfoOutLineViewDelegate* m_delegate = nullptr;
};
