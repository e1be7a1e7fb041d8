#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The evenly spaced codes of a numeric setting.
struct CodeScale {
    int64_t lowest;
    int64_t highest;
    int64_t step;

    bool Contains(int64_t code) const { return code >= lowest && code <= highest && code % step == 0; }

    // For codes that count tenths: 35 gives "+3.5", -20 gives "-2", and a code off the scale nothing.
    std::optional<std::string> FormatTenths(int64_t code) const;
};

constexpr CodeScale kExposureBiasScale{-150, 150, 10};
constexpr CodeScale kBlackImageToneScale{-90, 90, 10};
constexpr CodeScale kToneScale{-20, 40, 5};
constexpr CodeScale kColorAndSharpnessScale{-40, 40, 10};
constexpr CodeScale kClarityScale{-50, 50, 10};
constexpr CodeScale kTemperatureScale{2500, 10000, 10};

// Exposure bias, whose step is a third of a stop: -40 gives "-1 1/3 EV", 0 "0 EV".
std::optional<std::string> FormatExposureBias(int64_t code);

// "+", "-", or nothing for 0.
std::string SignText(int64_t number);
