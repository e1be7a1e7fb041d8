#include "Controller/MainWindow/Layout/WindowLayout.h"

#include "Controller/MainSplitView.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/Layout/SplitRules.h"
#include "Controller/MainWindow/Layout/WindowFrame.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/PhotoInfoOutLineView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailDocumentView.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/ThumbnailSplitView.h"

#include <QAbstractButton>
#include <QLayout>
#include <QShortcut>

#include <algorithm>

namespace {

enum Column { kLeft = 0, kRight = 2 };
enum ColumnDivider { kLeftDivider = 0, kRightDivider = 1 };
enum Row { kTop = 0, kBottom = 1 };

// For a first start.
constexpr int kDefaultThumbnailHeight = 190;
constexpr double kDefaultUpperSectionShare = 0.35;

constexpr int kUnshownFolderSectionHeight = 145;

// The record may have been edited by hand.
int storedSize(std::int64_t size)
{
    return static_cast<int>(std::clamp<std::int64_t>(size, 0, QWIDGETSIZE_MAX));
}

void restoreSection(CustomSplitView& split, std::int64_t position)
{
    const int upper =
        position > 0 ? storedSize(position) : qRound(split.height() * kDefaultUpperSectionShare);
    split.chooseSizes({upper, std::max(split.height() - split.dividerThickness() - upper, 0)});
}

} // namespace

void WindowLayout::restore()
{
    MainWindow& window = m_context.window;
    const PreferenceLayout& layout = m_context.layout();
    window.mainSplitView->setIsExpandLeftPanel(layout.OpenStateLeftPain == 1);
    window.mainSplitView->setIsExpandRightPanel(layout.OpenStateRightPain == 1);
    window.thumbnailSplitView->setIsExpandThumbnailPanel(layout.OpenStateThumbnailPain == 1);
    window.mainSplitView->setDelegate(this);
    window.thumbnailSplitView->setDelegate(this);
    window.folderSelectSplitView->setDelegate(this);

    const auto onClick = [this](QAbstractButton* button, void (WindowLayout::*action)()) {
        QObject::connect(button, &QAbstractButton::clicked, button, [this, action] { (this->*action)(); });
    };
    onClick(window.mainSplitView->btnOpenPanelLeft(), &WindowLayout::didPushBtnOpenPanelLeft);
    onClick(window.mainSplitView->btnOpenPanelRight(), &WindowLayout::didPushBtnOpenPanelRight);
    onClick(window.thumbnailSplitView->btnOpenPanelThumbnail(), &WindowLayout::didPushBtnOpenPanelThumbnail);
    // The desktop's title bars offer no full screen, and the menus name no such command: a key does, as in
    // other viewers, and like the keys of the menus also from a window in front that leaves this one usable.
    // The layout record keeps the state for the next start.
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    fullScreenKey->setContext(Qt::ApplicationShortcut);
    QObject::connect(fullScreenKey, &QShortcut::activated, &window,
                     [&window] { window.setWindowState(window.windowState() ^ Qt::WindowFullScreen); });

    // The sizes of a zoomed or full-screen window's panes were taken at a size that it regains only once it
    // is shown.
    if (layout.WindowZoomed || layout.WindowMaximized) {
        window.resize(storedSize(layout.WindowSizeWidth), storedSize(layout.WindowSizeHeight));
        restoreSplits();
        WindowFrame::restore(window, layout);
    } else {
        WindowFrame::restore(window, layout);
        restoreSplits();
    }
}

void WindowLayout::restoreSplits()
{
    MainWindow& window = m_context.window;
    PreferenceLayout& layout = m_context.layout();
    window.layOutNow();
    // In a new record these two are derived from divider positions that were never stored.
    if (WindowFrame::isFirstStart(layout)) {
        layout.SplitRightPainWidth = 0;
        layout.SplitThumbnailHeight = 0;
    }
    m_context.preferences().FixSplitPosition(window.height() - window.mainSplitView->height());

    // A window smaller than the one that stored them squeezes the panes, and gives them back as it grows. A
    // first start has stored no widths, and its panels take their least.
    window.mainSplitView->chooseSizes(
        {std::max(storedSize(layout.SplitLeftPainPosition), SplitRules::kLeftMinimumWidth), 0,
         std::max(storedSize(layout.SplitRightPainWidth), SplitRules::kRightMinimumWidth)});
    window.thumbnailSplitView->chooseSizes({0, thumbnailHeight()});

    restoreFolderSection();
    window.rawSettingPainView->layout()->activate();
    if (layout.SplitRawInfoPosition > 0)
        restoreSection(*window.rawSettingPainView->splitView(), layout.SplitRawInfoPosition);
    else
        window.rawSettingPainView->placeDividerByDefault();
}

// The information below the tree is what keeps its height, and the record gives it as the position of the
// divider in the window that stored it, which may lie above the least tree, or above the top. Only a first
// start has none: after it even 0 is a position.
void WindowLayout::restoreFolderSection()
{
    CustomSplitView& split = *m_context.window.folderSelectSplitView;
    if (WindowFrame::isFirstStart(m_context.layout())) {
        restoreSection(split, 0);
        return;
    }
    const std::int64_t position = std::clamp<std::int64_t>(m_context.layout().SplitFolderPainPosition,
                                                           -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int info = folderRows().infoHeightFrom(static_cast<int>(position));
    split.chooseSizes({std::max(split.height() - split.dividerThickness() - info, 0), info});
}

void WindowLayout::store()
{
    const MainWindow& window = m_context.window;
    PreferenceLayout& layout = m_context.layout();
    WindowFrame::store(window, layout);
    // What the user chose, which a window smaller than at the choice may be squeezing: of each split, the
    // part that keeps its extent as the window's size changes. Below the folder tree that is the information.
    if (window.thumbnailSplitView->isExpandThumbnailPanel())
        layout.SplitThumbnailHeight = window.thumbnailSplitView->chosenSizes().at(kBottom);
    if (window.mainSplitView->isExpandLeftPanel())
        layout.SplitLeftPainPosition = window.mainSplitView->chosenSizes().at(kLeft);
    if (window.mainSplitView->isExpandRightPanel())
        layout.SplitRightPainWidth = window.mainSplitView->chosenSizes().at(kRight);
    layout.SplitFolderPainPosition =
        folderRows().storedPosition(window.folderSelectSplitView->chosenSizes().at(kBottom));
    layout.SplitRawInfoPosition = window.rawSettingPainView->splitView()->chosenSizes().at(kTop);
}

void WindowLayout::didPushBtnOpenPanelLeft()
{
    MainSplitView& split = *m_context.window.mainSplitView;
    const bool opens = !split.isExpandLeftPanel();
    if (!opens)
        m_context.layout().SplitLeftPainPosition = split.chosenSizes().at(kLeft);
    m_context.layout().OpenStateLeftPain = opens ? 1 : 0;
    split.setIsExpandLeftPanel(opens);
    placeLeftDivider();
}

void WindowLayout::didPushBtnOpenPanelRight()
{
    MainSplitView& split = *m_context.window.mainSplitView;
    const bool opens = !split.isExpandRightPanel();
    if (!opens)
        m_context.layout().SplitRightPainWidth = split.chosenSizes().at(kRight);
    m_context.layout().OpenStateRightPain = opens ? 1 : 0;
    split.setIsExpandRightPanel(opens);
    placeRightDivider();
    if (opens)
        m_context.window.rawSettingPainView->centerConvertImageButton();
}

void WindowLayout::didPushBtnOpenPanelThumbnail()
{
    ThumbnailSplitView& split = *m_context.window.thumbnailSplitView;
    ThumbnailPainView& pane = *m_context.window.thumbnailPainView;
    ThumbnailDocumentView& strip = *pane.thumbnailScrollView()->documentView();
    const bool opens = !split.isExpandThumbnailPanel();
    if (!opens) {
        m_context.layout().SplitThumbnailHeight = split.chosenSizes().at(kBottom);
        m_thumbnailScrollRatio =
            strip.documentWidth() > 0 ? strip.visibleOrigin() / strip.documentWidth() : 0.0;
        // No command may act on files that the user cannot see.
        if (m_context.selection->isSelectedThumbnails())
            pane.setSelectedFileIDList({m_context.selection->firstSelectedFileID()});
        m_context.window.setFocus();
    }
    m_context.layout().OpenStateThumbnailPain = opens ? 1 : 0;
    split.setIsExpandThumbnailPanel(opens);
    placeThumbnailDivider();
    if (opens) {
        pane.centerToolsButton();
        strip.scrollPoint(strip.documentWidth() * m_thumbnailScrollRatio);
    }
    m_context.thumbnails->updateThumbnailPain();
}

void WindowLayout::expandThumbnailPanel()
{
    if (!m_context.window.thumbnailSplitView->isExpandThumbnailPanel())
        didPushBtnOpenPanelThumbnail();
}

// The limits pin the divider of a closed panel, so these three serve for opening and for closing.
void WindowLayout::placeLeftDivider()
{
    m_context.window.mainSplitView->setPosition(storedSize(m_context.layout().SplitLeftPainPosition),
                                                kLeftDivider);
}

void WindowLayout::placeRightDivider()
{
    MainSplitView& split = *m_context.window.mainSplitView;
    split.setPosition(split.width() - storedSize(m_context.layout().SplitRightPainWidth) -
                          split.dividerThickness(),
                      kRightDivider);
}

void WindowLayout::placeThumbnailDivider()
{
    ThumbnailSplitView& split = *m_context.window.thumbnailSplitView;
    split.setPosition(split.height() - thumbnailHeight() - split.dividerThickness(), 0);
}

int WindowLayout::thumbnailHeight() const
{
    const int stored = storedSize(m_context.layout().SplitThumbnailHeight);
    return stored > 0 ? stored : kDefaultThumbnailHeight;
}

void WindowLayout::folderSectionDidToggle(std::optional<int> treeHeight)
{
    const int wanted =
        treeHeight ? *treeHeight + SplitRules::kSectionHeaderHeight : kUnshownFolderSectionHeight;
    m_context.window.folderSelectSplitView->setPosition(folderRows().positionAfterToggle(wanted), 0);
}

void WindowLayout::photoInfoSectionDidOpen()
{
    CustomSplitView& split = *m_context.window.folderSelectSplitView;
    const int limit = split.height() - split.dividerThickness() - folderRows().infoMinimum;
    if (split.positionOfDividerAtIndex(0) > limit)
        split.setPosition(limit, 0);
}

int WindowLayout::constrainMinCoordinate(CustomSplitView& splitView, int proposed, int divider)
{
    if (&splitView == m_context.window.mainSplitView)
        return columns().minimumPosition(divider, proposed);
    if (&splitView == m_context.window.thumbnailSplitView)
        return thumbnailRows().minimumPosition(proposed);
    return folderRows().treeMinimum;
}

int WindowLayout::constrainMaxCoordinate(CustomSplitView& splitView, int proposed, int divider)
{
    if (&splitView == m_context.window.mainSplitView)
        return columns().maximumPosition(divider, proposed);
    if (&splitView == m_context.window.thumbnailSplitView)
        return thumbnailRows().maximumPosition(proposed);
    return folderRows().maximumPosition(proposed);
}

void WindowLayout::resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize)
{
    const std::vector<int>& sizes = splitView.sizes();
    if (&splitView == m_context.window.mainSplitView) {
        const SplitRules::ColumnWidths widths = columns().resized(sizes.at(kLeft), sizes.at(kRight));
        splitView.setSizes({widths.left, widths.centre, widths.right});
        return;
    }
    const SplitRules::RowHeights heights = &splitView == m_context.window.thumbnailSplitView
                                               ? thumbnailRows().resized(sizes.at(kBottom))
                                               : folderRows().resized(sizes.at(kBottom));
    splitView.setSizes({heights.top, heights.bottom});
}

void WindowLayout::splitViewDidResizeSubviews(CustomSplitView& splitView)
{
    const MainWindow& window = m_context.window;
    if (&splitView == window.folderSelectSplitView) {
        window.folderSelectOutLineView->resizeItem();
        window.photoInfoOutlineView->resizeItem();
    } else if (&splitView == window.mainSplitView) {
        window.folderSelectOutLineView->setColumnMaximunWidth(splitView.sizes().at(kLeft));
        window.photoInfoOutlineView->setColumnMaximunWidth(splitView.sizes().at(kLeft));
    }
}

SplitRules::Columns WindowLayout::columns() const
{
    const MainSplitView& split = *m_context.window.mainSplitView;
    const PreferenceLayout& layout = m_context.layout();
    return {split.width(),
            split.dividerThickness(),
            split.isExpandLeftPanel(),
            split.isExpandRightPanel(),
            storedSize(layout.SplitLeftPainPosition),
            storedSize(layout.SplitRightPainWidth)};
}

SplitRules::ThumbnailRows WindowLayout::thumbnailRows() const
{
    const ThumbnailSplitView& split = *m_context.window.thumbnailSplitView;
    return {split.height(), split.dividerThickness(), split.isExpandThumbnailPanel()};
}

SplitRules::FolderRows WindowLayout::folderRows() const
{
    const MainWindow& window = m_context.window;
    return {window.folderSelectSplitView->height(), window.folderSelectSplitView->dividerThickness(),
            window.folderSelectOutLineView->isFoloderSelectExpanded(),
            qRound(window.folderSelectOutLineView->minSplitPosition()),
            qRound(window.photoInfoOutlineView->minSplitPosition())};
}
