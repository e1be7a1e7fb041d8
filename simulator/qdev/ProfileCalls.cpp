// Attached settings, the clipboard and registered profiles.

#include "simulator/qdev/Call.h"
#include "simulator/qdev/Profiles.h"
#include "simulator/qdev/Session.h"
#include "simulator/qdev/Sidecar.h"

#include <utility>

using namespace Simulator;

// Moves settings between the session, its clipboard, the sidecars of pictures and folders of
// registered profiles. Attaching, pasting and applying all end in attachSettings, while loading
// puts settings into the session. Where file work is involved, settings are copied out of the
// session first or read before it is locked, so that no LockedSession is held in these calls while
// they read or write files.
QDEV_RESULT QDEV_AttachProfile(int64_t /*kind*/, const char* path)
{
    return answer(__func__, [&] {
        const Settings settings = LockedSession()->currentSettings();
        attachSettings(requiredPath(path), settings);
    });
}

// The history stays: this is also how the application takes up a profile that it has just applied.
QDEV_RESULT QDEV_LoadAttachedProfile(const char* path)
{
    return answer(__func__, [&] {
        // The header and the settings are both read before the session is touched, so a failure in
        // either leaves it as it was.
        const PictureHeader header = PictureHeader::read(requiredPath(path));
        const Settings settings = settingsOfFile(path);
        LockedSession()->adopt(path, header, settings);
    });
}

// The picture may be gone already.
QDEV_RESULT QDEV_DeleteAttachedProfile(const char* path)
{
    return answer(__func__, [&] {
        const std::optional<Sidecar> present = Sidecar::tryRead(requiredPath(path));
        // A sidecar that cannot be read is put through the change too, while a readable one
        // without settings is not rewritten. Only the settings are reset, so a rating stays.
        if (!present || present->settings)
            Sidecar::change(path, [](Sidecar& sidecar) { sidecar.settings.reset(); });
    });
}

QDEV_RESULT QDEV_CopyAttachedProfile(const char* path)
{
    return answer(__func__, [&] {
        const std::optional<Settings> settings = Sidecar::read(requiredPath(path)).settings;
        // Checked before the clipboard is assigned, so a picture without settings does not cost
        // the user the earlier copy.
        require(settings.has_value(), QDEV_ERROR_NO_SETTINGS);
        LockedSession()->clipboard = settings;
    });
}

QDEV_RESULT QDEV_PasteAttachedProfile(const char* path, ForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        // The clipboard is copied, not emptied, so the same settings can be pasted onto further
        // pictures.
        const std::optional<Settings> settings = LockedSession()->clipboard;
        require(settings.has_value(), QDEV_ERROR_NO_SETTINGS);
        attachSettings(requiredPath(path), *settings, changed);
    });
}

QDEV_RESULT QDEV_ClearCopiedProfile()
{
    return answerWithCode(__func__, [] {
        // The exchange empties the clipboard and tells in the same step whether it held anything,
        // so no other call can change it between the test and the clearing.
        return std::exchange(LockedSession()->clipboard, std::nullopt) ? QDEV_OK : QDEV_NOTHING_TO_DO;
    });
}

QDEV_RESULT QDEV_CheckCopiedProfile(int64_t* copied)
{
    return answer(__func__, [&] { required(copied) = LockedSession()->clipboard.has_value(); });
}

QDEV_RESULT QDEV_RegisterProfile(const char* folder, const char* name)
{
    return answer(__func__, [&] {
        const Settings settings = LockedSession()->currentSettings();
        ProfileFolder(requiredPath(folder)).write(requiredText(name), settings);
    });
}

QDEV_RESULT QDEV_RenameRegisteredProfile(const char* folder, const char* name, const char* newName)
{
    return answer(__func__, [&] {
        ProfileFolder(requiredPath(folder)).rename(requiredText(name), requiredText(newName));
    });
}

QDEV_RESULT QDEV_DeleteRegisteredProfile(const char* folder, const char* name, int64_t /*option*/)
{
    return answer(__func__, [&] { ProfileFolder(requiredPath(folder)).remove(requiredText(name)); });
}

QDEV_RESULT QDEV_EnumRegisteredProfile(const char* folder, int64_t* count, char* names)
{
    return answer(__func__, [&] {
        const std::vector<std::string> registered = ProfileFolder(requiredPath(folder)).names();
        const std::size_t written = entriesToPut(count, names, registered.size());
        // The names form one block of slots of QDEV_PROFILE_NAME_SIZE bytes each, so the entry
        // with index 2 starts at twice that size. The loop stops at the number that entriesToPut
        // allows, which may differ from the number registered.
        for (std::size_t index = 0; index < written; ++index)
            putText(names + index * QDEV_PROFILE_NAME_SIZE, QDEV_PROFILE_NAME_SIZE, registered[index]);
    });
}

QDEV_RESULT QDEV_LoadRegisteredProfile(const char* folder, const char* name, ForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        const Settings settings = ProfileFolder(requiredPath(folder)).read(requiredText(name));
        // Locked only after the profile has been read, and held by name so that the limits and the
        // settings fitted to them belong to the same state of the session.
        const LockedSession session;
        session->settings = session->limits().fit(settings, changed);
    });
}

// Takes the profile from its folder straight to the picture, without assigning it to the session.
// QDEV_LoadAttachedProfile does that when called for the picture afterwards.
QDEV_RESULT QDEV_ApplyRegisteredProfile(const char* folder, const char* name, const char* path,
                                        ForceChangedInfo* changed)
{
    return answer(__func__, [&] {
        attachSettings(requiredPath(path), ProfileFolder(requiredPath(folder)).read(requiredText(name)),
                       changed);
    });
}
