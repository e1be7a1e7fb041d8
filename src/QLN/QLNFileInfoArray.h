#pragma once

#include "QLN/FileListOrder.h"
#include "QLN/LazySortedVector.h"
#include "QLN/QLNFileInfo.h"

#include <unordered_map>

// File records in display order, which can be found by file ID and by path. It has no lock: the file
// controller's list is used under that controller's, and a search result by whoever asked for it.
//
//     for (const Ref<QLNFileInfo>& record : *list)
class QLNFileInfoArray final : public QLNBaseObj {
public:
    // One order and one filter are current for the whole process.
    static SortOrder GetCurrentSortOrder();
    static uint32_t GetCurrentFilter();
    static void SetCurrentOrder(SortOrder order, uint32_t filter);

    // Makes the two current and sorts; false when they already were.
    bool setSortOrder(SortOrder order, uint32_t filter);

    int32_t GetCount() const { return static_cast<int32_t>(m_records.size()); }
    auto begin() const { return Records().begin(); }
    auto end() const { return Records().end(); }

    // Null when there is none. The pointers are valid while the record is in the list.
    QLNFileInfo* GetAt(int32_t index) const;
    QLNFileInfo* FindByFileID(std::string_view fileID) const;
    QLNFileInfo* FindByPath(const std::string& path) const;

    bool HasFileType(ImageType type) const;
    // True when the conversion supports any of the records.
    bool HasSupportedFile() const;

    // Takes the place of the record with the same ID, or else is inserted by order.
    void AddFileInfo(const Ref<QLNFileInfo>& record);

    // The same for the place of the record with the given ID.
    void ReplaceFileInfo(std::string_view fileID, const Ref<QLNFileInfo>& record);

    // Copies the inspection results into the record with the same ID, or else inserts by order.
    void UpdateFileInfo(const Ref<QLNFileInfo>& record);

    void InsertByOrder(const Ref<QLNFileInfo>& record);
    void AppendFileInfo(const Ref<QLNFileInfo>& record);

    // Inserts by order, but never between a KDW record and the records linked behind it.
    void insertByOrderAndLink(const Ref<QLNFileInfo>& record);

    // Pairs a JPEG or TIFF record with its KDW record and inserts it behind that; false without one.
    bool LinkBehindPartner(const Ref<QLNFileInfo>& record);

    void RemoveFileInfo(std::string_view fileID);
    void RemoveFileInfo(const QLNFileInfo& record) { RemoveFileInfo(record.m_fileID); }
    void Clear();

private:
    using RecordVector = std::vector<Ref<QLNFileInfo>>;

    RecordVector& Records() const;
    RecordVector::iterator Locate(const QLNFileInfo& record);
    void Insert(RecordVector::iterator position, const Ref<QLNFileInfo>& record);
    void BuildIndexes() const;
    void Index(QLNFileInfo& record) const;
    void Unindex(const QLNFileInfo& record);

    mutable LazySortedVector<Ref<QLNFileInfo>> m_records;

    // Built at the first look-up, which most search results never see.
    mutable bool m_indexed = false;
    mutable std::unordered_map<std::string_view, QLNFileInfo*> m_byFileID;
    mutable std::unordered_map<std::string, QLNFileInfo*> m_byPath;
};
