/*
 * Develops small generated JPEGs with chosen settings and compares the decoded pixels or sizes
 * with what those settings should give. Apart from the first test, which calls the developing step
 * directly, the tests go through one helper: it starts from the shooting conditions, lays the
 * changes over them in order and decodes the result. The expected values are written out or come
 * from a second development, so no reference pictures are needed.
 */
#include "LibraryTest.h"
#include "simulator/develop/Developer.h"

using namespace Simulator;

namespace {

using Changes = std::vector<std::pair<Parameter, int64_t>>;

Bitmap developed(const Changes& changes, const Testing::Picture& picture = {.detailed = true},
                 Purpose purpose = Purpose::Conversion)
{
    Settings settings = shootingConditions({picture.width, picture.height});
    // A value that is refused is reported here, since the picture would otherwise come out without
    // the change and the later comparison would point at the wrong cause.
    for (const auto& [parameter, value] : changes)
        EXPECT_TRUE(settings.set(parameter, value));
    return decodeJpeg(develop(Testing::jpegBytes(picture), settings, purpose));
}

} // namespace

TEST(Develop, TheShootingConditionsGiveTheEmbeddedPictureBack)
{
    const Testing::Picture oddShape{.width = 101, .height = 70, .detailed = true};
    const std::string jpeg = Testing::jpegBytes(oddShape);
    Settings settings = shootingConditions({101, 70});
    settings.set(Parameter::FileType, QDEV_FILETYPE_TIFF8);
    const Bitmap embedded = decodeJpeg(jpeg);
    // Only the tail is compared, which asks that the TIFF stores its pixels last, uncompressed and
    // without padding after the 101-pixel rows.
    EXPECT_TRUE(develop(jpeg, settings, Purpose::Conversion)
                    .ends_with(std::string(embedded.samples.begin(), embedded.samples.end())));
}

TEST(Develop, EveryParameterChangesThePixelsAndAlwaysAlike)
{
    const std::map<Parameter, Changes> needs = {
        {Parameter::BlackImageTone, {{Parameter::Stockmode, QDEV_STOCKMODE_GRISANT}}},
        {Parameter::MonochromaticWarmCool, {{Parameter::Stockmode, QDEV_STOCKMODE_GRISANT}}},
        {Parameter::MonochromaticMagentaGreen, {{Parameter::Stockmode, QDEV_STOCKMODE_GRENLO}}},
        {Parameter::GrainEffectSize, {{Parameter::GrainEffect, QDEV_EFFECT_WEAK}}},
        {Parameter::ColorTemperature, {{Parameter::WhiteBalance, QDEV_WB_COLOR_TEMPERATURE}}}};
    for (std::size_t index = 1; index < kParameterCount; ++index) {
        const auto parameter = static_cast<Parameter>(index);
        const std::vector<int64_t>& values = possibleValues(parameter);
        Changes changes = needs.contains(parameter) ? needs.at(parameter) : Changes();
        const Bitmap before = developed(changes);
        // The change follows the settings it depends on. When the last possible value is already
        // the default, the first is taken, as before and after could otherwise be the same
        // picture.
        changes.emplace_back(parameter,
                             values.back() == Settings()[parameter] ? values.front() : values.back());
        EXPECT_FALSE(developed(changes).samples == before.samples) << index;
        EXPECT_TRUE(developed(changes).samples == developed(changes).samples) << index;
    }
}

TEST(Develop, TheEffectsGoTheWayTheirNamesSay)
{
    const auto grey = [](const Changes& changes) { return developed(changes, {.color = 0x808080}).samples; };
    EXPECT_NEAR(grey({{Parameter::ExposureBias, -30}})[1], 93, 3);
    EXPECT_GT(grey({{Parameter::ExposureBias, 30}})[1], 160);
    const auto shade = grey({{Parameter::WhiteBalance, QDEV_WB_SHADE}});
    EXPECT_GT(shade[0], shade[2] + 10);
    // A flat grey has no edges or local contrast for these two settings to act on, so the samples
    // must stay exactly equal.
    EXPECT_EQ(grey({{Parameter::Clarity, 50}, {Parameter::Sharpness, 40}}), grey({}));

    std::set<std::vector<std::uint8_t>> looks;
    for (const int64_t mode : possibleValues(Parameter::Stockmode)) {
        const Bitmap picture = developed({{Parameter::Stockmode, mode}});
        looks.insert(picture.samples);
        if ((mode >= 6 && mode <= 9) || (mode >= 12 && mode <= 15)) {
            EXPECT_EQ(quarters(picture), "xxxx") << mode;
        }
    }
    // The set folds equal pictures together, so two modes that looked alike would lower this
    // count.
    EXPECT_EQ(looks.size(), 19u);
}

TEST(Develop, TurnsByOrientationAndThenByRotation)
{
    const char* upright[] = {"RGBx", "GRxB", "xBGR", "BxRG", "RBGx", "BRxG", "xGBR", "GxRB"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string seen = upright[orientation - 1];
        EXPECT_EQ(quarters(developed({}, {.orientation = orientation})), seen);
        // The letters run top left, top right, bottom left, bottom right, and a clockwise quarter
        // turn brings the bottom left to the top left. Orientation 6 is seen as BRxG; turned once
        // more it gives xBGR, the entry of orientation 3.
        EXPECT_EQ(
            quarters(developed({{Parameter::Rotation, QDEV_ROTATION_90}}, {.orientation = orientation})),
            (std::string{seen[2], seen[0], seen[3], seen[1]}));
    }
}

TEST(Develop, APreviewTakesTheShapeButKeepsItsScale)
{
    const Changes smallSquare = {{Parameter::ImageSize, QDEV_IMAGESIZE_S_1_1},
                                 {Parameter::DigitalTeleConv, QDEV_SWITCH_ON}};
    const Testing::Picture wide{.width = 2403, .height = 101};
    // The square cut from 2403 by 101 has sides of 101, which the conversion brings down to 51 and
    // the full preview leaves alone. The fast preview halves both sides and rounds up: 1202 by 51.
    EXPECT_EQ(developed(smallSquare, wide).size(), (Size{51, 51}));
    EXPECT_EQ(developed(smallSquare, wide, Purpose::FullPreview).size(), (Size{101, 101}));
    EXPECT_EQ(developed({}, wide, Purpose::FastPreview).size(), (Size{1202, 51}));
}
