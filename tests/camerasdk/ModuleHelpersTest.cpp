// The conversions that the library offers to model modules and never needs itself.

#include "camerasdk/camera/ExposureParams.h"

#include <gmock/gmock.h>

namespace {

using Camlink::CParam;
using testing::ElementsAre;
using testing::Optional;

TEST(ModuleHelpers, TriplesAreSplitAtTheirOwnSeparator)
{
    std::array<int16_t, 3> values{};
    // The three names refer to the elements of the array, so what the converters write can be
    // compared in one go.
    auto& [first, second, third] = values;
    // Values are kept in 16 bits, so 65537 comes back as 65537 - 65536 = 1.
    ASSERT_TRUE(CParam::ConvertRGBGainStrToInt(Camlink::CParamForSetFunc::ConvertRGBGainToStr(300, -2, 65537),
                                               first, second, third));
    EXPECT_THAT(values, ElementsAre(300, -2, 1));
    // An empty part counts as 0 and is no error.
    ASSERT_TRUE(CParam::ConvertFocusAreaStrToInt("-3,,5", first, second, third));
    EXPECT_THAT(values, ElementsAre(-3, 0, 5));
    // Two parts are too few, and colons do not separate the numbers of a focus area, which expects
    // commas.
    EXPECT_FALSE(CParam::ConvertRGBGainStrToInt("1:2", first, second, third));
    EXPECT_FALSE(CParam::ConvertFocusAreaStrToInt("1:2:3", first, second, third));
}

TEST(ModuleHelpers, ADateHasExactlyFifteenCharacters)
{
    const auto convert = Camlink::CParamForGetFunc::ConvertDateTimeStrToInt;
    EXPECT_THAT(convert("20240131T235958"), Optional(ElementsAre(2024, 1, 31, 23, 59, 58)));
    // One digit short, so no value is returned at all instead of a date with a guessed second.
    EXPECT_FALSE(convert("20240131T23595"));
}

TEST(ModuleHelpers, OnlyValuesThatExistHaveExtremes)
{
    const auto extremes = Camlink::CParamForGetCapsFunc::QueryMinMaxValue;
    EXPECT_EQ(extremes(std::array{4, -7, 9, 0}), std::pair(-7, 9));
    EXPECT_FALSE(extremes({}));
}

TEST(ModuleHelpers, TheAEModeComesFromTheChangesBeforeTheCameraIsAsked)
{
    const auto convert = Camlink::CCameraCommandExposureProgramMode::DevPropToApiParam;
    std::vector<PropData> changes{{Camlink::Property::ExposureProgram, 3, 0},
                                  {Camlink::Property::FNumber, 280, 0}};
    QCAM_PROPERTY entry{};
    // The null handle shows that no camera is asked while the list has the answer. Using the entry
    // removes it, so the second call has to ask, fails on the handle and leaves the unrelated
    // aperture entry alone.
    EXPECT_EQ(convert(nullptr, changes, entry), Camlink::SDKErr_NONE);
    EXPECT_EQ(long(entry.lValue[0]), 3);
    EXPECT_EQ(convert(nullptr, changes, entry), Camlink::SDKErr_HANDLE);
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
