#pragma once

#include "QLN/QLNFileInfoArray.h"

#include <memory>
#include <mutex>

class FilePairGroups;

// "IMG_1234_JPG_5242880_20240501101530": stem, extension, size and local modification time. Empty
// when the file cannot be examined.
std::string CreateFileID(const std::string& folder, const std::string& name);

// The records of the current folder, and the groups that pair a KDW file with the JPEG and TIFF files
// of the same shot. Any thread may call it; its lock is short and never runs the event loop.
class FileController {
public:
    FileController();
    ~FileController();

    // Null when there is no such record.
    Ref<QLNFileInfo> GetFileInfo(const std::string& fileID) const;
    Ref<QLNFileInfo> GetFileInfoByPath(const std::string& path) const;

    // A new list of what passes the filter (FileFilter bits), in display order. The order and the
    // filter become the current ones.
    Ref<QLNFileInfoArray> SearchFileInfo(SortOrder sortOrder, uint32_t filter);
    void SearchFileIDs(SortOrder sortOrder, uint32_t filter, std::vector<std::string>& fileIDs);

    // A search in the current order with FileFilter::kAll.
    Ref<QLNFileInfoArray> SearchAllFileInfo();

    // Replaces a record with the same ID.
    void AddFileInfo(const Ref<QLNFileInfo>& record);

    // Puts the record in the place and the pair group of the one with the given ID, or else adds it.
    // Refused when the records were cleared since that generation: it belongs to a folder now left.
    bool ReplaceFileInfo(const std::string& fileID, const Ref<QLNFileInfo>& record, uint64_t generation);

    void RemoveFileInfo(const std::string& fileID);

    // Both begin a new generation.
    void Clear();
    void ClearPairGroups();
    uint64_t GetGeneration() const { return m_generation; }

private:
    void Put(const std::string& fileID, const Ref<QLNFileInfo>& record);
    void Remove(const std::string& fileID);
    Ref<QLNFileInfoArray> Search(SortOrder sortOrder, uint32_t filter);

    mutable std::mutex m_mutex;
    QLNFileInfoArray m_records;
    std::unique_ptr<FilePairGroups> m_pairGroups;
    std::atomic<uint64_t> m_generation = 0;
};
