#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// INI files. Nothing is trimmed and there are no comments: an entry is the first line of its section
// that begins with the key, and its value is what follows the line's last "=".

// Reads up to the next LF, without any CR. False at the end of the file or at a byte 0xFF; what
// stood on that line is dropped.
bool ReadProfileLine(std::FILE* file, std::string& line);

// Copies the value, or else the default, and returns its length. A file that cannot be opened gives
// 0 and leaves the buffer as it is.
uint64_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                 uint64_t size, const char* path);

// Adds or replaces one entry. On failure the file stays as it was.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);
