#pragma once

#include "QLN/QLNFileInfoArray.h"

#include <memory>
#include <unordered_map>

// A KDW record with the JPEG and TIFF records of the same shot, or any other record on its own.
struct FilePairGroup {
    Ref<QLNFileInfo> head; // null once the group is dissolved
    std::vector<Ref<QLNFileInfo>> members;

    // The head's rating test as of the last sort: another thread may rate it in the middle of one.
    bool headPasses = false;

    // Returns the member of the same file name whose place it took, if any.
    Ref<QLNFileInfo> AddMember(const Ref<QLNFileInfo>& record);
    void SetHead(const Ref<QLNFileInfo>& record);
    void SortMembers();
};

// Groups whose head passes the rating test come first, in the given order.
bool ComparePairGroups(const FilePairGroup& a, const FilePairGroup& b, SortOrder order);

// The pair groups of a folder, in display order. Used under the file controller's lock.
class FilePairGroups {
public:
    using GroupVector = std::vector<std::unique_ptr<FilePairGroup>>;

    // earlier is the record that this one replaces in the file list, or null.
    void AddToPairGroups(const Ref<QLNFileInfo>& record, const QLNFileInfo* earlier);
    void RemoveFromPairGroups(const QLNFileInfo& record);
    void Clear();

    const GroupVector& GetGroups();

    // Brings groups and members into the current order.
    void Sort();

private:
    using PairKey = std::pair<int64_t, int64_t>;

    struct PairKeyHash {
        size_t operator()(const PairKey& key) const;
    };

    static PairKey KeyOf(const QLNFileInfo& record);

    GroupVector& Groups();
    FilePairGroup* FindGroupOf(const QLNFileInfo* record) const;
    FilePairGroup* FindKdwGroup(const QLNFileInfo& record) const;
    std::unique_ptr<FilePairGroup> MakeGroup(const Ref<QLNFileInfo>& head);
    void Join(FilePairGroup& group, const Ref<QLNFileInfo>& record);
    void CollectPartners(FilePairGroup& group);
    void SetHead(FilePairGroup& group, const Ref<QLNFileInfo>& record);
    void Dissolve(FilePairGroup& group);
    void UnindexHead(FilePairGroup& group);

    LazySortedVector<std::unique_ptr<FilePairGroup>> m_groups;
    bool m_hasDissolvedGroups = false;
    std::unordered_map<const QLNFileInfo*, FilePairGroup*> m_groupOfRecord;

    // By the head's key; a key of 0 never pairs and is left out.
    std::unordered_map<PairKey, std::vector<FilePairGroup*>, PairKeyHash> m_groupsByKey;
};
