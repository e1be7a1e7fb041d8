/*
 * Shows two counts above each other with a line between them whose length follows the digits of
 * the total. The setters pass their work to the main thread, so a label changes when that work
 * runs there. The tooltip isn't kept up to date here: the delegate is asked for it each time the
 * pointer enters.
 */
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Theme.h"

#include <QLabel>

#include <array>

namespace {

constexpr int kMaxShownCount = 9999;
constexpr int kLabelHeight = 16;
constexpr int kFontPixelSize = 12;
// The separator's share of the width, by the number of digits of the total.
constexpr std::array kSeparatorShares = {0.3, 0.4, 0.6, 0.75};

QString countText(int count)
{
    // The clamp also guards the lookup in kSeparatorShares: the text has one to four digits,
    // matching its four entries. Negative counts show as 0.
    return QString::number(std::clamp(count, 0, kMaxShownCount));
}

} // namespace

ThumbnailNumbercategoryView::ThumbnailNumbercategoryView(int width, QWidget* parent) : QWidget(parent)
{
    setObjectName("categoryNumberView");
    // Two labels of 16 and a separator of 1 make a height of 33.
    setFixedSize(width, 2 * kLabelHeight + 1);
    QFont numberFont = font();
    numberFont.setPixelSize(kFontPixelSize);
    setFont(numberFont);
    UIUtility::setTextColor(this, Platform::Colors::gray(160));

    m_lblSelectedNum = makeLabel("lblSelectedNum", 0);
    m_lblTotalNum = makeLabel("lblTotalNum", kLabelHeight + 1);
    m_separator = new QWidget(this);
    m_separator->setObjectName("separator");
    UIUtility::setGray160BackgroundColor(m_separator);
    // Needs the total's label and the separator, so it comes after both are created.
    showTotal(0);
}

QLabel* ThumbnailNumbercategoryView::makeLabel(const char* objectName, int y)
{
    auto* label = new QLabel(countText(0), this);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, y, width(), kLabelHeight);
    return label;
}

void ThumbnailNumbercategoryView::setSelectedNum(int count)
{
    Platform::forwardToMain(m_lifetime.guard([this, count] { m_lblSelectedNum->setText(countText(count)); }));
}

void ThumbnailNumbercategoryView::setTotalNum(int count)
{
    Platform::forwardToMain(m_lifetime.guard([this, count] { showTotal(count); }));
}

void ThumbnailNumbercategoryView::showTotal(int count)
{
    const QString text = countText(count);
    m_lblTotalNum->setText(text);
    // A total of 120 has three digits and takes the share 0.6. At a width of 48 that is 28.8,
    // rounded to 29, and the line starts at (48 - 29) / 2 = 9.
    const int separatorWidth = qRound(width() * kSeparatorShares.at(text.size() - 1));
    m_separator->setGeometry((width() - separatorWidth) / 2, kLabelHeight, separatorWidth, 1);
}

void ThumbnailNumbercategoryView::enterEvent(QEnterEvent*)
{
    if (m_delegate)
        m_delegate->delegateThumbnailNumbercategoryViewUpdateTooltip(*this);
}
