#include "QLN/CodeScale.h"

#include <cstdlib>

std::optional<std::string> CodeScale::FormatTenths(int64_t code) const
{
    if (!Contains(code)) {
        return std::nullopt;
    }
    const auto [whole, tenths] = std::div(std::abs(code), int64_t{10});
    return SignText(code) + std::to_string(whole) + (tenths == 0 ? "" : "." + std::to_string(tenths));
}

std::string SignText(int64_t number)
{
    if (number == 0) {
        return {};
    }
    return number > 0 ? "+" : "-";
}
