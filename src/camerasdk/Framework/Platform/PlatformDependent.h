#pragma once

#include "camerasdk/Framework/Platform/ToolString.h"
#include "camerasdk/Framework/Platform/ToolThreads.h"

#include <filesystem>
#include <memory>

namespace Camlink {

/// Loads the transports and the model modules, from one folder and from nowhere else.
class CToolExternalModule {
public:
    static constexpr const char* ZEBPTP_LIB_NAME = "ZEBPTP.dylib";

    /// The folder is that of `library`, or the program's if it is empty.
    explicit CToolExternalModule(const std::filesystem::path& library);

    /// Empty if the folder is unknown.
    std::filesystem::path PathOf(std::string_view fileName) const;
    /// Null when the file cannot be loaded; `why` then receives the reason if the file is there.
    void* LoadZEBPTPLibrary(const char* name, std::string& why) const;
    /// Null also for a name that could lead out of the folder: it comes from a camera.
    void* LoadModelDependentSDK(std::string_view base, std::string& why) const;
    static std::string ModuleFileName(std::string_view base);
    /// Only what the library defines itself, not what it finds in its dependencies.
    static void* GetProcAddress(void* library, const char* name);
    static std::filesystem::path FileOf(void* library);
    static void UnloadLibrary(void* library);

private:
    std::filesystem::path m_folder;
};

/// Remembers one block of memory.
class CToolMemory {
public:
    void* MemAllocHandle(uint32_t size);
    void MemFreeHandle(void* block);
    void* LockMemHandle(const void* block) const { return block ? m_block : nullptr; }
    static void UnlockMemHandle(const void*) {}
    uint32_t GetHandleSize(const void* block) const { return block && m_block ? m_size : 0; }
    static void MemCopy(void* to, const void* from, size_t size) { std::memcpy(to, from, size); }
    static void MemSet(void* to, int value, size_t size) { std::memset(to, value, size); }
    static void MemClear(void* to, size_t size) { std::memset(to, 0, size); }

private:
    void* m_block = nullptr;
    uint32_t m_size = 0;
};

class CToolUtility {
public:
    /// `version` followed by the day on which `file` was last written.
    static std::string GetVersionString(const std::filesystem::path& file, std::string_view version);
    static void Wait(uint32_t milliseconds);
    static void WaitSub(uint32_t milliseconds) { Wait(milliseconds); }
};

/// Called when an instance comes up and goes down.
class CToolSDKInitExit {
public:
    static bool QCAM_Init(const void* context);
    static bool QCAM_Exit();
};

/// The tools of one instance that keep something. The others are static, or are made where they are needed.
class CPlatformDependent {
public:
    explicit CPlatformDependent(const std::filesystem::path& library) : m_loader(library) {}

    const CToolExternalModule& GetToolExternalModule() const { return m_loader; }
    CToolMemory& GetToolMemory() { return m_memory; }

private:
    CToolExternalModule m_loader;
    CToolMemory m_memory;
};

} // namespace Camlink
