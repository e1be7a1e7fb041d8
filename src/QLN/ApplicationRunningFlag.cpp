/*
 * Exchanges a mark in the settings file: creating the instance sets it and keeps the old value,
 * and deleting the instance clears it.
 */
#include "QLN/ApplicationRunningFlag.h"

#include "QLN/SettingsFile.h"

#include <memory>

namespace {

std::unique_ptr<ApplicationRunningFlag> g_instance;

// Returns what the mark was. A file that cannot be read is left alone.
bool ExchangeMark(bool running)
{
    const SettingsFile file(SettingsFile::kConfig);
    auto dictionary = file.TryRead();
    if (!dictionary) {
        // An unreadable file thus counts as a previous run that left no mark.
        return false;
    }
    const bool wasRunning = dictionary->integer(ApplicationRunningFlag::kKey) == 1;
    dictionary->setInteger(ApplicationRunningFlag::kKey, running ? 1 : 0);
    file.Write(*dictionary);
    return wasRunning;
}

} // namespace

ApplicationRunningFlag::ApplicationRunningFlag() : m_wasRunning(ExchangeMark(true)) {}

ApplicationRunningFlag* ApplicationRunningFlag::GetInstance()
{
    if (!g_instance) {
        g_instance.reset(new ApplicationRunningFlag);
    }
    return g_instance.get();
}

void ApplicationRunningFlag::DeleteInstance()
{
    // Without an instance the file is not touched, so a second call does nothing.
    if (g_instance) {
        ExchangeMark(false);
        g_instance.reset();
    }
}
