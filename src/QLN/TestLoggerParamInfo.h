#pragma once

#include "QLN/ParameterLabels.h"
#include "QLN/TestLogger.h"

#include <array>

// The development parameters of one logged preview or conversion, as texts. A parameter is left out
// when its code has no label or QDEV offers no value for it.
class TestLogger::tagParamInfo {
public:
    void Clear();

    // For the 24 parameters with one value.
    void Set(RawParameter parameter, int64_t code);

    // SetFileType, SetImageSize and so on.
#define PARAMETER_SETTER(Name)                                                                               \
    void Set##Name(int64_t code)                                                                             \
    {                                                                                                        \
        Set(RawParameter::Name, code);                                                                       \
    }
    QDEV_SINGLE_VALUE_PARAMETERS(PARAMETER_SETTER)
#undef PARAMETER_SETTER

    void SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed, int64_t shiftBlue);
    void SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen);

    // Such as "形:JPEG&サ:L 3:2&質:FINE".
    std::string MakeString() const;

private:
    ParameterLabels::Text& Slot(RawParameter parameter)
    {
        return m_texts[static_cast<size_t>(parameter)];
    }

    std::array<ParameterLabels::Text, kRawParameterCount> m_texts;
    ParameterLabels::Text m_shift;
};
