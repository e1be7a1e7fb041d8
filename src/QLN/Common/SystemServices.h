#pragma once

#include <cstdint>

void CopyMemoryBlock(void* destination, const void* source, uint64_t length);

// Writes to the system log.
void OutputDebugText(const char* text);

// These two copy at most size characters and return how many; a full buffer is not terminated.
uint64_t GetTempFolderPath(uint64_t size, char* buffer);
uint64_t GetModuleFileName(void* module, char* buffer, uint64_t size);

// One path for the process. The text is valid until it is next set.
void SetModulePath(const char* path);
const char* GetModulePath();

// A module is a shared library; null when it cannot be loaded.
void* LoadModuleBundle(const char* path);
void* GetModuleSymbol(void* bundle, const char* name);
bool FreeModule(void* bundle);
