#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A KDW file begins with this text. Its numbers are big-endian, and offsets count from its start.
constexpr std::string_view kKdwMagic = "KESTRAVOCCD-RAW";
constexpr size_t kKdwJpegOffsetField = 84;
constexpr size_t kKdwJpegLengthField = 88;
constexpr size_t kKdwDirectoryOffsetField = 92;
constexpr size_t kKdwHeaderSize = 96;

uint16_t ReadUInt16BE(const uint8_t* bytes);
uint32_t ReadUInt32BE(const uint8_t* bytes);

// The sensor's size, from the bytes of a KDW file. Both are -1 when the result is false.
bool ReadKdwRawSize(std::span<const uint8_t> data, int64_t& width, int64_t& height);

// The same from the first size bytes of an open file, of which only the directory is read.
class FileHandle;
bool ReadKdwRawSize(const FileHandle& file, uint64_t size, int64_t& width, int64_t& height);
