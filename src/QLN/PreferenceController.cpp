/*
 * Loads, corrects and saves the settings and layout records through property lists.
 * ForEachStoredField supplies keys and members, so reading, writing and copying cover the same
 * fields. A load reads into a fresh record, corrects it there and then hands it to the shared one.
 * Each record has its own mutex, which loading, saving and setting hold while they work.
 */
#include "QLN/PreferenceController.h"

#include "Platform/Folders.h"
#include "QDEV.h"
#include "QLN/ActiveImageRecollection.h"
#include "QLN/ApplicationRunningFlag.h"
#include "QLN/MonitoringIntervals.h"
#include "QLN/PreferenceFields.h"
#include "QLN/SettingsFile.h"

#include <algorithm>
#include <type_traits>

using Platform::PropertyList;

namespace {

constexpr int32_t kLastPreviewSplitState = 2;
constexpr int64_t kRightPainMargin = 18;
constexpr int64_t kThumbnailDividerHeight = 5;

// The type of the field chooses the reader, and the current value is passed on as the default.
template <typename T>
T ReadField(const PropertyList& dictionary, const char* key, const T& defaultValue)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return ReadStringValue(dictionary, key, defaultValue);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBoolValue(dictionary, key, defaultValue);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ReadLongValue(dictionary, key, defaultValue);
    } else {
        // Other types, such as SortOrder, pass through int32_t. The cast also accepts a number
        // that names no enumerator, which is why ReadLayout tests SortCondition afterwards.
        return static_cast<T>(ReadIntValue(dictionary, key, static_cast<int32_t>(defaultValue)));
    }
}

template <typename T>
void WriteField(PropertyList& dictionary, const char* key, const T& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        dictionary.setString(key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        dictionary.setBoolean(key, value);
    } else {
        dictionary.setInteger(key, static_cast<int64_t>(value));
    }
}

// A field whose key is missing keeps its value.
template <typename Record>
void ReadFields(const PropertyList& dictionary, Record& record)
{
    ForEachStoredField(record, [&](const char* key, auto field) {
        record.*field = ReadField(dictionary, key, (record.*field).get());
    });
}

template <typename Record>
PropertyList ToDictionary(const Record& record)
{
    PropertyList dictionary;
    ForEachStoredField(
        record, [&](const char* key, auto field) { WriteField(dictionary, key, (record.*field).get()); });
    return dictionary;
}

// Copies field by field and not as a whole, so BlinkInterval and PreviewTimerInterval, which are
// not stored, keep the target's values.
void CopyStoredFields(const PreferenceConfig& source, PreferenceConfig& target)
{
    ForEachStoredField(source, [&](const char*, auto field) { target.*field = source.*field; });
}

// Window geometry is single precision. The clamp keeps a damaged file's numbers convertible.
int64_t SubtractLengths(int64_t whole, std::initializer_list<int64_t> parts)
{
    constexpr float kLongest = 1e9F;
    auto rest = static_cast<float>(whole);
    for (const int64_t part : parts) {
        rest -= static_cast<float>(part);
    }
    // For example, a width of 1012 less a position of 800 and a margin of 18 leaves 194. Above
    // 16777216 a float no longer holds every whole number, so very large lengths are rounded.
    return static_cast<int64_t>(std::clamp(rest, -kLongest, kLongest));
}

PreferenceConfig ReadConfig(const PropertyList& dictionary)
{
    PreferenceConfig config;
    // Must come before ReadFields, which keeps this value when the key is missing.
    config.ActiveFilePath = "~/Pictures";
    ReadFields(dictionary, config);

    // Follows the reading because a stored path may begin with a tilde just as the defaults do.
    config.FolderPath = Platform::expandTilde(config.FolderPath);
    config.CopyImageFolderPath = Platform::expandTilde(config.CopyImageFolderPath);
    // A longer interval than the preferences window offers is kept: it was chosen by hand.
    for (const MonitoringInterval* interval : kMonitoringIntervals)
        config.*interval->setting = std::max((config.*interval->setting).get(), interval->shortest);
    // Keeps the low 32 bits as an unsigned number: -1 in the file becomes 4294967295.
    config.InformationDisplayMode = static_cast<uint32_t>(config.InformationDisplayMode.get());
    // Replaces the number that ReadFields took unchecked, with 1 as the default and the camera's
    // slots as the accepted range.
    config.SelectedCustomSetting =
        ReadLongValueChecked(dictionary, "SelectedCustomSetting", 1,
                             [](int64_t slot) { return slot >= 1 && slot <= QDEV_CUSTOM_SLOT_COUNT; });
    return config;
}

PreferenceLayout ReadLayout(const PropertyList& dictionary)
{
    PreferenceLayout layout;
    // Set before ReadFields, so that a missing key leaves the marker that FixSplitPosition looks
    // for.
    layout.SplitThumbnailHeight = PreferenceLayout::kHeightNotSet;
    ReadFields(dictionary, layout);

    // The default is worked out from the window width and pane position, so both must have been
    // read already.
    layout.SplitRightPainWidth = ReadLongValue(
        dictionary, "SplitRightPainWidth",
        SubtractLengths(layout.WindowSizeWidth, {layout.SplitRightPainPosition, kRightPainMargin}));
    layout.PreviewSplitState =
        ReadIntValueInRange(dictionary, "PreviewSplitState", 0, 0, kLastPreviewSplitState);
    if (!IsValidSortOrder(layout.SortCondition)) {
        layout.SortCondition = SortOrder::NameAscending;
    }
    // Undoes what SaveLayout does to the comparison bits: none in the file stands for "or more",
    // which memory holds as an explicit bit.
    if ((layout.FilteringCondition & FileFilter::kRatingModeMask) == 0) {
        layout.FilteringCondition = layout.FilteringCondition | FileFilter::kRatingOrMore;
    }
    return layout;
}

} // namespace

int PreferenceController::LoadConfig()
{
    const std::lock_guard lock(m_ConfigCriticalSection);
    const SettingsFile file(SettingsFile::kConfig);
    // The new file is read back below like an existing one, so a first start goes through the same
    // corrections, such as the expansion of the tilde.
    if (file.IsMissing()) {
        file.CreateFolder();
        file.Write(ToDictionary(*m_preferenceConfig));
    }
    // Corrected on a copy, so that no other thread sees a value as it stood in the file.
    CopyStoredFields(ReadConfig(file.Read()), *m_preferenceConfig);
    return 0;
}

int PreferenceController::LoadLayout()
{
    const std::lock_guard lock(m_LayoutCriticalSection);
    const SettingsFile file(SettingsFile::kLayout);
    if (file.IsMissing()) {
        file.Write(ToDictionary(*m_preferenceLayout));
    }
    *m_preferenceLayout = ReadLayout(file.Read());
    return 0;
}

void PreferenceController::SaveConfig()
{
    {
        // The lock ends with this block, before the event is sent. A callback that calls
        // SaveConfig or SetConfig would otherwise deadlock, as std::mutex is not recursive.
        const std::lock_guard lock(m_ConfigCriticalSection);
        PropertyList dictionary = ToDictionary(*m_preferenceConfig);
        // The running flag is no field of the record, so ToDictionary does not supply it and it
        // has to be added at each save.
        dictionary.setInteger(ApplicationRunningFlag::kKey, 1);
        SettingsFile(SettingsFile::kConfig).Write(dictionary);
    }
    m_events.Send(CoreEvent::ConfigSaved);
}

void PreferenceController::SaveLayout()
{
    const std::lock_guard lock(m_LayoutCriticalSection);
    // Works on a copy, because the bit removed for the file must stay in the record in memory.
    PreferenceLayout layout = *m_preferenceLayout;
    // The file says "this rating or more" by having no comparison bit at all.
    if (layout.FilteringCondition & FileFilter::kRatingOrMore) {
        layout.FilteringCondition = layout.FilteringCondition & ~FileFilter::kRatingModeMask;
    }
    SettingsFile(SettingsFile::kLayout).Write(ToDictionary(layout));
}

void PreferenceController::SetCallback(CoreEventCallback callback, void* userParam)
{
    m_events.Set(callback, userParam);
}

void PreferenceController::FixSplitPosition(int64_t heightOffset)
{
    PreferenceLayout& layout = *m_preferenceLayout;
    // A height that came from the file is left alone. With a height of 741, a position of 500 and
    // an offset of 28, the result is 741 - 500 - 5 - 28 = 208.
    if (layout.SplitThumbnailHeight == PreferenceLayout::kHeightNotSet) {
        layout.SplitThumbnailHeight = SubtractLengths(
            layout.WindowSizeHeight, {layout.SplitThumbnailPosition, kThumbnailDividerHeight, heightOffset});
    }
}

void PreferenceController::SetConfig(const PreferenceConfig& source)
{
    const std::lock_guard lock(m_ConfigCriticalSection);
    PreferenceConfig config = source;
    // These three keep their live values whatever the source holds. They are put into a copy
    // first, so the shared record never shows the source's.
    config.MonitoringIntervalShowStatus = m_preferenceConfig->MonitoringIntervalShowStatus;
    config.InformationDisplayMode = m_preferenceConfig->InformationDisplayMode;
    config.ActiveFilePath = m_preferenceConfig->ActiveFilePath;
    CopyStoredFields(config, *m_preferenceConfig);

    // Takes the path from the source, since the copy now holds the old one. The config lock is
    // still held here, so SetActiveImage must not call back into a method that takes it.
    if (ActiveImageRecollection* history = ActiveImageRecollection::GetInstance()) {
        history->SetActiveImage(source.ActiveFilePath);
    }
}

void PreferenceController::SetLayout(const PreferenceLayout& source)
{
    const std::lock_guard lock(m_LayoutCriticalSection);
    *m_preferenceLayout = source;
}
