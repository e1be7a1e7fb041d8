// The camera's custom-setting slots.

#include "simulator/camera/Slots.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/Profiles.h"
#include "simulator/qdev/Session.h"

using namespace Simulator;

namespace {

// Locks the session through connectedCamera, so it must run before a caller takes a LockedSession.
// The range is checked before the cast, which could otherwise cut a large number down to a valid
// slot.
int requiredSlot(int64_t number)
{
    require(connectedCamera().hasSlots(), QDEV_ERROR_UNSUPPORTED);
    require(number >= 1 && number <= QDEV_CUSTOM_SLOT_COUNT, QDEV_ERROR_ARGUMENT);
    return static_cast<int>(number);
}

// The limit counts bytes, not letters, and leaves one for the terminating null.
std::string requiredSlotName(const char* name)
{
    std::string text = requiredText(name);
    require(text.size() < QDEV_CUSTOM_NAME_SIZE, QDEV_ERROR_WRITE);
    return text;
}

// Every camera has current settings; only the slots depend on the model, and requiredSlot asks for them.
void copyToCamera(const Settings& settings, int64_t destination, const char* slotName,
                  CustomForceChangedInfo* changed)
{
    static_cast<void>(connectedCamera()); // fails without one
    // The destination is a slot number, the current-settings flag, or both. The flag joined with 3
    // writes slot 3 and then the current settings; the flag alone skips this step, and 0 fails in
    // requiredSlot. The slot and its name are checked before anything is written.
    if (destination != QDEV_SLOT_CURRENT_SETTINGS)
        writeSlot(requiredSlot(destination & ~QDEV_SLOT_CURRENT_SETTINGS),
                  {requiredSlotName(slotName), settings});
    if (destination & QDEV_SLOT_CURRENT_SETTINGS)
        writeSlot(kCurrentSettingsSlot, {"", settings});

    if (!changed)
        return;
    *changed = {};
    // Flags each parameter that a slot cannot hold and that these settings use, by its place in
    // kParametersOutsideSlots.
    for (std::size_t index = 0; index < kParametersOutsideSlots.size(); ++index)
        changed->values[index] = !settings.isNeutral(kParametersOutsideSlots[index]);
}

} // namespace

QDEV_RESULT QDEV_EnumCustomSettings(int64_t* count, CustomSettingEntry* entries)
{
    return answer(__func__, [&] {
        // A camera without slots yields a count of 0 and not a failure, but having no camera
        // fails.
        const std::size_t written =
            entriesToPut(count, entries, connectedCamera().hasSlots() ? QDEV_CUSTOM_SLOT_COUNT : 0);
        for (std::size_t index = 0; index < written; ++index) {
            // Slots are numbered from 1, so entries[0] describes slot 1.
            const Slot slot = readSlot(static_cast<int>(index + 1));
            entries[index] = {};
            putText(entries[index].name, slot.name);
            for (std::size_t value = 0; value < kSlotParameters.size(); ++value)
                entries[index].values[value] = slot.settings[kSlotParameters[value]];
        }
    });
}

QDEV_RESULT QDEV_SetCustomName(int64_t slot, const char* name)
{
    return answer(__func__, [&] {
        const int number = requiredSlot(slot);
        // A slot is written whole, so its settings are read back and stored again with the new
        // name.
        writeSlot(number, {requiredSlotName(name), readSlot(number).settings});
    });
}

QDEV_RESULT QDEV_SetCustomSettingsByAttachedProfile(const char* path, int64_t slot, const char* slotName,
                                                    CustomForceChangedInfo* changed)
{
    return answer(__func__,
                  [&] { copyToCamera(settingsOfFile(requiredPath(path)), slot, slotName, changed); });
}

QDEV_RESULT QDEV_SetCustomSettingsByRegisteredProfile(const char* folder, const char* name, int64_t slot,
                                                      const char* slotName, CustomForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        copyToCamera(ProfileFolder(requiredPath(folder)).read(requiredText(name)), slot, slotName, changed);
    });
}

QDEV_RESULT QDEV_RegisterProfileByCustomSettings(const char* folder, const char* name, int64_t slot,
                                                 CustomForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        ProfileFolder(requiredPath(folder)).write(requiredText(name), readSlot(requiredSlot(slot)).settings);
        if (changed)
            *changed = {};
    });
}

QDEV_RESULT QDEV_LoadCustomSettings(int64_t slot, ForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        // Read before the lock is taken, because requiredSlot locks the session too and would wait
        // for itself.
        const Settings stored = readSlot(requiredSlot(slot)).settings;
        const LockedSession session;
        // Without current settings the slot is merged with default ones, so this call can also
        // create them.
        session->settings = session->limits().fit(
            withSlotParameters(stored, session->settings.value_or(Settings())), changed);
    });
}

QDEV_RESULT QDEV_ApplyCustomSettings(int64_t slot, const char* path, ForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        const Settings stored = readSlot(requiredSlot(slot)).settings;
        // The base is the picture's attached settings or its shooting conditions, not the current
        // settings. attachSettings then fits the result to that picture's limits, and the
        // session's settings stay as they are.
        const Settings merged = withSlotParameters(stored, settingsOfFile(requiredPath(path)));
        attachSettings(path, merged, changed);
    });
}
