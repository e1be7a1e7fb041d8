#pragma once

#include "QDEV.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

// What every exported function shares.
namespace Simulator {

/// Thrown from anywhere below an exported function, which then returns the code.
struct Failure {
    QDEV_RESULT code;
};

inline void require(bool condition, QDEV_RESULT code)
{
    if (!condition)
        throw Failure{code};
}

/// Runs the body of the exported function of that name, unless the call was told to fail. No exception
/// leaves.
QDEV_RESULT answerWithCode(std::string_view function, const std::function<QDEV_RESULT()>& body);

/// The same for a body that succeeds by returning.
QDEV_RESULT answer(std::string_view function, const std::function<void()>& body);

/// What a pointer that must not be null points to.
template <typename Value>
Value& required(Value* pointer)
{
    require(pointer != nullptr, QDEV_ERROR_ARGUMENT);
    return *pointer;
}

std::string requiredText(const char* text);

/// A path that fits a text output, so that it can be handed back whole.
std::string requiredPath(const char* path);

/// Writes an output that the caller may have left out.
inline void put(std::int64_t* output, std::int64_t value)
{
    if (output)
        *output = value;
}

/// Copies as much as fits, without cutting a UTF-8 character in two.
void putText(char* output, std::size_t capacity, std::string_view text);

template <std::size_t Capacity>
void putText(char (&field)[Capacity], std::string_view text)
{
    putText(field, Capacity, text);
}

/// Sets the count of a list output, and returns how many entries to write: none when the caller only counts.
std::size_t entriesToPut(std::int64_t* count, const void* entries, std::size_t available);

} // namespace Simulator
