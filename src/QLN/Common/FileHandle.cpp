/*
 * Opens regular files and moves bytes through their descriptors in loops that carry on after a
 * short transfer. A failed open yields a non-null marker that must not be dereferenced, so the
 * free functions that take a handle test for it before they use the descriptor. The handle owns
 * its descriptor and closes it.
 */
#include "QLN/Common/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsUsable(const FileHandle* file)
{
    return file && file != kInvalidFileHandle;
}

// Repeats step(bytes so far) until length bytes are through or it transfers nothing.
template <typename Step>
bool Transfer(uint64_t length, uint64_t* done, Step step)
{
    // With length 10 and steps that return 4, then -1 with EINTR, then 6, the total goes 4, 4, 10
    // and the result is true. A count of zero ends the loop but is no failure, so a caller
    // recognises the end of a file by done being below length.
    uint64_t total = 0;
    bool failed = false;
    while (total < length && !failed) {
        const ssize_t count = step(total);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            total += static_cast<uint64_t>(count);
        } else {
            failed = errno != EINTR;
        }
    }
    if (done) {
        *done = total;
    }
    return !failed;
}

} // namespace

FileHandle::FileHandle(int descriptor) : HandleObj(HandleType::File), m_descriptor(descriptor) {}

FileHandle::~FileHandle()
{
    Close();
}

bool FileHandle::ReadAt(uint64_t offset, std::span<uint8_t> buffer) const
{
    // The result of Transfer can be ignored, since an error also leaves done short. pread does not
    // move the file position, so this does not disturb ReadFileHandle.
    uint64_t done = 0;
    Transfer(buffer.size(), &done, [&](uint64_t position) {
        return pread(m_descriptor, buffer.data() + position, buffer.size() - position,
                     static_cast<off_t>(offset + position));
    });
    return done == buffer.size();
}

bool FileHandle::Close()
{
    // A descriptor of -1 marks a closed handle. The destructor's call after an explicit Close then
    // does nothing, instead of closing a number that may have been given to another file.
    if (m_descriptor < 0) {
        return false;
    }
    close(m_descriptor);
    m_descriptor = -1;
    return true;
}

bool FileHandle::Flush()
{
    return fsync(m_descriptor) == 0;
}

FileHandle* CreateFileHandle(const char* path, int32_t access, int32_t mode, void* /*security*/,
                             int32_t creation, int32_t /*attributes*/)
{
    // O_NONBLOCK keeps a FIFO from blocking the open; it means nothing for a regular file.
    const int descriptor = open(path, access | creation | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor < 0) {
        return kInvalidFileHandle;
    }
    struct stat status {};
    // Checked on the open descriptor and not on the path, so the file examined is the one that
    // will be used.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return kInvalidFileHandle;
    }
    return new FileHandle(descriptor);
}

UniqueHandle<FileHandle> OpenFileForReading(const std::string& path)
{
    FileHandle* file = CreateFileHandle(path.c_str(), O_RDONLY, 0, nullptr, 0, 0);
    // The marker becomes null here because the deleter of UniqueHandle would otherwise call Close
    // through it.
    return UniqueHandle<FileHandle>(IsUsable(file) ? file : nullptr);
}

bool ReadFileHandle(FileHandle* file, void* buffer, uint64_t length, uint64_t* done, void* overlapped)
{
    return IsUsable(file) && !overlapped && Transfer(length, done, [&](uint64_t position) {
               return read(file->GetDescriptor(), static_cast<char*>(buffer) + position, length - position);
           });
}

bool WriteFileHandle(FileHandle* file, const void* buffer, uint64_t length, uint64_t* done, void* overlapped)
{
    return IsUsable(file) && !overlapped && Transfer(length, done, [&](uint64_t position) {
               return write(file->GetDescriptor(), static_cast<const char*>(buffer) + position,
                            length - position);
           });
}

uint64_t GetFileHandleSize(FileHandle* file, uint32_t* high)
{
    // The return value carries the full 64-bit size, so the high part is always zero.
    if (high) {
        *high = 0;
    }
    struct stat status {};
    if (!IsUsable(file) || fstat(file->GetDescriptor(), &status) != 0) {
        return 0;
    }
    return static_cast<uint64_t>(status.st_size);
}

bool FlushFileHandle(FileHandle* file)
{
    return IsUsable(file) && file->Flush();
}

bool DeleteFileByPath(const char* path)
{
    return unlink(path) == 0;
}
