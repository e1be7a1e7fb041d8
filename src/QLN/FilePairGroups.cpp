/*
 * Groups a folder's records for display, so that a record which is not KDW is listed under a KDW
 * record with the same key and date. AddToPairGroups lets a record take over a replaced head's
 * group, join a KDW group or start a new group, which waits in m_groups until the next read. Two
 * indexes, by record and by head key, hold plain pointers to the groups, so changes of head go
 * through SetHead or Dissolve to keep them in step. A dissolved group stays in the list without a
 * head until GetGroups sweeps it out.
 */
#include "QLN/FilePairGroups.h"

namespace {

auto CurrentGroupComparison()
{
    // The order is read once, so a change of the setting in the middle of a sort cannot make the
    // comparison contradict itself.
    return [order = QLNFileInfoArray::GetCurrentSortOrder()](const auto& a, const auto& b) {
        return ComparePairGroups(*a, *b, order);
    };
}

void NoteRatingTest(FilePairGroup& group)
{
    group.headPasses = PassesRatingTest(*group.head, QLNFileInfoArray::GetCurrentFilter());
}

} // namespace

Ref<QLNFileInfo> FilePairGroup::AddMember(const Ref<QLNFileInfo>& record)
{
    for (Ref<QLNFileInfo>& member : members) {
        // The newcomer takes the old member's position without a new sort, and the caller must
        // unlink the one returned.
        if (member->m_fileName == record->m_fileName) {
            return std::exchange(member, record);
        }
    }
    members.push_back(record);
    SortMembers();
    return nullptr;
}

void FilePairGroup::SetHead(const Ref<QLNFileInfo>& record)
{
    head = record;
    for (const Ref<QLNFileInfo>& member : members) {
        member->m_pairPartner = head.get();
    }
}

void FilePairGroup::SortMembers()
{
    const SortOrder order = QLNFileInfoArray::GetCurrentSortOrder();
    SortUnlessSorted(members, [order](const auto& a, const auto& b) { return ComesBefore(*a, *b, order); });
}

bool ComparePairGroups(const FilePairGroup& a, const FilePairGroup& b, SortOrder order)
{
    if (!a.head || !b.head) {
        return static_cast<bool>(a.head);
    }
    // Two groups that both fail the test compare as equal, so a stable sort leaves them in their
    // existing sequence.
    if (!a.headPasses || !b.headPasses) {
        return a.headPasses;
    }
    return ComesBefore(*a.head, *b.head, order);
}

void FilePairGroups::AddToPairGroups(const Ref<QLNFileInfo>& record, const QLNFileInfo* earlier)
{
    record->m_standAlone = !record->IsKdw();
    if (record->IsKdw() && record->m_inspectText.empty()) {
        record->m_inspectText = record->m_fileName;
    }

    FilePairGroup* const kdwGroup = record->IsKdw() ? nullptr : FindKdwGroup(*record);
    FilePairGroup* const earlierGroup = FindGroupOf(earlier);
    // A replaced head hands its group on, members and list position included.
    if (!kdwGroup && earlierGroup && earlierGroup->head.get() == earlier) {
        SetHead(*earlierGroup, record);
        return;
    }
    // An inspection can change where a file belongs, and it must not be listed in both places.
    if (earlierGroup && earlierGroup != kdwGroup) {
        RemoveFromPairGroups(*earlier);
    }
    if (kdwGroup) {
        // kdwGroup is still valid after the removal above: the list holds groups by pointer, and a
        // sweep takes only those without a head.
        Join(*kdwGroup, record);
        return;
    }
    auto group = MakeGroup(record);
    // If A.JPG and A.TIF came first, each has its own group; a KDW record with their key and date
    // now turns both into its members.
    if (record->IsKdw() && record->m_objectInfo.pairKey > 0) {
        CollectPartners(*group);
    }
    m_groups.InsertByOrder(std::move(group));
}

void FilePairGroups::RemoveFromPairGroups(const QLNFileInfo& record)
{
    FilePairGroup* const group = FindGroupOf(&record);
    if (!group) {
        return;
    }
    if (group->head.get() != &record) {
        const auto member = std::find_if(group->members.begin(), group->members.end(),
                                         [&](const auto& candidate) { return candidate.get() == &record; });
        // The index entry goes first, because erasing the member may release the last hold on the
        // record.
        m_groupOfRecord.erase(&record);
        (*member)->m_pairPartner = nullptr;
        group->members.erase(member);
        return;
    }
    for (const Ref<QLNFileInfo>& member : std::exchange(group->members, {})) {
        member->m_pairPartner = nullptr;
        member->m_standAlone = true;
        // Former members become heads of their own groups, appended at the end until the next
        // Sort. MakeGroup also redirects their index entries.
        Groups().push_back(MakeGroup(member));
    }
    // This comes last: Groups() above may sweep out headless groups, and this one is still in use
    // until here.
    Dissolve(*group);
}

void FilePairGroups::Clear()
{
    // A member may outlive its head in somebody's hands.
    for (const auto& group : Groups()) {
        for (const Ref<QLNFileInfo>& member : group->members) {
            member->m_pairPartner = nullptr;
        }
    }
    m_groupOfRecord.clear();
    m_groupsByKey.clear();
    m_groups.Clear();
}

const FilePairGroups::GroupVector& FilePairGroups::GetGroups()
{
    if (std::exchange(m_hasDissolvedGroups, false)) {
        m_groups.EraseIf([](const auto& group) { return !group->head; });
    }
    return m_groups.Items(CurrentGroupComparison());
}

void FilePairGroups::Sort()
{
    if (!IsValidSortOrder(QLNFileInfoArray::GetCurrentSortOrder())) {
        return;
    }
    // GetGroups has swept out headless groups, so the head can be read. All rating results are
    // fixed before the sort begins, which keeps its comparisons consistent.
    for (const auto& group : GetGroups()) {
        NoteRatingTest(*group);
        group->SortMembers();
    }
    SortUnlessSorted(Groups(), CurrentGroupComparison());
}

size_t FilePairGroups::PairKeyHash::operator()(const PairKey& key) const
{
    constexpr size_t kOddMultiplier = 0x9E3779B97F4A7C15;
    return static_cast<size_t>(key.first) * kOddMultiplier + static_cast<size_t>(key.second);
}

FilePairGroups::PairKey FilePairGroups::KeyOf(const QLNFileInfo& record)
{
    return {record.m_objectInfo.pairKey, record.m_dateTimeNumber};
}

// The groups, possibly with dissolved ones among them: those are swept out only when they would
// mislead the placing of new groups, so that removing many files is not quadratic.
FilePairGroups::GroupVector& FilePairGroups::Groups()
{
    // A headless group compares as last, so new groups would land in front of it. With A, a
    // dissolved group and C in the list, D would be placed before C.
    if (m_groups.HasWaitingItems()) {
        GetGroups();
    }
    return m_groups.Items(CurrentGroupComparison());
}

FilePairGroup* FilePairGroups::FindGroupOf(const QLNFileInfo* record) const
{
    const auto entry = m_groupOfRecord.find(record);
    return entry == m_groupOfRecord.end() ? nullptr : entry->second;
}

// Of several KDW files with one key, such as copies, the one that is listed first.
FilePairGroup* FilePairGroups::FindKdwGroup(const QLNFileInfo& record) const
{
    const auto entry = m_groupsByKey.find(KeyOf(record));
    // A negative date never pairs, even when the keys are equal.
    if (entry == m_groupsByKey.end() || record.m_dateTimeNumber < 0) {
        return nullptr;
    }
    const auto comesBefore = CurrentGroupComparison();
    FilePairGroup* first = nullptr;
    for (FilePairGroup* group : entry->second) {
        if (group->head->IsKdw() && (!first || comesBefore(group, first))) {
            first = group;
        }
    }
    return first;
}

std::unique_ptr<FilePairGroup> FilePairGroups::MakeGroup(const Ref<QLNFileInfo>& head)
{
    auto group = std::make_unique<FilePairGroup>();
    SetHead(*group, head);
    return group;
}

void FilePairGroups::Join(FilePairGroup& group, const Ref<QLNFileInfo>& record)
{
    // The replaced member is unlinked before the new one is linked, so joining a record that is
    // already a member still leaves it linked.
    if (const Ref<QLNFileInfo> replaced = group.AddMember(record)) {
        replaced->m_pairPartner = nullptr;
        m_groupOfRecord.erase(replaced.get());
    }
    record->m_pairPartner = group.head.get();
    record->m_standAlone = false;
    m_groupOfRecord[record.get()] = &group;
}

void FilePairGroups::CollectPartners(FilePairGroup& group)
{
    // A copy, since dissolving a group changes the index.
    const std::vector<FilePairGroup*> candidates = m_groupsByKey[KeyOf(*group.head)];
    // Going backwards puts the partner indexed last first among those that tie in the sort order.
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        const Ref<QLNFileInfo> partner = (*candidate)->head;
        if (!partner->IsKdw()) {
            // Dissolving must precede joining, since it erases the partner's index entry, which
            // Join then writes anew.
            Dissolve(**candidate);
            Join(group, partner);
        }
    }
}

void FilePairGroups::SetHead(FilePairGroup& group, const Ref<QLNFileInfo>& record)
{
    // The old head's entries are found through group.head, so they must go before it is
    // overwritten.
    if (group.head) {
        UnindexHead(group);
    }
    group.SetHead(record);
    NoteRatingTest(group);
    m_groupOfRecord[record.get()] = &group;
    if (record->m_objectInfo.pairKey != 0) {
        m_groupsByKey[KeyOf(*record)].push_back(&group);
    }
}

void FilePairGroups::Dissolve(FilePairGroup& group)
{
    UnindexHead(group);
    group.head = nullptr;
    m_hasDissolvedGroups = true;
}

void FilePairGroups::UnindexHead(FilePairGroup& group)
{
    m_groupOfRecord.erase(group.head.get());
    // The key is computed afresh, so a head's pairKey and date must not change while it is
    // indexed. A head with key 0 has no entry here.
    const auto entry = m_groupsByKey.find(KeyOf(*group.head));
    if (entry == m_groupsByKey.end()) {
        return;
    }
    std::erase(entry->second, &group);
    if (entry->second.empty()) {
        m_groupsByKey.erase(entry);
    }
}
