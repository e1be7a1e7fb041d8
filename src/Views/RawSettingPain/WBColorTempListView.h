#pragma once

#include <QListWidget>

#include <cstdint>
#include <vector>

class WBColorTempListViewDelegate {
public:
    virtual ~WBColorTempListViewDelegate() = default;

    // The selection has rested on the temperature or, without isHover, the user has chosen it.
    virtual void SetWBColorTempValue(std::int64_t kelvin, bool isHover) = 0;
};

// The scrolling list of colour temperatures that stands in for a submenu. The selection follows the pointer
// when it moves, and the arrow keys. Main thread.
class WBColorTempListView : public QListWidget {
public:
    WBColorTempListView(std::vector<std::int64_t> temperatures, WBColorTempListViewDelegate& delegate);
    ~WBColorTempListView() override;

    static QSize sizeFor(std::size_t temperatureCount, int visibleScreenHeight);

    // Check-marks the temperature.
    void SetCurrentValue(std::int64_t kelvin);

    // Brings the check-marked row into view, or else the first.
    void scrollRowToVisible();

    // Drops a hover report that is waiting.
    void cancelTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int selectedRow() const;
    void selectRow(int row);
    void doHoverEvent(int row);
    void doClick();

    const std::vector<std::int64_t> m_temperatures;
    WBColorTempListViewDelegate& m_delegate;
    int m_markedRow = 0;
    int m_hoverIndex = -1;
};
