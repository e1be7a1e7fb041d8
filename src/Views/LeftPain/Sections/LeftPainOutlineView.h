#pragma once

#include "Views/LeftPain/Sections/SettingListHeader.h"

#include <QWidget>

#include <string>
#include <vector>

class LeftPainOutlineView;

// Receives the left and right arrow keys, which belong to the thumbnail strip.
class LeftPainOutlineViewDelegate {
public:
    virtual ~LeftPainOutlineViewDelegate() = default;

    virtual void delegateLeftPainOutlineViewKeyDown(LeftPainOutlineView* outline, QKeyEvent* event) = 0;
    virtual void delegateLeftPainOutlineViewKeyUp(LeftPainOutlineView* outline, QKeyEvent* event) = 0;
};

// The owner of an outline's sections.
class SectionSource {
public:
    virtual ~SectionSource() = default;

    // The height of a content row; 0 for an unknown key.
    virtual double getPainSize(const std::string& content) const = 0;
    // Sent before the rows are laid out again.
    virtual void sectionDidToggle(const std::string& header, bool isExpanded) = 0;
};

// A column of collapsible sections, each a header row and, while it is open, one content row. Main thread.
class LeftPainOutlineView final : public QWidget, private SettingListHeaderDelegate {
public:
    static constexpr int kHeaderHeight = 20;

    LeftPainOutlineView(SectionSource& source, QWidget* parent);

    void setDelegateLeftPainOutline(LeftPainOutlineViewDelegate* delegate) { m_delegate = delegate; }

    // Takes the view over. A section starts closed.
    void addSection(const std::string& header, const std::string& content, QWidget* view);
    bool isExpanded(const std::string& header) const;
    void setExpanded(const std::string& header, bool isExpanded);
    void expandCollapseItem(const std::string& header) override;

    // A width of 0 or less lifts the limit.
    void setColumnMaximumWidth(double width);
    void layOutRows();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Section {
        SettingListHeader* header;
        std::string content;
        ListTableRowView* contentRow;
    };

    SettingListHeader* findHeader(const std::string& header) const;
    void markCurrentSection(bool isMarked);

    SectionSource& m_source;
    LeftPainOutlineViewDelegate* m_delegate = nullptr;
    std::vector<Section> m_sections;
    std::size_t m_currentSection = 0;
    int m_columnMaximumWidth = QWIDGETSIZE_MAX;
};
