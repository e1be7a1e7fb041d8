/*
 * Lays a row's views out from left to right without gaps and fills the space behind them with one
 * flat grey. The kinds passed to addSubview decide which grey.
 */
#include "Common/ListTableRowView.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/Theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr QColor kSeparatorColor = Platform::Colors::gray(80);
constexpr QColor kHeaderColor = Platform::Colors::gray(100);
constexpr QColor kContentColor = Platform::Colors::gray(120);

} // namespace

ListTableRowView::ListTableRowView(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
}

void ListTableRowView::addSubview(QWidget* view, CellKind kind)
{
    layout()->addWidget(view);
    // The Off and On pictures let the button switch triangles by itself when it is toggled.
    if (auto* button = qobject_cast<QAbstractButton*>(view)) {
        QIcon triangle;
        triangle.addPixmap(UIUtility::image("triangle"), QIcon::Normal, QIcon::Off);
        triangle.addPixmap(UIUtility::image("triangle-on"), QIcon::Normal, QIcon::On);
        button->setIcon(triangle);
    }
    // Kinds add up and are never cleared: one header cell marks the whole row, and a separator
    // outranks a header when painting.
    m_isSeparator |= kind == CellKind::Separator;
    m_isHeader |= kind == CellKind::Header;
    update();
}

void ListTableRowView::paintEvent(QPaintEvent*)
{
    const QColor color = m_isHeader ? kHeaderColor : kContentColor;
    QPainter(this).fillRect(rect(), m_isSeparator ? kSeparatorColor : color);
}
