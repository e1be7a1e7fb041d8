#pragma once

#include "QCAM.h"

#include <optional>
#include <span>

namespace Camlink {

/// A value that the host and the camera know by different numbers.
struct PARAM_CONV {
    int apiValue;
    int deviceValue;
};

using ConvertTable = std::span<const PARAM_CONV>;

class CConvertModelDependenceSetting {
public:
    /// Empty where the two agree.
    static ConvertTable GetConvertTbl(int apiCode, int kind = 0)
    {
        return apiCode == QCAM_API_CapRelease && kind == 0 ? m_tblRelease : ConvertTable();
    }
    static size_t GetConvertTblCount(int apiCode, int kind = 0)
    {
        return GetConvertTbl(apiCode, kind).size();
    }

private:
    static constexpr PARAM_CONV m_tblRelease[] = {{0x20, 5}, {0x10, 6}, {0x0F, 0x0E}};
};

inline std::optional<long> GetDevValueFromParamConvTable(ConvertTable table, long apiValue)
{
    for (const PARAM_CONV& row : table) {
        if (row.apiValue == apiValue)
            return row.deviceValue;
    }
    return std::nullopt;
}

inline std::optional<long> GetApiValueFromParamConvTable(ConvertTable table, long deviceValue)
{
    for (const PARAM_CONV& row : table) {
        if (row.deviceValue == deviceValue)
            return row.apiValue;
    }
    return std::nullopt;
}

} // namespace Camlink
