#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// A vector whose insertions by order are put off until it is next read and then made in one sweep,
// so that filling it is not quadratic. Each ends up before the first item that it comes before,
// exactly as if it had been inserted at once, even when the items are not sorted.
template <typename T>
class LazySortedVector {
public:
    size_t size() const { return m_items.size() + m_waiting.size(); }
    bool HasWaitingItems() const { return !m_waiting.empty(); }

    void InsertByOrder(T item) { m_waiting.push_back(std::move(item)); }

    template <typename Less>
    std::vector<T>& Items(Less less)
    {
        if (HasWaitingItems()) {
            PlaceWaitingItems(less);
        }
        return m_items;
    }

    template <typename Predicate>
    void EraseIf(Predicate predicate)
    {
        std::erase_if(m_items, predicate);
        std::erase_if(m_waiting, predicate);
    }

    void Clear()
    {
        m_items.clear();
        m_waiting.clear();
    }

private:
    template <typename Less>
    void PlaceWaitingItems(Less less)
    {
        std::stable_sort(m_waiting.begin(), m_waiting.end(), less);
        std::vector<T> merged;
        merged.reserve(size());
        auto next = m_waiting.begin();
        for (T& item : m_items) {
            while (next != m_waiting.end() && less(*next, item)) {
                merged.push_back(std::move(*next++));
            }
            merged.push_back(std::move(item));
        }
        std::move(next, m_waiting.end(), std::back_inserter(merged));
        m_items = std::move(merged);
        m_waiting.clear();
    }

    std::vector<T> m_items;
    std::vector<T> m_waiting;
};

// A stable sort that is cheap when there is nothing to do.
template <typename T, typename Less>
void SortUnlessSorted(std::vector<T>& items, Less less)
{
    if (!std::is_sorted(items.begin(), items.end(), less)) {
        std::stable_sort(items.begin(), items.end(), less);
    }
}
