/*
 * Maps a development parameter to its three QDEV functions through a constant table, whose entries
 * stay valid for the whole run.
 */
#include "QLN/RawParameter.h"

#include "QDEV.h"

#include <utility>

namespace {

// Pastes the name into all four identifiers, so ImageSize gives QDEV_GetImageSize,
// QDEV_SetImageSize and QDEV_CapImageSize.
#define PARAMETER_ROW(Name) {RawParameter::Name, {QDEV_Get##Name, QDEV_Set##Name, QDEV_Cap##Name}},
constexpr std::pair<RawParameter, RawParameterCalls> kCalls[] = {QDEV_SINGLE_VALUE_PARAMETERS(PARAMETER_ROW)};
#undef PARAMETER_ROW

} // namespace

const RawParameterCalls* FindRawParameterCalls(RawParameter parameter)
{
    for (const auto& [candidate, calls] : kCalls) {
        if (candidate == parameter) {
            return &calls;
        }
    }
    return nullptr;
}
