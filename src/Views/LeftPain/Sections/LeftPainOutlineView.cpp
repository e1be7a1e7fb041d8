/*
 * Stacks sections, each a header row with a content row below it, and opens and closes them by
 * name or keyboard. Every change of state goes through setExpanded, which tells the source and
 * then places all rows again with heights that the source gives. Left and right arrows go to the
 * delegate instead, while up, down and space work on the current section, an index into the
 * sections in the order they were added.
 */
#include "Views/LeftPain/Sections/LeftPainOutlineView.h"

#include <QKeyEvent>

namespace {

bool movesThumbnails(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
}

} // namespace

LeftPainOutlineView::LeftPainOutlineView(SectionSource& source, QWidget* parent)
    : QWidget(parent), m_source(source)
{
    setFocusPolicy(Qt::StrongFocus);
}

void LeftPainOutlineView::addSection(const std::string& header, const std::string& content, QWidget* view)
{
    auto* headerRow = new SettingListHeader(header, *this, this);
    auto* contentRow = new ListTableRowView(this);
    // The source alone decides on the height.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setObjectName(QString::fromStdString(content));
    contentRow->addSubview(view);
    m_sections.push_back({headerRow, content, contentRow});
    layOutRows();
}

SettingListHeader* LeftPainOutlineView::findHeader(const std::string& header) const
{
    for (const Section& section : m_sections) {
        if (section.header->headerName() == header)
            return section.header;
    }
    // Null for an unknown name, which isExpanded takes as closed and setExpanded ignores.
    return nullptr;
}

bool LeftPainOutlineView::isExpanded(const std::string& header) const
{
    const SettingListHeader* row = findHeader(header);
    return row && row->isExpanded();
}

// Does nothing when the state is already right, so the source hears only of real changes.
void LeftPainOutlineView::setExpanded(const std::string& header, bool isExpanded)
{
    SettingListHeader* row = findHeader(header);
    if (!row || row->isExpanded() == isExpanded)
        return;
    // The state changes first, because the source may ask isExpanded while it works out heights.
    // The layout comes last, so that it uses the heights that hold after the change.
    row->setExpanded(isExpanded);
    m_source.sectionDidToggle(header, isExpanded);
    layOutRows();
}

void LeftPainOutlineView::expandCollapseItem(const std::string& header)
{
    setExpanded(header, !isExpanded(header));
}

void LeftPainOutlineView::setColumnMaximumWidth(double width)
{
    // Zero or less takes the limit away, as QWIDGETSIZE_MAX is the largest width a widget can
    // have.
    m_columnMaximumWidth = width > 0 ? qRound(width) : QWIDGETSIZE_MAX;
    layOutRows();
}

// Places the rows from the top down. An open section moves those below it: with a content height
// of 125, the next header starts 125 pixels lower than it would if the section were closed.
void LeftPainOutlineView::layOutRows()
{
    const int columnWidth = std::min(width(), m_columnMaximumWidth);
    int top = 0;
    for (const Section& section : m_sections) {
        section.header->setGeometry(0, top, columnWidth, kHeaderHeight);
        top += kHeaderHeight;
        // A closed row keeps its height, to which the split view returns when it opens again.
        if (section.header->isExpanded()) {
            // Rounded before it is added to top, so that neighbouring rows meet without a gap or
            // an overlap.
            const int height = qRound(m_source.getPainSize(section.content));
            section.contentRow->setGeometry(0, top, columnWidth, height);
            top += height;
        }
        section.contentRow->setVisible(section.header->isExpanded());
    }
}

void LeftPainOutlineView::resizeEvent(QResizeEvent*)
{
    layOutRows();
}

void LeftPainOutlineView::keyPressEvent(QKeyEvent* event)
{
    // Comes before the focus check, so arrows that a section's content left unhandled still reach
    // the delegate.
    if (movesThumbnails(event) && m_delegate) {
        m_delegate->delegateLeftPainOutlineViewKeyDown(this, event);
        return;
    }
    // What a section's content left unhandled must not close the section.
    if (!hasFocus()) {
        event->ignore();
        return;
    }

    switch (event->key()) {
    case Qt::Key_Up:
        // Raised to 1 before the subtraction because the index is unsigned: 1 goes to 0, and 0
        // stays 0 instead of wrapping round.
        m_currentSection = std::max<std::size_t>(m_currentSection, 1) - 1;
        break;
    case Qt::Key_Down:
        m_currentSection = std::min(m_currentSection + 1, m_sections.size() - 1);
        break;
    case Qt::Key_Space:
        expandCollapseItem(m_sections[m_currentSection].header->headerName());
        break;
    default:
        event->ignore();
        return;
    }
    // After a click the section has the focus but no mark, so the first key that is used here
    // makes the mark appear.
    markCurrentSection(true);
}

void LeftPainOutlineView::keyReleaseEvent(QKeyEvent* event)
{
    if (!movesThumbnails(event) || !m_delegate)
        event->ignore();
    else if (!event->isAutoRepeat())
        m_delegate->delegateLeftPainOutlineViewKeyUp(this, event);
}

void LeftPainOutlineView::focusInEvent(QFocusEvent* event)
{
    // The mark is a guide for the keyboard, so focus gained by a click does not show it.
    markCurrentSection(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
}

void LeftPainOutlineView::focusOutEvent(QFocusEvent*)
{
    markCurrentSection(false);
}

// Goes through all headers, so that the mark leaves the previous section when the current one
// changes.
void LeftPainOutlineView::markCurrentSection(bool isMarked)
{
    for (std::size_t index = 0; index < m_sections.size(); ++index)
        m_sections[index].header->setMarked(isMarked && index == m_currentSection);
}
