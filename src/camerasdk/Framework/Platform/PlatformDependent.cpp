#include "camerasdk/Framework/Platform/PlatformDependent.h"

#include "camerasdk/Framework/Platform/DebugLog.h"
#include "camerasdk/Framework/Platform/LibraryFile.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace Camlink {
namespace {

// The library is opened under the name of the file itself, not of a link to it. The dynamic loader answers a
// name with any library still loaded that was ever opened under it, and a library that the host links stays
// loaded: opened through a link to it, a transport's name would go on meaning that library once the link
// has been mended, and the right transport could not be loaded before the host restarts.
//
// When a file that is there cannot be loaded, `why` receives the reason: a file cut short, which the dynamic
// loader would map all the same and so kill the host, or the loader's own reason, a library that it needs and
// cannot find, say, or a file that is not a library. It stays empty for a file that is not there.
void* load(const std::filesystem::path& file, std::string& why)
{
    std::error_code error;
    const std::filesystem::path real = file.empty() ? file : std::filesystem::canonical(file, error);
    if (real.empty())
        return nullptr;
    why = WhyLibraryCannotBeMapped(real);
    if (!why.empty())
        return nullptr;
    void* library = dlopen(real.c_str(), RTLD_LOCAL | RTLD_LAZY);
    const char* reason = dlerror();
    if (!library) {
        // The loader names the file first, which the caller names already.
        std::string_view text = reason ? reason : "it cannot be loaded";
        if (const std::string named = real.native() + ": "; text.starts_with(named))
            text.remove_prefix(named.size());
        why = text;
    }
    return library;
}

link_map* mapOf(void* library)
{
    link_map* map = nullptr;
    return library && dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 ? map : nullptr;
}

} // namespace

CToolExternalModule::CToolExternalModule(const std::filesystem::path& library)
{
    std::error_code error;
    m_folder =
        (library.empty() ? std::filesystem::read_symlink("/proc/self/exe", error) : library).parent_path();
}

std::filesystem::path CToolExternalModule::PathOf(std::string_view fileName) const
{
    return m_folder.is_absolute() ? m_folder / fileName : std::filesystem::path();
}

void* CToolExternalModule::LoadZEBPTPLibrary(const char* name, std::string& why) const
{
    return load(PathOf(name ? name : ZEBPTP_LIB_NAME), why);
}

void* CToolExternalModule::LoadModelDependentSDK(std::string_view base, std::string& why) const
{
    const auto isForbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7F; };
    if (base.empty() || std::ranges::any_of(base, isForbidden))
        return nullptr;
    return load(PathOf(ModuleFileName(base)), why);
}

std::string CToolExternalModule::ModuleFileName(std::string_view base)
{
    return std::string(base) + "API.bundle";
}

void* CToolExternalModule::GetProcAddress(void* library, const char* name)
{
    void* address = library ? dlsym(library, name) : nullptr;
    Dl_info info;
    void* owner = nullptr;
    if (!address || !dladdr1(address, &info, &owner, RTLD_DL_LINKMAP))
        return nullptr;
    return owner == mapOf(library) ? address : nullptr;
}

std::filesystem::path CToolExternalModule::FileOf(void* library)
{
    const link_map* map = mapOf(library);
    return map ? map->l_name : "";
}

void CToolExternalModule::UnloadLibrary(void* library)
{
    if (library)
        dlclose(library);
}

void* CToolMemory::MemAllocHandle(uint32_t size)
{
    m_block = std::malloc(size);
    m_size = size;
    return m_block;
}

void CToolMemory::MemFreeHandle(void* block)
{
    if (!block || !m_block)
        return;
    std::free(block);
    m_block = nullptr;
    m_size = 0;
}

std::string CToolUtility::GetVersionString(const std::filesystem::path& file, std::string_view version)
{
    struct stat status;
    tm day{.tm_mon = -1, .tm_year = -1900};
    if (stat(file.c_str(), &status) == 0)
        localtime_r(&status.st_mtime, &day);
    char date[40];
    CToolString::StrWithFormat(date, sizeof date, " %04d/%02d/%02d", day.tm_year + 1900, day.tm_mon + 1,
                               day.tm_mday);
    return std::string(version) + date;
}

void CToolUtility::Wait(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool CToolSDKInitExit::QCAM_Init(const void* context)
{
    return context && DEBUG_StartLog(nullptr);
}

bool CToolSDKInitExit::QCAM_Exit()
{
    DEBUG_EndLog();
    return true;
}

} // namespace Camlink
