/*
 * Turns the camera's battery levels into one line of rich text: batteryLine picks the batteries to
 * show, and labelledLevel joins each label to the text that batteryRemainToString finds in the
 * table.
 */
#include "Controller/BatteryLine.h"

#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"

namespace {

constexpr std::pair<std::int64_t, const char*> kLevelTexts[] = {
    {QDEV_BATTERY_EMPTY, "0%"}, {QDEV_BATTERY_10, "10%"},
    {QDEV_BATTERY_20, "20%"},   {QDEV_BATTERY_40, "40%"},
    {QDEV_BATTERY_60, "60%"},   {QDEV_BATTERY_80, "80%"},
    {QDEV_BATTERY_100, "100%"}, {QDEV_BATTERY_CHARGING, "Charging"},
    {QDEV_BATTERY_MAINS, "AC"},
};

QString labelledLevel(const char* labelKey, std::int64_t level)
{
    // Only a two-battery body gets here with an absent battery, since batteryLine leaves out the
    // other absent ones.
    QString value = level == QDEV_BATTERY_NONE ? "---" : batteryRemainToString(level);
    if (level == QDEV_BATTERY_EMPTY || level == QDEV_BATTERY_10)
        value = "<span style='color:" + Platform::Colors::kWarning.name() + "'>" + value + "</span>";
    // Only the label is escaped, since the value may hold the markup that colours it.
    return Platform::text(labelKey).toHtmlEscaped() + value;
}

} // namespace

QString batteryRemainToString(std::int64_t level)
{
    for (const auto& [code, text] : kLevelTexts) {
        if (code == level)
            return text;
    }
    return {};
}

QString batteryLine(const tagBATTERY_INFO& levels, std::int64_t bodyBatteries)
{
    constexpr std::int64_t kEmpty = QDEV_BATTERY_EMPTY;
    // Four empty levels together give no line at all, while an empty battery beside a charged one
    // shows as a coloured 0%.
    if (levels == tagBATTERY_INFO{kEmpty, kEmpty, kEmpty, kEmpty})
        return {};

    // The camera counts its batteries the other way round from their labels.
    QStringList pieces;
    if (levels.grip2 != QDEV_BATTERY_NONE)
        pieces << labelledLevel("TITLEPAIN_LBL_GRIP_BATTERY", levels.grip2);
    if (levels.grip1 != QDEV_BATTERY_NONE)
        pieces << labelledLevel("TITLEPAIN_LBL_GRIP2_BATTERY", levels.grip1);
    if (bodyBatteries == 1 && levels.body1 != QDEV_BATTERY_NONE)
        pieces << labelledLevel("TITLEPAIN_LBL_BODY_BATTERY", levels.body1);

    QString line = pieces.join(' ');
    if (bodyBatteries == 2) {
        line += labelledLevel("TITLEPAIN_LBL_GRIP_BATTERY", levels.body2);
        line += labelledLevel("TITLEPAIN_LBL_GRIP2_BATTERY", levels.body1);
    }
    // Keeps runs of spaces, which rich text would otherwise collapse.
    return line.isEmpty() ? line : "<span style='white-space:pre'>" + line + "</span>";
}
