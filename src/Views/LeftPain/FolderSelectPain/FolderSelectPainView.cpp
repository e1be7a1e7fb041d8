/*
 * Fills the pane with one folder tree, hands calls down to it and passes its two messages up, with
 * the pane as sender in place of the tree, dropping them while there is no delegate.
 */
#include "Views/LeftPain/FolderSelectPain/FolderSelectPainView.h"

#include <QVBoxLayout>

FolderSelectPainView::FolderSelectPainView(QWidget* parent) : QWidget(parent), m_folderView(new FolderView)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    // The layout makes the tree a child of the pane, so Qt deletes the two together.
    column->addWidget(m_folderView);
    m_folderView->setDelegate(this);
}

void FolderSelectPainView::setSelectPath(const std::string& path)
{
    m_folderView->setSelectPath(path);
}

std::string FolderSelectPainView::selectPath() const
{
    return m_folderView->selectPath();
}

void FolderSelectPainView::folderRefresh()
{
    m_folderView->reloadFolder();
}

void FolderSelectPainView::onGetSelectFolder() const
{
    qInfo("%s", selectPath().c_str());
}

void FolderSelectPainView::delegatefolderViewDidSelectFolder(FolderView*, const std::string& path)
{
    if (m_delegate)
        m_delegate->delegateFolderSelectPainDidSelectFolder(this, path);
}

void FolderSelectPainView::delegatefolderViewDidChangeFolder(FolderView*, const std::string& path)
{
    if (m_delegate)
        m_delegate->delegateFolderSelectPainDidChangeFolder(this, path);
}
