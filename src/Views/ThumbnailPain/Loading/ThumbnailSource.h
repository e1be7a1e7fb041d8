#pragma once

#include <cstdint>
#include <string>

// What reading a thumbnail needs of the file's record. It is copied on the main thread, so that the reader
// threads never touch the core's stores, which end before they do.
struct ThumbnailSource {
    std::string fileID;
    std::string path;
    bool isKdw = false;
    bool isSupported = false;
    std::int64_t maxEmbeddedImageSize = 0;
};
