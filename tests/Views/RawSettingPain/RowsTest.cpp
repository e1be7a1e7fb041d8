/*
 * Checks the setting rows: which are offered, how codes become labels, how wide the columns and
 * how high the two halves of the pane are. The plain tests call the label and layout functions
 * directly with numbers, while the Rows tests change the core or the simulated camera, reload the
 * pane and read its table. The core does not refresh the pane by itself here, so a changed setting
 * or a staged failure shows after the next reloadData. A staged failure stays until failCall is
 * given 0 for the same call.
 */
#include "Views/RawSettingPain/PaneFixture.h"
#include "Views/RawSettingPain/PaneSplit.h"
#include "Views/RawSettingPain/RawSettingLabels.h"
#include "Views/RawSettingPain/RawSettingParameters.h"
#include "Views/RawSettingPain/RawSettingPopupButtonCell.h"
#include "Views/RawSettingPain/SettingColumns.h"

#include <QHeaderView>

#include <set>

using namespace Testing;
using Row = RawSettingRowId;
using Rows = PaneFixture;

constexpr int kNarrowPaneWidth = 270;
constexpr int kWhiteBalancePaneWidth = 300;
constexpr double kFontScale = 1.3;

TEST(RawSettingLabels, SpellCodesOut)
{
    // Exposure codes count 30 to the EV, so -40 is -1 1/3 and 20 is +2/3; 15 is no whole third and
    // 160 lies beyond 5 EV, and both give an empty label. Tone codes count 10 to the step and
    // allow halves, as 35 does for +3.5, while Color refuses the half step 5. Noise reduction
    // follows no such scale: its code 0 means +2 and 8192 means 0. A code without a label yields
    // an empty text and not an error.
    const std::tuple<Row, int, const char*> cases[] = {{Row::ExposureBias, -150, "-5 EV"},
                                                       {Row::ExposureBias, -40, "-1 1/3 EV"},
                                                       {Row::ExposureBias, 0, "0 EV"},
                                                       {Row::ExposureBias, 20, "+2/3 EV"},
                                                       {Row::ExposureBias, 30, "+1 EV"},
                                                       {Row::ExposureBias, 160, ""},
                                                       {Row::ExposureBias, 15, ""},
                                                       {Row::HighlightTone, 35, "+3.5"},
                                                       {Row::ShadowTone, -5, "-0.5"},
                                                       {Row::ShadowTone, -25, ""},
                                                       {Row::BlackImageTone, -90, "-9"},
                                                       {Row::Color, 5, ""},
                                                       {Row::Clarity, 50, "+5"},
                                                       {Row::Sharpness, 0, "0"},
                                                       {Row::NoiseReduction, 8192, "0"},
                                                       {Row::NoiseReduction, 0, "+2"},
                                                       {Row::ImageSize, 15, "L 65:24"},
                                                       {Row::FileType, 9, "TIFF"},
                                                       {Row::FileType, 11, ""},
                                                       {Row::Stockmode, 14, "Grenlo R"},
                                                       {Row::Stockmode, -1, ""},
                                                       {Row::Stockmode, 20, ""},
                                                       {Row::Tessaline, 1, "On"}};
    for (const auto& [row, code, label] : cases)
        EXPECT_EQ(lookupRawSettingLabel(row, code), label) << int(row) << " " << code;
}

TEST(RawSettingLabels, ShowTheCurrentValue)
{
    // The offer holds a single mode, colour temperature, with a single temperature, 5000, so the
    // cases differ just in the current value.
    const auto label = [](Row rowId, SettingValue current) {
        return currentValueLabel({rowId, "", {QDEV_WB_COLOR_TEMPERATURE}, {5000}, {"Temperature"}, current});
    };
    // Tenths are cut towards zero: -25 shows as -2 and 35 as 3. The white balance shift below is
    // shown as it is.
    EXPECT_EQ(label(Row::MonochromaticColor, {-25, 35}), "WC: -2 MG: 3");
    EXPECT_EQ(label(Row::WhiteBalanceShift, {-3, 9}), "R:-3 B:9");
    // The temperature is spelt out when it is among those on offer. 5001 is not, so the label of
    // the mode stands in, and a mode that is not on offer gives an empty text.
    EXPECT_EQ(label(Row::WhiteBalance, {QDEV_WB_COLOR_TEMPERATURE, 5000}), "5000K");
    EXPECT_EQ(label(Row::WhiteBalance, {QDEV_WB_COLOR_TEMPERATURE, 5001}), "Temperature");
    EXPECT_EQ(label(Row::WhiteBalance, {QDEV_WB_AUTO, 5000}), "");
}

TEST_F(Rows, EveryRowHasItsPlaceItsTextsAndItsOwnParameter)
{
    // The row ids in the order of display, which is not numeric: 25 stands between 22 and 23.
    const std::vector<int> order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 23, 24, 26};
    // Gathered over both stock modes, since neither has to offer all 27 rows by itself. Together
    // they must.
    std::set<int> seen;
    for (const auto stockmode : {QDEV_STOCKMODE_ORVANE, QDEV_STOCKMODE_GRENLO}) {
        core.SetStockmode(stockmode);
        core.SetGrainEffect(QDEV_EFFECT_WEAK);
        const RawSettingRows rows = viewRawParameters();
        auto place = order.begin();
        for (const RawSettingValueInfo& row : rows) {
            SCOPED_TRACE(row.title.toStdString());
            seen.insert(int(row.rowId));
            // The search goes on from the previous row's place, so rows may be left out but a row
            // out of order is not found and ends the test.
            place = std::find(place, order.end(), int(row.rowId));
            ASSERT_NE(place, order.end());
            // Text keys such as RawSetting_Clarity contain an underscore, so one in a title or
            // label means that the key had no text.
            EXPECT_FALSE(row.title.contains('_'));
            // These two show a pair of numbers put together by currentValueLabel, so the checks
            // for one label per value do not fit them.
            if (row.rowId == Row::MonochromaticColor || row.rowId == Row::WhiteBalanceShift)
                continue;
            for (const QString& label : row.labels)
                EXPECT_TRUE(!label.isEmpty() && !label.contains('_')) << label.toStdString();

            // Picks a value that differs from the current one, as writing the same value would
            // prove nothing. The second number is kept, and the old pair is written back at the
            // end so that the next row starts from unchanged settings.
            const std::int64_t other = row.current.value == row.values[0] ? row.values[1] : row.values[0];
            EXPECT_TRUE(writeRawSetting(rows, row.rowId, {other, row.current.value2}));
            EXPECT_EQ(settingsInForce()[row.rowId].first, other);
            EXPECT_TRUE(writeRawSetting(rows, row.rowId, row.current));
        }
    }
    EXPECT_EQ(seen.size(), order.size());
}

// The value column gets what the widest title leaves, or the widest button if that is more, but
// must leave the titles their least width. 250 - 110 leaves 140, enough for a button of 100; a
// button of 160 takes 160; one of 200 is cut down to the limit. Where the table is narrower than
// that least width the result is 0 and not negative.
TEST(SettingColumns, GiveTheValuesTheirWidestAndTheTitlesWhatIsLeft)
{
    const std::tuple<int, int, int, int> cases[] = {
        // table, widest title, widest value button, value column
        {250, 110, 100, 140}, // both fit: the titles get their widest
        {250, 110, 160, 160}, // the value wins over the widest title
        {250, 110, 200, 250 - kLeastSettingTitleWidth},
        {60, 50, 20, 0}, // a table narrower than a title
    };
    for (const auto& [table, title, button, values] : cases)
        EXPECT_EQ(settingValueColumnWidth(table, title, button), values) << table << " " << button;
}

TEST_F(Rows, ShowTheWidestMonochromaticColourWhole)
{
    // As narrow as the right-hand panel may be, with a larger font than the test platform's.
    pane->resize(kNarrowPaneWidth, pane->height());
    QFont font = pane->font();
    font.setPointSizeF(font.pointSizeF() * kFontScale);
    pane->setFont(font);
    core.SetStockmode(QDEV_STOCKMODE_GRENLO);
    core.changeImage();
    pane->reloadData();
    // The table keeps the order of viewRawParameters, so a row number from rowOf also serves as an
    // index here.
    const RawSettingValueInfo offer = viewRawParameters()[rowOf("RawSetting_MonochromaticColor")];
    const auto [low, high] = std::ranges::minmax(offer.values);
    const auto [low2, high2] = std::ranges::minmax(offer.values2);
    // A minus sign widens the text, so the widest case needs a negative first number. For the
    // second, the end with the larger magnitude is taken, and the positive one if they are equal.
    ASSERT_LT(low, 0);
    ASSERT_EQ(core.SetMonochromaticColor(low, std::abs(low2) > std::abs(high2) ? low2 : high2), 0)
        << low << " " << low2;
    pane->reloadData();

    QTableWidget* table = pane->settingView()->tableView();
    const QString text = shownValue("RawSetting_MonochromaticColor");
    // Makes sure that the wide text is really the one on show before its room is measured.
    ASSERT_TRUE(text.contains('-')) << text.toStdString();
    // The cell needs room for the button around the text as well, which widthForText adds. The
    // last two checks make sure that this room was not won by squeezing the titles or by running
    // past the viewport.
    const int cell = table->horizontalHeader()->sectionSize(1);
    EXPECT_GE(cell, RawSettingPopupButtonCell::widthForText(table->fontMetrics().horizontalAdvance(text)))
        << text.toStdString() << " " << table->viewport()->width();
    EXPECT_GE(table->horizontalHeader()->sectionSize(0), kLeastSettingTitleWidth);
    EXPECT_LE(cell + table->horizontalHeader()->sectionSize(0), table->viewport()->width());
}

TEST_F(Rows, FitTheirValuesAgainWhenTheOfferOrTheFontChanges)
{
    // In a larger font, and just wide enough that the widest value button decides the column both with the
    // white balance (its longest mode) and without it (the monochromatic colour). A new pane has already
    // measured its texts in the platform's font when it is given the larger one.
    const auto valueColumn = [this] {
        // Section 1 holds the values, section 0 the titles.
        return pane->settingView()->tableView()->horizontalHeader()->sectionSize(1);
    };
    const auto narrowValueColumn = [&] {
        pane->resize(kWhiteBalancePaneWidth, pane->height());
        QFont font = pane->font();
        font.setPointSizeF(font.pointSizeF() * kFontScale);
        pane->setFont(font);
        pane->reloadData();
        return valueColumn();
    };
    core.SetStockmode(QDEV_STOCKMODE_GRENLO);
    core.changeImage();
    // Measured three ways: with the white balance, without it in the same pane, and without it in
    // a new pane that has not seen the wider rows.
    const int withWhiteBalance = narrowValueColumn();

    failCall("CapWhiteBalance", QDEV_ERROR_NOT_OFFERED);
    pane->reloadData();
    const int keptWithout = valueColumn();
    createPane();
    const int newWithout = narrowValueColumn();
    // If the white balance did not decide the width, the comparison below would hold even for a
    // pane that never measured again.
    ASSERT_LT(newWithout, withWhiteBalance);
    EXPECT_EQ(keptWithout, newWithout);

    // Clears the failure. The column has to grow back as well, this time in the newer pane.
    failCall("CapWhiteBalance", 0);
    pane->reloadData();
    EXPECT_EQ(valueColumn(), withWhiteBalance);
}

// Rows come and go with what the core can offer. The white balance capability carries two rows,
// the mode and its shift.
TEST_F(Rows, FollowWhatIsOnOffer)
{
    core.SetStockmode(QDEV_STOCKMODE_GRENLO);
    failCall("CapClarity", QDEV_ERROR_NOT_OFFERED);
    pane->reloadData();
    EXPECT_EQ(rowOf("RawSetting_Clarity"), -1);
    EXPECT_NE(rowOf("RawSetting_MonochromaticColor"), -1);

    failCall("CapWhiteBalance", QDEV_ERROR_NOT_OFFERED);
    pane->reloadData();
    EXPECT_EQ(rowOf("RawSetting_WhiteBalance"), -1);
    EXPECT_EQ(rowOf("RawSetting_WhiteBalanceShift"), -1);

    // Cleared first, so that the missing shift row below is due to the lost camera and not to the
    // staged failure.
    failCall("CapWhiteBalance", 0);
    loseCamera();
    EXPECT_EQ(rowOf("RawSetting_MonochromaticColor"), -1);
    EXPECT_EQ(rowOf("RawSetting_WhiteBalanceShift"), -1);

    // With a camera back there would be rows to show, so the empty table comes from hiding alone.
    plug({});
    pane->setHideSetting(true);
    pane->reloadData();
    EXPECT_TRUE(rowTitles().isEmpty());
}

// The first camera tells two TIFF depths apart, so the bits are named; the second offers one and
// gets the plain label. Its noise reduction appears under another title, and without camera
// profiles both the heading and the list of that section go.
TEST_F(Rows, FollowTheCamerasInquiry)
{
    EXPECT_THAT(viewRawParameters()[0].labels, testing::ElementsAre("JPEG", "TIFF (8-bit)", "TIFF (16-bit)"));
    EXPECT_NE(rowOf("RawSetting_NoiseReduction"), -1);

    unplug();
    plug({.inquiry = {1, 0, 1, 1, 0, 2}});
    pane->reloadData();
    EXPECT_THAT(viewRawParameters()[0].labels, testing::ElementsAre("JPEG", "TIFF"));
    EXPECT_NE(rowOf("RawSetting_NoiseReductionType2"), -1);
    EXPECT_TRUE(pane->profileView()->disclosureCameraProfile()->isHidden());
    EXPECT_TRUE(pane->profileView()->cameraProfileView()->isHidden());
}

TEST_F(Rows, PassKeysOnAndOpenFromTheKeyboard)
{
    QTableWidget* table = pane->settingView()->tableView();
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(table, key);
    EXPECT_THAT(requests,
                testing::ElementsAre("down Home", "up Home", "down Down", "up Down", "down Left", "up Left"));

    // The keys before have left the image size row current. The press alone must open its popup,
    // with the value in force checked.
    QTest::keyPress(table, Qt::Key_Return);
    EXPECT_TRUE(menuItem("L 3:2")->isChecked());
}

// Covers two reasons to refuse a click: a file for which the delegate denies isKDW, and a preview
// that is still loading. Idle shows that the first click began no work, and the missing popup that
// the second was ignored.
TEST_F(Rows, OpenNothingThatCouldReachTheWrongFile)
{
    isKDW = false;
    clickRow("RawSetting_WhiteBalanceShift");
    EXPECT_EQ(status(), ProcessingStatus::Idle);

    AppShell::shared().setProcessingStatus(ProcessingStatus::LoadingPreview);
    clickRow("RawSetting_Clarity");
    EXPECT_EQ(openPopup(), nullptr);
}

TEST(PaneSplit, TheDefaultShowsEverySlotAndWholeSettingRows)
{
    // The slots get at most half of the list area, so they all show once that area is at least
    // twice this height.
    const int allSlots = kMostCameraSlots * kProfileRowHeight;
    // available, whether every slot shows
    for (const auto& [available, showsAllSlots] :
         {std::pair(601, true), std::pair(1000, true), std::pair(450, false), std::pair(250, false)}) {
        const int profiles = defaultProfilePaneHeight(available);
        const int settings = available - profiles;
        const ProfileListHeights lists =
            profileListHeights(profiles - kProfileChromeHeight, true, true, kMostCameraSlots);
        EXPECT_EQ(lists.camera == allSlots, showsAllSlots) << available;
        EXPECT_GE(lists.user, lists.camera) << available;
        EXPECT_GE(profiles, kMinimumProfileHeight) << available;
        // Above its least height the profile part is chosen so that the setting rows come out
        // whole. At the least height the settings take whatever is left, so neither check applies
        // there.
        if (profiles > kMinimumProfileHeight) {
            EXPECT_GE(settings, kMinimumSettingHeight) << available;
            EXPECT_EQ((settings - kSettingListMargins) % kSettingRowHeight, 0) << available;
        }
    }
}

// The handle takes 5, so 400 splits into 290 and 105. At 300 the rows keep their 105 and the
// profiles shrink to 190, which is less than the 205 at which a move of the handle stops them.
TEST_F(Rows, KeepTheirLeastHeightBelowTheProfiles)
{
    CustomSplitView* split = pane->splitView();
    const auto sizesAt = [split](int height) {
        split->resize(split->width(), height);
        return split->sizes();
    };
    split->setPosition(300, 0);
    EXPECT_THAT(sizesAt(400), testing::ElementsAre(290, 105));
    EXPECT_THAT(sizesAt(300), testing::ElementsAre(190, 105));
    // The profiles gave way to the rows only for as long as the room was short.
    EXPECT_THAT(sizesAt(500), testing::ElementsAre(300, 195));

    split->setPosition(0, 0);
    EXPECT_EQ(split->sizes()[0], 205);
    split->setPosition(500, 0);
    EXPECT_EQ(split->sizes()[1], 105);
}

// The first look falls on the state that is not white, so the wait proves that the colour changes.
// Stopping while it is white shows that the normal colour is put back at once.
TEST_F(Rows, CameraNameBlinksUntilStopped)
{
    const auto isWhite = [this] {
        return pane->lblCameraName()->palette().windowText().color() == Qt::white;
    };
    pane->startBlinkCameraName();
    EXPECT_FALSE(isWhite());
    ASSERT_TRUE(waitUntil(isWhite));
    pane->stopBlinkCameraName();
    EXPECT_FALSE(isWhite());
}
