/*
 * Keeps each custom slot in a property list of its own, found by the slot's number, and falls back
 * on a factory table when the file gives no usable settings.
 */
#include "simulator/camera/Slots.h"

#include "simulator/camera/CameraState.h"

namespace Simulator {
namespace {

struct FactorySlot {
    const char* name;
    std::int64_t stockmode;
};

// Indexed by slot number. The extra row at 0 stands for the settings that the camera shoots with.
constexpr std::array<FactorySlot, QDEV_CUSTOM_SLOT_COUNT + 1> kFactorySlots = {{
    {"", QDEV_STOCKMODE_ORVANE},
    {"Everyday", QDEV_STOCKMODE_ORVANE},
    {"Landscape", QDEV_STOCKMODE_TARSIL},
    {"Portrait", QDEV_STOCKMODE_MIRELL},
    {"Street", QDEV_STOCKMODE_DUSKETTE},
    {"Cinema", QDEV_STOCKMODE_SOLVADE},
    {"Black and white", QDEV_STOCKMODE_GRENLO},
    {"Old print", QDEV_STOCKMODE_UMBRELL},
}};

std::string fileOfSlot(int number)
{
    return "slots/" + std::to_string(number) + ".plist";
}

} // namespace

Settings withSlotParameters(const Settings& slot, Settings others)
{
    for (const Parameter parameter : kSlotParameters)
        others.set(parameter, slot[parameter]);
    return others;
}

Slot readSlot(int number)
{
    if (const auto list = Platform::PropertyList::read(simulatorFolder() + "/" + fileOfSlot(number))) {
        if (const std::optional<Settings> settings = Settings::fromPropertyList(*list))
            return {list->string("Name").value_or(""), *settings};
    }
    // Reached without a file or with settings that do not parse; a number outside the table then
    // throws std::out_of_range.
    Slot slot{kFactorySlots.at(number).name};
    slot.settings.set(Parameter::Stockmode, kFactorySlots.at(number).stockmode);
    return slot;
}

void writeSlot(int number, const Slot& slot)
{
    // Starting from default settings keeps values that belong to one picture, such as the
    // rotation, out of the file.
    Platform::PropertyList list = withSlotParameters(slot.settings, Settings()).toPropertyList();
    list.setString("Name", slot.name);
    writeStateFile(fileOfSlot(number), list.toXml());
}

} // namespace Simulator
