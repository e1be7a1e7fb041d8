#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// Room for one of QDEV's lists, which is asked for twice: first for its count, then for its entries.
template <typename T>
class ListBuffer {
public:
    int64_t count = 0;

    // Makes room for the count that the first call gave. Never null, which would ask for the count again.
    T* Allocate()
    {
        count = std::max<int64_t>(count, 0);
        m_entries.resize(static_cast<size_t>(count) + 1);
        m_room = count;
        return m_entries.data();
    }

    // The list may have grown between the two calls, so the second count is not trusted.
    std::span<const T> Entries() const
    {
        return {m_entries.data(), static_cast<size_t>(std::clamp<int64_t>(count, 0, m_room))};
    }

    void AppendTo(std::vector<T>& list) const { list.insert(list.end(), Entries().begin(), Entries().end()); }

private:
    std::vector<T> m_entries;
    int64_t m_room = 0;
};
