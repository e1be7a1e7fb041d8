/*
 * Collects the payloads in the order they are added, and writes each behind its marker and length.
 */
#pragma once

#include "imaging/jpeg/JpegMarker.h"
#include "imaging/stream/ByteStream.h"

#include <span>
#include <vector>

// The APP2 segments that a caller wants in a JPEG file. Their data is borrowed until they are written.
class App2Segments {
public:
    ImageStatus Add(std::span<const uint8_t> data)
    {
        // The 16-bit length field counts its own two bytes, so the data may have at most 65535 - 2
        // = 65533. The cast in Write relies on this limit.
        IMAGING_TRY(
            Require(!data.empty() && data.size() <= UINT16_MAX - kLengthSize, ImageStatus::BadArgument));
        IMAGING_TRY(Require(m_segments.size() < kMaximumCount, ImageStatus::BadArgument));
        m_segments.push_back(data);
        return ImageStatus::Ok;
    }

    ImageStatus Write(ByteStream& stream) const
    {
        for (const std::span<const uint8_t> data : m_segments) {
            IMAGING_TRY(stream.WriteBigEndian(JpegMarker::APP2));
            // A payload of 100 bytes is written with length 102.
            IMAGING_TRY(stream.WriteBigEndian(static_cast<uint16_t>(kLengthSize + data.size())));
            IMAGING_TRY(stream.Write(static_cast<uint32_t>(data.size()), data.data()));
        }
        return ImageStatus::Ok;
    }

private:
    static constexpr size_t kLengthSize = 2;
    static constexpr size_t kMaximumCount = 512;

    std::vector<std::span<const uint8_t>> m_segments;
};
