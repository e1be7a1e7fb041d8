#pragma once

#include "camerasdk/Framework/SDKErr.h"

#include <cstdint>
#include <span>
#include <string>

// The string of ISO 15740: a count byte, then that many UTF-16 units, the last of them a terminator. Our
// texts travel in the low bytes.
namespace Camlink {

/// `field` is zeroed. Fails if the text does not fit.
inline void StringToPtpBytes(std::string_view text, std::span<uint8_t> field)
{
    require(2 * text.size() + 3 <= field.size(), SDKErr_RANGE);
    field[0] = text.empty() ? 0 : uint8_t(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i)
        field[1 + 2 * i] = uint8_t(text[i]);
}

inline std::string ptpBytesToString(std::span<const uint8_t> field)
{
    std::string text;
    for (size_t i = 0; i < field[0] && 1 + 2 * i < field.size() && field[1 + 2 * i] != 0; ++i)
        text += char(field[1 + 2 * i]);
    return text;
}

} // namespace Camlink
