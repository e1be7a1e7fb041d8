/*
 * Keeps file records in display order in a lazily sorted vector, with two hash maps beside it for
 * look-ups by file ID and by path. Code that reads or edits the vector in place goes through
 * Records(), which hands m_records the comparison for the current, process-wide order. The maps
 * stay empty until the first look-up; after that, inserting, replacing or removing a record keeps
 * them in step. The keys of the ID map are views into the records, so a record leaves the maps
 * before it leaves its slot.
 */
#include "QLN/QLNFileInfoArray.h"

#include "QLN/Common/TraceLog.h"

namespace {

std::atomic<SortOrder> g_sortOrder = SortOrder::NameAscending;
std::atomic<uint32_t> g_filter = 0;

auto CurrentComparison()
{
    // The order is loaded once, when the comparison is made, so one sort keeps to one order even
    // if another thread changes the current one.
    return [order = g_sortOrder.load()](const Ref<QLNFileInfo>& a, const Ref<QLNFileInfo>& b) {
        return ComesBefore(*a, *b, order);
    };
}

} // namespace

SortOrder QLNFileInfoArray::GetCurrentSortOrder()
{
    return g_sortOrder;
}

uint32_t QLNFileInfoArray::GetCurrentFilter()
{
    return g_filter;
}

void QLNFileInfoArray::SetCurrentOrder(SortOrder order, uint32_t filter)
{
    g_sortOrder = order;
    g_filter = filter;
}

bool QLNFileInfoArray::setSortOrder(SortOrder order, uint32_t filter)
{
    TRACE_SCOPE("SortOrder=%d, FilterCondition=%08X", static_cast<int>(order), filter);
    if (order == g_sortOrder && filter == g_filter) {
        return false;
    }
    // Waiting records are placed by the order under which they came, since that decides later ties.
    RecordVector& records = Records();
    // Stored before the sort, since CurrentComparison reads the order back from g_sortOrder.
    SetCurrentOrder(order, filter);
    SortUnlessSorted(records, CurrentComparison());
    return true;
}

QLNFileInfo* QLNFileInfoArray::GetAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? Records()[static_cast<size_t>(index)].get() : nullptr;
}

QLNFileInfo* QLNFileInfoArray::FindByFileID(std::string_view fileID) const
{
    BuildIndexes();
    const auto entry = m_byFileID.find(fileID);
    return entry == m_byFileID.end() ? nullptr : entry->second;
}

QLNFileInfo* QLNFileInfoArray::FindByPath(const std::string& path) const
{
    BuildIndexes();
    const auto entry = m_byPath.find(path);
    return entry == m_byPath.end() ? nullptr : entry->second;
}

bool QLNFileInfoArray::HasFileType(ImageType type) const
{
    return std::any_of(begin(), end(), [type](const auto& record) { return record->m_fileType == type; });
}

bool QLNFileInfoArray::HasSupportedFile() const
{
    return std::any_of(begin(), end(), [](const auto& record) { return record->IsSupported(); });
}

void QLNFileInfoArray::AddFileInfo(const Ref<QLNFileInfo>& record)
{
    ReplaceFileInfo(record->m_fileID, record);
}

void QLNFileInfoArray::ReplaceFileInfo(std::string_view fileID, const Ref<QLNFileInfo>& record)
{
    const QLNFileInfo* old = FindByFileID(fileID);
    if (!old) {
        InsertByOrder(record);
        return;
    }
    // This comes first because storing the new record may release the old one, whose ID the map
    // key views and whose path Unindex reads.
    Unindex(*old);
    *Locate(*old) = record;
    Index(*record);
}

void QLNFileInfoArray::UpdateFileInfo(const Ref<QLNFileInfo>& record)
{
    QLNFileInfo* listed = FindByFileID(record->m_fileID);
    if (!listed) {
        InsertByOrder(record);
        return;
    }
    // The whole record is copied over, so these two fields of the listed one are saved and put
    // back. The listed object itself stays, and the maps go on pointing to it.
    const std::string inspectText = listed->m_inspectText;
    const bool standAlone = listed->m_standAlone;
    *listed = *record;
    listed->m_inspectText = inspectText;
    listed->m_standAlone = standAlone;
}

// The record can be indexed before it has its place in the order, since the maps hold record
// addresses and not positions.
void QLNFileInfoArray::InsertByOrder(const Ref<QLNFileInfo>& record)
{
    m_records.InsertByOrder(record);
    Index(*record);
}

void QLNFileInfoArray::AppendFileInfo(const Ref<QLNFileInfo>& record)
{
    Insert(Records().end(), record);
}

void QLNFileInfoArray::insertByOrderAndLink(const Ref<QLNFileInfo>& record)
{
    const auto comesBefore = CurrentComparison();
    // A record linked behind a KDW record is neither KDW nor stand-alone, so it is passed over as
    // a place to insert. With KDW A, its linked JPEG and KDW C listed, a record that sorts between
    // A and C goes directly in front of C.
    const auto follows = [&](const Ref<QLNFileInfo>& listed) {
        return (listed->IsKdw() || listed->m_standAlone) && comesBefore(record, listed);
    };
    try {
        Insert(std::find_if(begin(), end(), follows), record);
    } catch (const std::bad_alloc&) {
        TRACE_LOG("Error Occurred");
    }
}

bool QLNFileInfoArray::LinkBehindPartner(const Ref<QLNFileInfo>& record)
{
    const auto partner =
        std::find_if(begin(), end(), [&](const auto& listed) { return listed->IsPairPartnerOf(*record); });
    if (partner == end()) {
        return false;
    }
    record->m_pairPartner = partner->get();
    // The flags are set before the insertion, since that may reallocate the vector and leave
    // partner invalid.
    record->m_standAlone = false;
    (*partner)->m_standAlone = false;
    Insert(partner + 1, record);
    return true;
}

void QLNFileInfoArray::RemoveFileInfo(std::string_view fileID)
{
    if (const QLNFileInfo* record = FindByFileID(fileID)) {
        // Erasing may free the record, so the maps let go of it first. The fileID may be a view
        // into it and is not used afterwards.
        Unindex(*record);
        const auto position = Locate(*record);
        Records().erase(position);
    }
}

void QLNFileInfoArray::Clear()
{
    m_byFileID.clear();
    m_byPath.clear();
    m_records.Clear();
}

QLNFileInfoArray::RecordVector& QLNFileInfoArray::Records() const
{
    return m_records.Items(CurrentComparison());
}

// The record must be in the list, as the callers use the result without testing it against end().
QLNFileInfoArray::RecordVector::iterator QLNFileInfoArray::Locate(const QLNFileInfo& record)
{
    // Bisect to where the record belongs. That is only a hint, since a replacement keeps its place
    // and so can leave the list out of order.
    RecordVector& records = Records();
    const SortOrder order = g_sortOrder;
    size_t low = 0;
    size_t high = records.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (ComesBefore(*records[middle], record, order)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const auto hint = records.begin() + static_cast<ptrdiff_t>(low);
    const auto isRecord = [&](const Ref<QLNFileInfo>& listed) { return listed.get() == &record; };
    // Searches from the hint to the end, then from the start up to the hint. With five records and
    // hint 3, the positions are tried in the order 3, 4, 0, 1, 2.
    const auto position = std::find_if(hint, records.end(), isRecord);
    return position != records.end() ? position : std::find_if(records.begin(), hint, isRecord);
}

void QLNFileInfoArray::Insert(RecordVector::iterator position, const Ref<QLNFileInfo>& record)
{
    Records().insert(position, record);
    Index(*record);
}

void QLNFileInfoArray::BuildIndexes() const
{
    // The flag goes up before the loop, because Index does nothing while it is false.
    if (std::exchange(m_indexed, true)) {
        return;
    }
    for (const Ref<QLNFileInfo>& record : Records()) {
        Index(*record);
    }
}

void QLNFileInfoArray::Index(QLNFileInfo& record) const
{
    if (!m_indexed) {
        return;
    }
    // The key is a view of the record's own ID, so it cannot stay behind from another record.
    m_byFileID.erase(record.m_fileID);
    m_byFileID.emplace(record.m_fileID, &record);
    // The path key is an owned string, so an entry can be overwritten in place; of two records
    // with one path, the one indexed last is found.
    m_byPath.insert_or_assign(record.GetFullPath(), &record);
}

void QLNFileInfoArray::Unindex(const QLNFileInfo& record)
{
    m_byFileID.erase(record.m_fileID);
    // A changed file may already have a newer record under the same path.
    const auto entry = m_byPath.find(record.GetFullPath());
    if (entry != m_byPath.end() && entry->second == &record) {
        m_byPath.erase(entry);
    }
}
