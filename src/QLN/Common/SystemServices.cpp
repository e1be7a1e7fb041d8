/*
 * Wraps the C library, the system log and the dynamic loader in a few plain functions. The two
 * path queries share CopyText and its rule for termination. The module path is one string for the
 * process with no lock around it, so set it before other threads read it.
 */
#include "QLN/Common/SystemServices.h"

#include <dlfcn.h>
#include <syslog.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string& ModulePath()
{
    static std::string path;
    return path;
}

uint64_t CopyText(std::string_view text, char* buffer, uint64_t size)
{
    const uint64_t length = text.copy(buffer, size);
    // With size 5, "/tmp" is copied and terminated; with size 4 it fills the buffer and gets no
    // terminator.
    if (length < size) {
        buffer[length] = '\0';
    }
    return length;
}

} // namespace

void CopyMemoryBlock(void* destination, const void* source, uint64_t length)
{
    // memcpy must not be given null pointers even for length 0, so an empty block skips it.
    if (length > 0) {
        std::memcpy(destination, source, length);
    }
}

void OutputDebugText(const char* text)
{
    // Passed as an argument, so that a "%" in the text is not taken as a format.
    syslog(LOG_DEBUG, "%s", text);
}

uint64_t GetTempFolderPath(uint64_t size, char* buffer)
{
    const char* folder = std::getenv("TMPDIR");
    return CopyText(folder ? folder : "/tmp", buffer, size);
}

uint64_t GetModuleFileName(void* /*module*/, char* buffer, uint64_t size)
{
    return CopyText(ModulePath(), buffer, size);
}

void SetModulePath(const char* path)
{
    ModulePath() = path ? path : "";
}

const char* GetModulePath()
{
    return ModulePath().c_str();
}

void* LoadModuleBundle(const char* path)
{
    if (!path) {
        return nullptr;
    }
    OutputDebugText(("resourcePath=[" + std::string(path) + "]").c_str());
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void* GetModuleSymbol(void* bundle, const char* name)
{
    return bundle ? dlsym(bundle, name) : nullptr;
}

bool FreeModule(void* bundle)
{
    if (bundle) {
        dlclose(bundle);
    }
    return true;
}
