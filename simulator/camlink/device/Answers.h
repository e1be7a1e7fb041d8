#pragma once

#include "simulator/camlink/device/Request.h"

#include <algorithm>
#include <cstring>

namespace Simulator::Ptp {

template <typename Record>
std::string_view bytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Like a careless camera, this leaves out the terminator of a text that fills the field.
inline void copyText(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), '\0');
    text.copy(field.data(), field.size());
}

inline ZEB_ERROR answerWith(Request& request, std::string_view bytes)
{
    if (bytes.size() > request.answer.size())
        return ZEB_ERROR_BUFFER_TOO_SMALL;
    if (!bytes.empty())
        std::memcpy(request.answer.data(), bytes.data(), bytes.size());
    request.answered = static_cast<std::uint32_t>(bytes.size());
    return ZEB_OK;
}

/// As much of the bytes as there is room for.
inline void fill(std::span<std::uint8_t> room, std::string_view bytes)
{
    std::copy_n(bytes.begin(), std::min(bytes.size(), room.size()), room.begin());
}

} // namespace Simulator::Ptp
