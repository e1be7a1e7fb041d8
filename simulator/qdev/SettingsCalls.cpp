// The current settings: their parameters and their history.

#include "simulator/develop/Developer.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/Session.h"

using namespace Simulator;

namespace {

// Reads all the values under one lock, so that they belong to the same settings. Whether a
// parameter applies is not asked here.
QDEV_RESULT getValues(const char* function, std::initializer_list<std::pair<Parameter, int64_t*>> outputs)
{
    return answer(function, [&] {
        const LockedSession session;
        for (const auto& [parameter, output] : outputs)
            required(output) = session->currentSettings()[parameter];
    });
}

// Sets all of the values or none.
QDEV_RESULT setValues(const char* function, const std::vector<std::pair<Parameter, int64_t>>& values)
{
    return answer(function, [&] {
        const LockedSession session;
        // Works on a copy, which replaces the current settings only after every value has passed.
        Settings settings = session->currentSettings();
        for (const auto& [parameter, value] : values) {
            // Judged against the copy with the earlier values already in it, so the order of the
            // list matters where one parameter decides whether another applies.
            const std::vector<int64_t> offered = session->limits().offeredValues(settings, parameter);
            require(std::count(offered.begin(), offered.end(), value) != 0, QDEV_ERROR_NOT_OFFERED);
            settings.set(parameter, value);
        }
        session->settings = settings;
    });
}

// Takes the session lock itself, so a caller must not hold a LockedSession. A parameter that
// offers nothing fails before count or values is touched.
void putOfferedValues(Parameter parameter, int64_t* count, int64_t* values)
{
    const LockedSession session;
    const std::vector<int64_t> offered =
        session->limits().offeredValues(session->currentSettings(), parameter);
    require(!offered.empty(), QDEV_ERROR_NOT_OFFERED);
    std::copy_n(offered.begin(), entriesToPut(count, values, offered.size()), values);
}

// Relies on possibleValues being in ascending order. The range comes from the parameter alone: it
// needs no current settings and is not narrowed by the limits.
void putRange(Parameter parameter, int64_t* minimum, int64_t* maximum)
{
    put(minimum, possibleValues(parameter).front());
    put(maximum, possibleValues(parameter).back());
}

} // namespace

// Defines the Get, Set and Cap calls of one parameter. The argument must be the exact name of a
// Parameter enumerator, since it is also pasted into the function names. In the Cap call __func__
// stands outside the lambda, where it still names the exported function.
#define DEFINE_PARAMETER(name)                                                                               \
    QDEV_RESULT QDEV_Get##name(int64_t* value)                                                               \
    {                                                                                                        \
        return getValues(__func__, {{Parameter::name, value}});                                              \
    }                                                                                                        \
    QDEV_RESULT QDEV_Set##name(int64_t value)                                                                \
    {                                                                                                        \
        return setValues(__func__, {{Parameter::name, value}});                                              \
    }                                                                                                        \
    QDEV_RESULT QDEV_Cap##name(int64_t* count, int64_t* values)                                              \
    {                                                                                                        \
        return answer(__func__, [&] { putOfferedValues(Parameter::name, count, values); });                  \
    }
// Parameters that are read and set in groups have their calls written out below instead.
QDEV_SINGLE_VALUE_PARAMETERS(DEFINE_PARAMETER)

QDEV_RESULT QDEV_GetMonochromaticColor(int64_t* warmCool, int64_t* magentaGreen)
{
    return getValues(__func__, {{Parameter::MonochromaticWarmCool, warmCool},
                                {Parameter::MonochromaticMagentaGreen, magentaGreen}});
}

// If magentaGreen is not offered, warmCool is not kept either.
QDEV_RESULT QDEV_SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen)
{
    return setValues(__func__, {{Parameter::MonochromaticWarmCool, warmCool},
                                {Parameter::MonochromaticMagentaGreen, magentaGreen}});
}

// Each list is worked out under a lock of its own. If the second fails, the outputs of the first
// have been handled already.
QDEV_RESULT QDEV_CapMonochromaticColor(int64_t* warmCoolCount, int64_t* warmCoolValues,
                                       int64_t* magentaGreenCount, int64_t* magentaGreenValues)
{
    return answer(__func__, [&] {
        putOfferedValues(Parameter::MonochromaticWarmCool, warmCoolCount, warmCoolValues);
        putOfferedValues(Parameter::MonochromaticMagentaGreen, magentaGreenCount, magentaGreenValues);
    });
}

QDEV_RESULT QDEV_GetWhiteBalance(int64_t* mode, int64_t* temperature, int64_t* shiftRed, int64_t* shiftBlue)
{
    return getValues(__func__, {{Parameter::WhiteBalance, mode},
                                {Parameter::ColorTemperature, temperature},
                                {Parameter::ShiftRed, shiftRed},
                                {Parameter::ShiftBlue, shiftBlue}});
}

// A temperature of 0 keeps the present one.
QDEV_RESULT QDEV_SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed, int64_t shiftBlue)
{
    // The mode stands first, so the shifts and the temperature are checked against the new mode
    // and not the present one. A temperature that the new mode does not offer fails the whole
    // call, and the old mode stays.
    std::vector<std::pair<Parameter, int64_t>> values = {
        {Parameter::WhiteBalance, mode}, {Parameter::ShiftRed, shiftRed}, {Parameter::ShiftBlue, shiftBlue}};
    if (temperature != 0)
        values.emplace_back(Parameter::ColorTemperature, temperature);
    return setValues(__func__, values);
}

// Describes the temperatures by minimum, maximum and step. Their count is put as 0 and the array
// for them is left alone.
QDEV_RESULT QDEV_CapWhiteBalance(int64_t* modeCount, int64_t* modes, int64_t* temperatureStep,
                                 int64_t* temperatureCount, int64_t* /*temperatures*/,
                                 int64_t* temperatureMinimum, int64_t* temperatureMaximum,
                                 int64_t* shiftRedMinimum, int64_t* shiftRedMaximum,
                                 int64_t* shiftBlueMinimum, int64_t* shiftBlueMaximum)
{
    return answer(__func__, [&] {
        putOfferedValues(Parameter::WhiteBalance, modeCount, modes);
        // The step is the gap between the first two values, so the list needs at least two and
        // must be evenly spaced. A list that began 2500, 2600 would give 100.
        const std::vector<int64_t>& temperatures = possibleValues(Parameter::ColorTemperature);
        put(temperatureStep, temperatures[1] - temperatures[0]);
        put(temperatureCount, 0);
        putRange(Parameter::ColorTemperature, temperatureMinimum, temperatureMaximum);
        putRange(Parameter::ShiftRed, shiftRedMinimum, shiftRedMaximum);
        putRange(Parameter::ShiftBlue, shiftBlueMinimum, shiftBlueMaximum);
    });
}

// The snapshot, the clipboard and settingsPath stay. Only the session's share of the held image is
// dropped, so a development that has its own share can go on.
QDEV_RESULT QDEV_ClearRAWSettings()
{
    return answer(__func__, [] {
        const LockedSession session;
        session->held.reset();
        session->settings.reset();
        session->history = {};
    });
}

// What is offered is worked out at every call, so there is nothing to bring up to date.
QDEV_RESULT QDEV_RenewRAWSettings()
{
    return answer(__func__, [] { require(LockedSession()->settings.has_value(), QDEV_ERROR_NO_SETTINGS); });
}

// Starts again from the held picture's shooting conditions. The history is not touched, so the
// settings replaced here can be brought back only if they were pushed before.
QDEV_RESULT QDEV_ReflectShootingCond()
{
    return answer(__func__, [] {
        const LockedSession session;
        const HeldImage& image = session->heldImage();
        session->adopt(image.path, image.header, shootingConditions(image.header.size));
    });
}

QDEV_RESULT QDEV_SaveRAWSettings()
{
    return answer(__func__, [] {
        const LockedSession session;
        // There is one snapshot, and each save replaces it. Without current settings the call
        // fails before the assignment, and the earlier snapshot stays.
        session->snapshot = Session::Snapshot{session->settingsPath, session->currentSettings()};
    });
}

// The snapshot outlasts sending the same file again, but never lands on another file.
QDEV_RESULT QDEV_LoadRAWSettings()
{
    return answer(__func__, [] {
        const LockedSession session;
        require(session->snapshot && session->snapshot->path == session->settingsPath,
                QDEV_ERROR_NO_SETTINGS);
        // The path can still match after QDEV_ClearRAWSettings, which leaves settingsPath alone;
        // currentSettings() then fails with the same code.
        session->currentSettings() = session->snapshot->settings;
    });
}

// The setters above do not push by themselves, so a state has to be pushed before it is changed if
// undo is to return to it.
QDEV_RESULT QDEV_PushHistory()
{
    return answer(__func__, [] {
        const LockedSession session;
        session->history.push(session->currentSettings());
    });
}

QDEV_RESULT QDEV_RestoreHistory(int64_t direction)
{
    return answer(__func__, [&] {
        const LockedSession session;
        Settings& settings = session->currentSettings();
        History& history = session->history;
        // Every direction other than QDEV_HISTORY_REDO is an undo. The settings are swapped in
        // place through the reference, and at either end of the history they stay as they are.
        require(direction == QDEV_HISTORY_REDO ? history.redo(settings) : history.undo(settings),
                QDEV_NOTHING_TO_DO);
    });
}

// The position is the number of undo steps left, and count minus position the number of redo
// steps. After two pushes and one undo, count is 2 and position 1: one step each way. It works
// without current settings.
QDEV_RESULT QDEV_GetHistoryNum(int64_t* count, int64_t* position)
{
    return answer(__func__, [&] {
        const LockedSession session;
        put(count, static_cast<int64_t>(session->history.count()));
        put(position, static_cast<int64_t>(session->history.position()));
    });
}
