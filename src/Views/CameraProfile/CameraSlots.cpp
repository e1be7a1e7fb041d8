/*
 * Gives the camera dialogs a view of the core's custom settings, with the slot titles, names and
 * Stockmode codes ready for display. The slot list is rebuilt from the core on each call and
 * nothing is cached here, so a caller that needs a steady list keeps its own copy. Camera calls
 * that take time go through waitForCamera, which keeps the main thread's events running until the
 * background task is done.
 */
#include "Views/CameraProfile/CameraSlots.h"

#include "Platform/Dispatch.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/Text.h"
#include "QLN/MainController.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace {

// In the order of their codes, which start at 1.
constexpr const char* kStockmodes[] = {"ORVANE",   "TARSIL",    "MIRELL",    "CALDRA",    "BENTOR",
                                       "GRISANT",  "GRISANT_Y", "GRISANT_R", "GRISANT_G", "UMBRELL",
                                       "DUSKETTE", "GRENLO",    "GRENLO_Y",  "GRENLO_R",  "GRENLO_G",
                                       "SOLVADE",  "PALMETRO",  "ASHVEIL",   "VERNISH"};
// Ties the table's length to the last code; the order of the names is not checked.
static_assert(std::size(kStockmodes) == QDEV_STOCKMODE_VERNISH);

} // namespace

std::vector<CameraSlot> cameraSlots()
{
    const MainController* core = MainController::GetInstance();
    const MainController::CustomSettings entries = core->GetCustomSettings();
    // The reported count may differ from the size of the entries, so the smaller one bounds the
    // loop. A count of 0 gives an empty list.
    const std::int64_t count = std::min<std::int64_t>(core->GetCustomSettingsCount(), entries.size());

    std::vector<CameraSlot> result;
    for (std::int64_t number = 1; number <= count; ++number) {
        const CustomSettingEntry& entry = entries[number - 1];
        result.push_back({number, Platform::text("CAMERA_PROFILE_CUSTOM_ROW_TITLE", {number}),
                          Platform::toQString(FixedText(entry.name)),
                          entry.values[QDEV_CUSTOM_VALUE_STOCKMODE]});
    }
    return result;
}

QString cameraSlotName(std::int64_t number)
{
    const std::vector<CameraSlot> all = cameraSlots();
    return number >= 1 && number <= std::ssize(all) ? all[number - 1].name : QString();
}

bool isCameraConnected()
{
    return MainController::GetInstance()->m_threadObserveSession->IsConnected();
}

bool isCameraWithSlotsConnected()
{
    return isCameraConnected() && MainController::GetInstance()->IsCameraInfoOne();
}

QString stockmodeName(std::int64_t code)
{
    if (code < 1 || code > std::ssize(kStockmodes))
        return {};
    // Code 3 reads index 2 and gives the key "RawSetting_STOCKMODE_MIRELL".
    return Platform::text(std::string("RawSetting_STOCKMODE_") + kStockmodes[code - 1]);
}

// The task writes to locals of this frame by reference, so the function must not return before
// isDone is set.
std::int64_t waitForCamera(const std::function<std::int64_t()>& call)
{
    std::int64_t result = 0;
    std::atomic<bool> isDone = false;
    Platform::postToBackground([&] {
        result = call();
        // Set after the result, so that the main thread sees the finished value. From here on the
        // frame may be gone, and the task must not touch its captures again.
        isDone = true;
        Platform::postToMain([] {}); // Wakes the loop below.
    });

    // Not a QEventLoop, which a request to quit would end while the task still uses this frame.
    while (!isDone)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}
