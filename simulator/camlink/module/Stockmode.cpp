// What the simulated model adds to Camlink: its Stockmode, listed, set, read and reported as changed.

#include "QCAMModule.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

constexpr std::uint16_t kStockmode = 0xD001;
constexpr long kGetStockmode = 0x2122;
constexpr long kUnknownCode = 73;

constexpr struct {
    long code;
    const char* name;
    long argumentCount;
    const char* description;
} kFunctions[] = {
    {0x2183, "QCAM_CapStockmode", 2, "Cap: long* count, long* list"},
    {0x2121, "QCAM_SetStockmode", 1, "Set: long value"},
    {kGetStockmode, "QCAM_GetStockmode", 1, "Get: long* value"},
};

} // namespace

extern "C" {

QCAM_EXPORT extern const char QCAM_ModuleVersion[] = "1.0";
QCAM_EXPORT QCAM_APICode2APIInfo_FUNC QCAM_APICode2APIInfo;
QCAM_EXPORT QCAM_PropChangedNotify_FUNC QCAM_PropChangedNotify;
QCAM_EXPORT QCAM_ModuleGetChangedProperty_FUNC reportChanges __asm__("QCAM_GetChangedProperty");

QCAM_EXPORT long QCAM_CapStockmode(QCAM_HANDLE camera, long* count, long* list)
{
    long type = QCAM_TYPE_UINT16;
    long form = 0;
    long bounds[2] = {};
    long step = std::size(bounds);
    if (!count || QCAM_GetPropertyCaps(camera, kStockmode, &type, &form, &step, bounds) != QCAM_COMPLETE)
        return QCAM_ERROR;
    if (form != QCAM_FORM_RANGE || step <= 0 || bounds[1] < bounds[0])
        return QCAM_ERROR;
    const long offered = (bounds[1] - bounds[0]) / step + 1;
    *count = list ? std::clamp(*count, 0L, offered) : offered;
    for (long index = 0; list && index < *count; ++index)
        list[index] = bounds[0] + index * step;
    return QCAM_COMPLETE;
}

QCAM_EXPORT long QCAM_SetStockmode(QCAM_HANDLE camera, long value)
{
    return QCAM_SetPropertyValue(camera, kStockmode, QCAM_TYPE_UINT16, &value);
}

QCAM_EXPORT long QCAM_GetStockmode(QCAM_HANDLE camera, long* value)
{
    return QCAM_GetPropertyValue(camera, kStockmode, QCAM_TYPE_UINT16, value);
}

long QCAM_APICode2APIInfo(long code, char* name, long* argumentCount, char* description)
{
    for (const auto& function : kFunctions) {
        if (function.code != code)
            continue;
        std::strcpy(name, function.name);
        std::strcpy(description, function.description);
        *argumentCount = function.argumentCount;
        return 0;
    }
    return kUnknownCode;
}

// The camera's report has 32 bits, of which a Stockmode uses the lower 16.
long QCAM_PropChangedNotify(QCAM_HANDLE, const PropData* entry, PropData** entries)
{
    if (!entry)
        delete[] * entries;
    const bool isStockmode = entry && entry->code == kStockmode;
    *entries = isStockmode ? new PropData[2]{{kStockmode, entry->value & 0xFFFF}, {}} : nullptr;
    return 0;
}

long reportChanges(QCAM_HANDLE, const QCAM_PROPDATALIST* list, QCAM_CHANGEDPROPERTY* changed)
{
    for (const PropData& entry : std::span(list->entries, list->count)) {
        if (entry.code == kStockmode) {
            changed->property[0] = {kGetStockmode, {entry.value}};
            changed->count = 1;
        }
    }
    return 0;
}
}
