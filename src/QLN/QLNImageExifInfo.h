#pragma once

#include "QDEV.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// One row of the image-information table.
struct ExifViewerItem {
    int32_t id;
    std::string title;
    std::string value; // empty when there is nothing to show
};

// Turns what QDEV knows about a file into the rows of the image-information table. There are always the
// same rows, in the order of their IDs. Any thread, one at a time.
class QLNImageExifInfo {
public:
    // Starts with the titles and no values.
    QLNImageExifInfo();

    // A null block reads as all zeros. A null record is one that could not be read: its rows stay empty.
    // The modification time is the file's own, since both dates of the block are the shooting time.
    void SetImageInfo(const InspectInfo* file, const ImageFileInfoRecord* image,
                      std::optional<std::time_t> modified);

    const std::vector<ExifViewerItem>& GetViewerData() const { return m_items; }

private:
    void BuildViewerData(const InspectInfo& file, const ImageFileInfoRecord* read,
                         std::optional<std::time_t> modified);

    std::vector<ExifViewerItem> m_items;
};
