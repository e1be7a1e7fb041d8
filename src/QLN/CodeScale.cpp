/*
 * Turns setting codes into signed text for display; the sign is written apart, so the digits come
 * from the absolute value.
 */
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

std::optional<std::string> FormatExposureBias(int64_t code)
{
    if (!kExposureBiasScale.Contains(code)) {
        return std::nullopt;
    }
    // Code 20 is 2 steps, so 0 whole and 2 thirds: "+2/3 EV".
    const auto [whole, thirds] = std::div(std::abs(code) / kExposureBiasScale.step, int64_t{3});
    std::string text = SignText(code);
    // A 0 before thirds is left out, but a plain 0 is kept.
    if (whole != 0 || thirds == 0) {
        text += std::to_string(whole) + " ";
    }
    if (thirds != 0) {
        text += std::to_string(thirds) + "/3 ";
    }
    return text + "EV";
}

std::string SignText(int64_t number)
{
    if (number == 0) {
        return {};
    }
    return number > 0 ? "+" : "-";
}
