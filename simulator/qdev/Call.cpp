/*
 * Wraps the bodies of the exported functions and checks their arguments. The helpers throw
 * Failure, and answerWithCode turns that and other standard exceptions into result codes, after
 * asking CallControl whether the call is to fail.
 */
#include "simulator/qdev/Call.h"

#include "Platform/SafeFile.h"
#include "simulator/camera/CallControl.h"

#include <optional>
#include <system_error>

namespace Simulator {

QDEV_RESULT answerWithCode(std::string_view function, const std::function<QDEV_RESULT()>& body)
{
    constexpr std::string_view kPrefix = "QDEV_";
    try {
        // Declared outside the condition, so that the fault stays in place while the body runs.
        std::optional<Platform::ScopedFileFault> writeFault;
        if (CallControl::hasOrders()) {
            // The orders use the name without its prefix: QDEV_Init is asked for as "Init".
            const QDEV_RESULT ordered = CallControl::admit(std::string(function.substr(kPrefix.size())));
            if (ordered != QDEV_OK)
                return ordered;
            // The hook asks again at each file, so that one left behind by calls that overlap does no harm.
            if (CallControl::fileWriteFailure() != 0)
                writeFault.emplace([](Platform::FileStep step, const std::string&) {
                    return step == Platform::FileStep::Open ? CallControl::fileWriteFailure() : 0;
                });
        }
        return body();
    } catch (const Failure& failure) {
        return failure.code;
    } catch (const std::system_error&) {
        // Caught ahead of std::exception, its base class, which would otherwise claim it.
        return QDEV_ERROR_WRITE;
    } catch (const std::exception&) {
        // A damaged file, or one too large for the memory.
        return QDEV_ERROR_FILE_READ;
    }
}

QDEV_RESULT answer(std::string_view function, const std::function<void()>& body)
{
    return answerWithCode(function, [&] {
        body();
        return QDEV_OK;
    });
}

std::string requiredText(const char* text)
{
    return &required(text);
}

std::string requiredPath(const char* path)
{
    std::string bytes = requiredText(path);
    require(!bytes.empty() && bytes.size() < QDEV_TEXT_SIZE, QDEV_ERROR_FILE_OPEN);
    return bytes;
}

void putText(char* output, std::size_t capacity, std::string_view text)
{
    // Leaves a byte for the terminator, so the capacity must be at least 1.
    std::size_t length = std::min(text.size(), capacity - 1);
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80)
        --length;
    *std::copy_n(text.data(), length, output) = '\0';
}

std::size_t entriesToPut(std::int64_t* count, const void* entries, std::size_t available)
{
    const auto all = static_cast<std::int64_t>(available);
    std::int64_t& result = required(count);
    // On input the count is the room in the list: 10 with 3 available becomes 3, and a negative
    // one becomes 0. Without a list it becomes the total.
    result = entries ? std::clamp<std::int64_t>(result, 0, all) : all;
    return entries ? static_cast<std::size_t>(result) : 0;
}

} // namespace Simulator
