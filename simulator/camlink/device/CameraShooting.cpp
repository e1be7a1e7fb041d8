#include "simulator/camlink/device/Camera.h"
#include "simulator/camlink/device/Darkroom.h"
#include "simulator/picture/Bytes.h"

#include <utility>

namespace Simulator::Ptp {
namespace {

// Values of the error status.
constexpr int kBadArgument = 1;
constexpr int kBadCombination = 2;
constexpr int kNoRoom = 6;

constexpr int kFirstCustomWhiteBalance = 0x8008;
constexpr int kLastCustomWhiteBalance = 0x800C;
constexpr int kWhiteBalanceMeasured = 1;

enum class Press { Focus, Shoot, OpenBulb, CloseBulb, MeasureWhite, LetGo, Other };

/// A capture function means the press of the first row whose bits it has under the mask.
constexpr struct {
    std::uint16_t property;
    std::uint32_t mask;
    std::uint32_t bits;
    Press press;
} kPresses[] = {
    {kCaptureFunction, 0xFF00, 0x0200, Press::Focus},
    {kCaptureFunction, 0xFF00, 0x9300, Press::Focus},
    {kCaptureFunction, 0xFF00, 0xA000, Press::Focus},
    {kCaptureFunction, 0xFF00, 0x0300, Press::Shoot},
    {kCaptureFunction, 0xFF00, 0x0500, Press::OpenBulb},
    {kCaptureFunction, 0xFF00, 0x8000, Press::MeasureWhite},
    {kCaptureFunction, 0xFFFB, 0x0008, Press::CloseBulb},
    {kCaptureFunction, 0xFFFF, 0x0004, Press::LetGo},
    {kCaptureFunctionEx, 0xFFFF0000, 0x0010000, Press::Focus},
    {kCaptureFunctionEx, 0xFFFF0000, 0x1000000, Press::Focus},
    {kCaptureFunctionEx, 0xFFFF0000, 0x8000000, Press::Focus},
    {kCaptureFunctionEx, 0xFFFF0000, 0x0020000, Press::Shoot},
    {kCaptureFunctionEx, 0xFFFF0000, 0x0080000, Press::MeasureWhite},
    {kCaptureFunctionEx, 0xFFFFFFFF, 3, Press::CloseBulb},
    {kCaptureFunctionEx, 0xFFFFFFFF, 1, Press::LetGo},
};

Press pressOf(std::uint16_t property, std::uint32_t function)
{
    for (const auto& row : kPresses) {
        if (row.property == property && (function & row.mask) == row.bits)
            return row.press;
    }
    return Press::Other;
}

} // namespace

ZEB_ERROR Camera::capture()
{
    switch (pressOf(m_captureProperty, m_properties[m_captureProperty].value)) {
    case Press::Focus:
        m_properties[kFocusStatus].value = static_cast<int>(m_focusOutcome);
        break;
    case Press::LetGo:
        m_properties[kFocusStatus].value = static_cast<int>(Focus::Searching);
        break;
    case Press::Shoot:
        return shoot();
    case Press::OpenBulb:
        m_isBulbOpen = true;
        break;
    case Press::CloseBulb:
        return std::exchange(m_isBulbOpen, false) ? shoot() : refuse(kBadCombination);
    case Press::MeasureWhite:
        return measureWhiteBalance();
    case Press::Other:
        break;
    }
    return ZEB_OK;
}

ZEB_ERROR Camera::shoot()
{
    if (m_properties[kFramesLeft].value <= 0)
        return refuse(kNoRoom);
    store(takePicture(static_cast<int>(m_objectsMade) + 1, m_identity.model));
    return ZEB_OK;
}

ZEB_ERROR Camera::measureWhiteBalance()
{
    const int mode = m_properties[kWhiteBalance].value;
    if (mode < kFirstCustomWhiteBalance || mode > kLastCustomWhiteBalance)
        return refuse(kBadCombination);
    m_properties[kCustomWhiteBalanceStatus].value = kWhiteBalanceMeasured;
    // No picture is kept, but this report is what tells a host that the exposure is over.
    report(kFramesLeft);
    return ZEB_OK;
}

ZEB_ERROR Camera::convertRaw(bool draft)
try {
    if (m_rawFile.empty())
        return refuse(kBadCombination);
    store(developRaw(static_cast<int>(m_objectsMade) + 1, m_rawFile, m_rawSettings, draft));
    return ZEB_OK;
} catch (const DamagedFile&) {
    return refuse(kBadArgument);
}

} // namespace Simulator::Ptp
