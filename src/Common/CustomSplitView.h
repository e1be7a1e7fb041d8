#pragma once

#include <QWidget>

#include <vector>

class CustomSplitView;

// The sizing rules of a split view. A position is where a divider begins, from the left or the top.
class SplitViewDelegate {
public:
    virtual ~SplitViewDelegate() = default;

    // `proposed` is where the subview before the divider would have no room left.
    virtual int constrainMinCoordinate(CustomSplitView&, int proposed, int /*divider*/) { return proposed; }
    // `proposed` is where the subview after the divider would have no room left.
    virtual int constrainMaxCoordinate(CustomSplitView&, int proposed, int /*divider*/) { return proposed; }
    // The split view has a new size: call setSizes, or adjustSubviews to keep the proportions.
    virtual void resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize oldSize);
    virtual void splitViewDidResizeSubviews(CustomSplitView&) {}
};

// Subviews in a row or a column, with dividers that the user drags. Unlike QSplitter it lets a delegate
// limit each divider, and leaves other children alone, so that buttons can float above the dividers.
// Main thread.
class CustomSplitView : public QWidget {
public:
    // Qt::Horizontal puts the subviews side by side.
    explicit CustomSplitView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setDelegate(SplitViewDelegate* delegate) { m_delegate = delegate; }

    void addSubview(QWidget* view);
    QWidget* subview(int index) const { return m_subviews.at(index); }
    int subviewCount() const { return static_cast<int>(m_subviews.size()); }

    // The subviews' extents along the split. A subview with none is collapsed, and hidden.
    const std::vector<int>& sizes() const { return m_sizes; }
    // The extents last set or dragged to. A change of the view's own size fits them in afresh each time, and
    // leaves them as they were: a smaller window squeezes the subviews, and the earlier size brings them
    // back.
    const std::vector<int>& chosenSizes() const { return m_chosenSizes; }
    void setSizes(std::vector<int> sizes);
    // Takes the extents as the choice, and fits them into the view as a change of its size would.
    void chooseSizes(std::vector<int> sizes);
    bool isSubviewCollapsed(int index) const { return m_sizes.at(index) == 0; }
    // Fits the subviews into the view, keeping their proportions.
    void adjustSubviews();

    virtual int dividerThickness() const;
    QRect dividerRect(int index) const;
    // The far edge of the nearest subview at or before `index` that is not collapsed, else 0.
    int positionOfDividerAtIndex(int index) const;
    // Moves a divider as a drag would, within the delegate's limits; where they cross, the minimum wins.
    // Works before the view is shown, once it has its size.
    void setPosition(int position, int dividerIndex);

protected:
    // Called after every layout, for subclasses that keep widgets on the dividers.
    virtual void updateDividerButtonPosition() {}

    void resizeEvent(QResizeEvent* event) override;

private:
    class Divider;

    void followOwnSize();
    int length() const;
    int startOfSubview(int index) const;
    QRect band(int start, int extent) const;

    Qt::Orientation m_orientation;
    SplitViewDelegate* m_delegate = nullptr;
    std::vector<QWidget*> m_subviews;
    std::vector<QWidget*> m_dividers;
    std::vector<int> m_sizes;
    std::vector<int> m_chosenSizes;
    QSize m_laidOutSize;
};
