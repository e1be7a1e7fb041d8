/*
 * Lays out a folder icon beside a label and gives both their content from one path. The icon keeps
 * the path itself and the label only a string made for display, so folderPath asks the icon and
 * setFolderPath must update the two together.
 */
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathView.h"

#include "Common/CustomTextFieldCell.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Theme.h"
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathImageView.h"

#include <QHBoxLayout>

namespace {

constexpr int kFontPixelSize = 11;
constexpr int kSpacing = 4;

} // namespace

ThumbnailSelectedPathView::ThumbnailSelectedPathView(QWidget* parent)
    : QWidget(parent),
      m_imgFolderIcon(new ThumbnailSelectedPathImageView(this)),
      m_txtSelectedPath(new CustomTextFieldCell(this))
{
    setObjectName("viewSelectedPath");
    m_txtSelectedPath->setObjectName("txtSelectedPath");
    QFont smallFont = font();
    smallFont.setPixelSize(kFontPixelSize);
    m_txtSelectedPath->setFont(smallFont);
    UIUtility::setTextColor(m_txtSelectedPath, Platform::Colors::gray(160));

    auto* layout = new QHBoxLayout(this);
    // The margins are 4 pixels on the left and 8 on the right.
    layout->setContentsMargins(kSpacing, 0, 2 * kSpacing, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_imgFolderIcon);
    // The stretch gives the label all the width that the icon leaves.
    layout->addWidget(m_txtSelectedPath, 1);
}

const std::string& ThumbnailSelectedPathView::folderPath() const
{
    return m_imgFolderIcon->folderPath();
}

void ThumbnailSelectedPathView::setFolderPath(const std::string& path)
{
    m_imgFolderIcon->setFolderPath(path);
    m_txtSelectedPath->setText(UIUtility::createDisplayPathString(path));
}
