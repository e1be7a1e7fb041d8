#pragma once

#include "Platform/Dispatch.h"

#include <QWidget>

#include <atomic>
#include <string>
#include <vector>

class QTableWidget;

// The table of the active image's Exif and development information. It lives on the main thread, but may
// be filled and cleared from any; the latest call wins.
class ImageInformationpain final : public QWidget {
public:
    explicit ImageInformationpain(QWidget* parent = nullptr);

    // Reads the file on the calling thread. An ID without a record empties the values.
    void viewExifInfo(const std::string& fileID);
    void clearExifInfo();

    QTableWidget* exifTable() const { return m_exifTable; }

private:
    void initializeProperty();
    void reloadTableView(std::uint64_t generation, std::vector<std::string> values);

    QTableWidget* m_exifTable;
    std::atomic<std::uint64_t> m_generation = 0;
    Platform::Lifetime m_lifetime;
};
