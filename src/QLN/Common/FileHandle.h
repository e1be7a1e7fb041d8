#pragma once

#include "QLN/Common/HandleObj.h"

#include <span>
#include <string>

// An open regular file.
class FileHandle final : public HandleObj {
public:
    explicit FileHandle(int descriptor);
    ~FileHandle() override;

    int GetDescriptor() const { return m_descriptor; }

    // Fills the whole buffer from the given position; false when the file ends first.
    bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) const;

    bool Close() override;
    bool Flush() override;

private:
    int m_descriptor;
};

// What CreateFileHandle returns on failure.
inline FileHandle* const kInvalidFileHandle = reinterpret_cast<FileHandle*>(~uintptr_t{0});

// The open flags are access | creation. Anything but a regular file is refused, without blocking.
FileHandle* CreateFileHandle(const char* path, int32_t access, int32_t mode, void* security, int32_t creation,
                             int32_t attributes);

// Null on failure.
UniqueHandle<FileHandle> OpenFileForReading(const std::string& path);

// Both go on after a short transfer, so that done is below length only at the end or on an error.
bool ReadFileHandle(FileHandle* file, void* buffer, uint64_t length, uint64_t* done, void* overlapped);
bool WriteFileHandle(FileHandle* file, const void* buffer, uint64_t length, uint64_t* done, void* overlapped);

uint64_t GetFileHandleSize(FileHandle* file, uint32_t* high);
bool FlushFileHandle(FileHandle* file);
bool DeleteFileByPath(const char* path);
