/*
 * Builds the pane tree once, in the constructor, and passes what Qt sends the window on to others.
 * Two vertical stacks and three nested split views place the panes, with the two progress views
 * laid over them afterwards. A close request and dropped files go to the handlers, and key presses
 * and releases go to the thumbnail pane. The handlers must be set before the first such event,
 * because calling an empty std::function throws.
 */
#include "Controller/MainWindow/MainWindow.h"

#include "Common/UIUtility.h"
#include "Controller/MainSplitView.h"
#include "Controller/MainWindow/Layout/SplitRules.h"
#include "Controller/MainWindow/ProcessingView.h"
#include "Controller/TitlePainView.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/PhotoInfoOutLineView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

// The upper view keeps its own height and the lower takes the rest.
QWidget* stacked(QWidget* upper, QWidget* lower)
{
    // The container starts without a parent and takes over both widgets through its layout, so
    // whoever receives it owns all three. Only the lower widget has a stretch factor, so extra
    // height goes to it.
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(upper);
    layout->addWidget(lower, 1);
    return container;
}

// Keeps the order of the URLs and leaves out those for which pathOfUrl gives an empty string.
// Three URLs of which one has no path yield two paths, and data without URLs yields an empty list.
std::vector<std::string> localPaths(const QMimeData& data)
{
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (std::string path = Platform::pathOfUrl(url); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace

// The pane pointers are const members, so they have to be filled in this list. The body then only
// nests what already exists, from the inner split views outwards.
MainWindow::MainWindow()
    : titlePainView(new TitlePainView),
      toolbarView(new ToolbarView),
      previewPainView(new PreviewPainView),
      thumbnailPainView(new ThumbnailPainView),
      folderSelectOutLineView(new FolderSelectOutLineView),
      photoInfoOutlineView(new PhotoInfoOutLineView),
      rawSettingPainView(new RawSettingPainView),
      mainSplitView(new MainSplitView),
      thumbnailSplitView(new ThumbnailSplitView),
      folderSelectSplitView(new CustomSplitView(Qt::Vertical)),
      progressIndicatorView(new ProcessingView),
      progressThumbnailPainView(new ProcessingView)
{
    using namespace SplitRules;

    setObjectName("MainWindow");
    setWindowTitle(Platform::text("WINDOW_TITLE"));
    setWindowIcon(Platform::icon("quillon"));
    setAcceptDrops(true);

    folderSelectSplitView->setObjectName("FolderSelectSplitView");
    folderSelectSplitView->addSubview(folderSelectOutLineView);
    folderSelectSplitView->addSubview(photoInfoOutlineView);

    // The toolbar and the preview form a single subview, so the divider of this split view lies
    // between that pair and the thumbnails.
    thumbnailSplitView->addSubview(stacked(toolbarView, previewPainView));
    thumbnailSplitView->addSubview(thumbnailPainView);

    // The order of these calls is the order of the columns: left, centre, right.
    mainSplitView->addSubview(folderSelectSplitView);
    mainSplitView->addSubview(thumbnailSplitView);
    mainSplitView->addSubview(rawSettingPainView);
    // Three columns have two dividers between them, so dividers 5 wide add 10 to the sum of the
    // minimum widths.
    mainSplitView->setMinimumSize(
        kLeftMinimumWidth + kCentreMinimumWidth + kRightMinimumWidth + 2 * mainSplitView->dividerThickness(),
        kPreviewMinimumHeight + folderSelectSplitView->dividerThickness() + kThumbnailMinimumHeight);

    setCentralWidget(stacked(titlePainView, mainSplitView));
    progressIndicatorView->setObjectName("progressIndicatorView");
    // Has to follow setCentralWidget(), since centralWidget() is null until then.
    progressIndicatorView->cover(centralWidget());
    progressThumbnailPainView->cover(thumbnailPainView);
}

void MainWindow::setViewColor()
{
    UIUtility::setClearBackgroundColor(progressIndicatorView);
    titlePainView->setViewColor();
    toolbarView->setViewColor();
    rawSettingPainView->setViewColor();
    folderSelectOutLineView->setViewColor();
    photoInfoOutlineView->setViewColor();
    thumbnailPainView->setViewColor();
    previewPainView->setViewColor();
}

void MainWindow::layOutNow()
{
    // From the outside in: the window's layout gives the central widget its size, and only then
    // can that widget's layout share it out. activate() does nothing on a layout that counts as up
    // to date, hence invalidate() first.
    for (QLayout* each : {layout(), centralWidget()->layout()}) {
        each->invalidate();
        each->activate();
    }
}

FolderView& MainWindow::folderView() const
{
    return *folderSelectOutLineView->folderSelectPainView()->folderView();
}

HIstogramPainView& MainWindow::histogram() const
{
    return *photoInfoOutlineView->histogramPainView();
}

ImageInformationpain& MainWindow::information() const
{
    return *photoInfoOutlineView->imageInformationPain();
}

RawProfileView& MainWindow::profileView() const
{
    return *rawSettingPainView->profileView();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A false answer ignores the event, and Qt then leaves the window open.
    event->setAccepted(m_handlers.shouldClose());
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Qt hands a key to the parent when the focused widget ignores it, so keys that no pane has
    // used still reach the thumbnails.
    thumbnailPainView->keyDown(event, true);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    thumbnailPainView->keyUp(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // source() is set when the drag began inside this application, so the window does not take its
    // own thumbnails as new files. Without an accepted enter event Qt delivers no drop.
    if (!event->source() && !localPaths(*event->mimeData()).empty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // Accepting a proposed move would let the file manager delete the originals.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Reads the paths afresh, as nothing is kept from the enter event. A mixed drop opens just the
    // entries that have a path.
    m_handlers.openFiles(localPaths(*event->mimeData()));
}
