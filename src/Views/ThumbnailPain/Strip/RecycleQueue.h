#pragma once

#include <deque>

class ItemCell;

// Spare cells, first in, first out. It does not own them. Main thread.
class RecycleQueue {
public:
    void addQueue(ItemCell* cell) { m_cells.push_back(cell); }
    void insertQueue(ItemCell* cell, int index) { m_cells.insert(m_cells.begin() + index, cell); }

    // Null when there is no spare cell.
    ItemCell* getQueue()
    {
        if (m_cells.empty())
            return nullptr;
        ItemCell* cell = m_cells.front();
        m_cells.pop_front();
        return cell;
    }

private:
    std::deque<ItemCell*> m_cells;
};
