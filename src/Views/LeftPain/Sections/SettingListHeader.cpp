/*
 * Builds a section's header row and keeps its open state only in the checked flag of the triangle
 * button, so no second flag can disagree with it. A left press leaves that flag alone and passes
 * the row's name to the delegate; the triangle turns when setExpanded() is called.
 */
#include "Views/LeftPain/Sections/SettingListHeader.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QSize kTriangleArea(20, 20);
constexpr QSize kTriangleSize(14, 14);

// Only shows the state: the whole header takes the clicks.
class DisclosureTriangle final : public QToolButton {
public:
    DisclosureTriangle()
    {
        // Checkable because the checked flag is the stored state that isExpanded() reads back.
        setCheckable(true);
        setFixedSize(kTriangleArea);
        setFocusPolicy(Qt::NoFocus);
        // Without this the button would take presses on the triangle, and they would not reach the
        // header's mousePressEvent().
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRect target({}, kTriangleSize);
        // The 14-pixel picture sits in the middle of the 20-pixel button, with 3 pixels free on
        // each side.
        target.moveCenter(rect().center());
        QPainter painter(this);
        icon().paint(&painter, target, Qt::AlignCenter, QIcon::Normal, isChecked() ? QIcon::On : QIcon::Off);
    }
};

} // namespace

SettingListHeader::SettingListHeader(std::string headerName, SettingListHeaderDelegate& delegate,
                                     QWidget* parent)
    : ListTableRowView(parent),
      m_headerName(std::move(headerName)),
      m_delegate(delegate),
      m_triangle(new DisclosureTriangle),
      m_headerTitleLabel(new QLabel)
{
    setObjectName(QString::fromStdString(m_headerName));
    QFont titleFont = font();
    titleFont.setBold(true);
    m_headerTitleLabel->setFont(titleFont);
    m_headerTitleLabel->setTextFormat(Qt::PlainText);
    addSubview(m_triangle);
    addSubview(m_headerTitleLabel, CellKind::Header);
    // Needs both children, since it writes the label's text and the triangle's accessible name.
    setHeaderLblStr(Platform::text(m_headerName));
}

void SettingListHeader::setHeaderLblStr(const QString& title)
{
    m_headerTitleLabel->setText(title);
    m_triangle->setAccessibleName(title);
}

bool SettingListHeader::isExpanded() const
{
    return m_triangle->isChecked();
}

void SettingListHeader::setExpanded(bool isExpanded)
{
    // Does not call the delegate, so expandCollapseItem() can use it without starting another
    // toggle.
    m_triangle->setChecked(isExpanded);
}

void SettingListHeader::setMarked(bool isMarked)
{
    UIUtility::setTextColor(m_headerTitleLabel,
                            isMarked ? Platform::Colors::kAccent : Platform::Colors::kText);
}

void SettingListHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_delegate.expandCollapseItem(m_headerName);
}

SettingListSeparator::SettingListSeparator(QWidget* parent) : ListTableRowView(parent)
{
    addSubview(new QWidget, CellKind::Separator);
}
