#pragma once

#include "Platform/Dispatch.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QTableWidget;

class ImageInformationpainDelegate {
public:
    virtual ~ImageInformationpainDelegate() = default;

    // The library could not read the information of the file shown, whose rows it would fill. Told once
    // for as long as the same file fails for the same cause. Main thread.
    virtual void delegateImageInformationpainDidFailToRead(const std::string& fileName,
                                                           std::int64_t result) = 0;
};

// The table of the active image's Exif and development information. It lives on the main thread, but may
// be filled and cleared from any; the latest call wins.
class ImageInformationpain final : public QWidget {
public:
    explicit ImageInformationpain(QWidget* parent = nullptr);

    void setDelegate(ImageInformationpainDelegate* delegate) { m_delegate = delegate; }

    // Reads the file on the calling thread. An ID without a record empties the values; of a file whose
    // information cannot be read, only what its record knows is shown: its name, size and dates.
    void viewExifInfo(const std::string& fileID);
    void clearExifInfo();

    QTableWidget* exifTable() const { return m_exifTable; }

private:
    struct ReadFailure {
        std::string path;
        std::string fileName;
        std::int64_t result;
        bool operator==(const ReadFailure&) const = default;
    };

    struct Values {
        std::vector<std::string> texts;
        std::optional<ReadFailure> failure;
    };

    static Values readValues(const std::string& fileID);
    void initializeProperty();
    void reloadTableView(std::uint64_t generation, Values values);
    void tellIfNew(const Values& values);

    QTableWidget* m_exifTable;
    ImageInformationpainDelegate* m_delegate = nullptr;
    // Main thread. A load shows its file more than once, and a rating renames it.
    std::optional<ReadFailure> m_toldFailure;
    std::atomic<std::uint64_t> m_generation = 0;
    Platform::Lifetime m_lifetime;
};
