// MainController: the development parameters of the file that the camera holds.

#include "QLN/MainController.h"

#include "QLN/ListBuffer.h"

using namespace CoreResult;

// An unknown parameter has no entry to call, so the answer is kFailed and *value stays untouched.
// The three parameter methods share this lookup, and a parameter becomes available to them once
// FindRawParameterCalls finds calls for it.
int64_t MainController::GetParameter(RawParameter parameter, int64_t* value)
{
    const RawParameterCalls* calls = FindRawParameterCalls(parameter);
    return calls ? calls->get(value) : kFailed;
}

int64_t MainController::SetParameter(RawParameter parameter, int64_t value)
{
    // The setter's code runs through NoteEdit, so an accepted value also marks the active file as
    // changed. Calling calls->set directly would change the settings without that mark.
    const RawParameterCalls* calls = FindRawParameterCalls(parameter);
    return calls ? NoteEdit(calls->set(value)) : kFailed;
}

int64_t MainController::CapParameter(RawParameter parameter, CodeList& list)
{
    const RawParameterCalls* calls = FindRawParameterCalls(parameter);
    return calls ? GetCapabilityList(calls->capability, list) : kFailed;
}

// QDEV lists are read in two calls. With a null pointer the capability reports only its count; the
// second call fills a buffer allocated for that count, so the order cannot be swapped. The entries
// are appended to list, which keeps what it held, and a failure of either call leaves it
// unchanged.
int64_t MainController::GetCapabilityList(RawParameterCalls::Capability capability, CodeList& list)
{
    ListBuffer<int64_t> values;
    // A code other than 0 counts as a failure in this form of if, so it relies on kOk being 0.
    if (const int64_t code = capability(&values.count, nullptr)) {
        return code;
    }
    if (const int64_t code = capability(&values.count, values.Allocate())) {
        return code;
    }
    values.AppendTo(list);
    return kOk;
}

int64_t MainController::GetMonochromaticColor(int64_t* warmCool, int64_t* magentaGreen)
{
    return QDEV_GetMonochromaticColor(warmCool, magentaGreen);
}

int64_t MainController::SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen)
{
    // Both axes go in one call. To change one of them, a caller has to pass the present value of
    // the other, which GetMonochromaticColor gives.
    return NoteEdit(QDEV_SetMonochromaticColor(warmCool, magentaGreen));
}

int64_t MainController::CapMonochromaticColor(CodeList& warmCool, CodeList& magentaGreen)
{
    // The two lists have counts of their own, yet one call answers for both, so both buffers are
    // sized from the first call before the second fills them.
    ListBuffer<int64_t> first;
    ListBuffer<int64_t> second;
    if (const int64_t code = QDEV_CapMonochromaticColor(&first.count, nullptr, &second.count, nullptr)) {
        return code;
    }
    if (const int64_t code =
            QDEV_CapMonochromaticColor(&first.count, first.Allocate(), &second.count, second.Allocate())) {
        return code;
    }
    first.AppendTo(warmCool);
    second.AppendTo(magentaGreen);
    return kOk;
}

int64_t MainController::GetWhiteBalance(int64_t* mode, int64_t* temperature, int64_t* shiftRed,
                                        int64_t* shiftBlue)
{
    return QDEV_GetWhiteBalance(mode, temperature, shiftRed, shiftBlue);
}

int64_t MainController::SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed,
                                        int64_t shiftBlue)
{
    return NoteEdit(QDEV_SetWhiteBalance(mode, temperature, shiftRed, shiftBlue));
}

int64_t MainController::CapWhiteBalance(CodeList& modes, CodeList& temperatures, int64_t* shiftRedMinimum,
                                        int64_t* shiftRedMaximum, int64_t* shiftBlueMinimum,
                                        int64_t* shiftBlueMaximum)
{
    ListBuffer<int64_t> modeList;
    ListBuffer<int64_t> temperatureList;
    int64_t step = 0;
    int64_t minimum = 0;
    int64_t maximum = 0;
    // Both passes go through this one lambda, so they differ only in the two list pointers. The
    // step, the limits and the caller's shift ranges are written by each pass.
    const auto ask = [&](int64_t* modeValues, int64_t* temperatureValues) {
        return QDEV_CapWhiteBalance(&modeList.count, modeValues, &step, &temperatureList.count,
                                    temperatureValues, &minimum, &maximum, shiftRedMinimum, shiftRedMaximum,
                                    shiftBlueMinimum, shiftBlueMaximum);
    };
    if (const int64_t code = ask(nullptr, nullptr)) {
        return code;
    }

    // The temperatures are a range, or with a step of 0 a list.
    for (int64_t temperature = maximum; step > 0 && temperature >= minimum; temperature -= step) {
        // The range is spelled out from the top down: a maximum of 5000, a minimum of 4000 and a
        // step of 500 give 5000, 4500 and 4000. With a step of 300 the last value is 4100, as the
        // next one would fall below the minimum.
        temperatures.push_back(temperature);
    }
    // The step is known from the first pass. Only a step of 0 means that QDEV has a temperature
    // list to fill, so otherwise it gets a null pointer again.
    if (const int64_t code = ask(modeList.Allocate(), step == 0 ? temperatureList.Allocate() : nullptr)) {
        return code;
    }
    modeList.AppendTo(modes);
    temperatureList.AppendTo(temperatures);
    return kOk;
}

// Passes a setter's code on; an edit that QDEV took is written back at the next changeImage.
int64_t MainController::NoteEdit(int64_t code)
{
    // A refused edit leaves the changed mark as it was, so a failure alone gives changeImage
    // nothing new to write.
    if (code == kOk) {
        m_active.MarkChanged(false);
    }
    return code;
}
