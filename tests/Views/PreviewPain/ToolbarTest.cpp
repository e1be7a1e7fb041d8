/*
 * Checks how the toolbar reads typed and slid values, when it reports them and which controls it
 * offers. The fixture overrides several toolbar callbacks so that they append short words to a
 * list instead of changing the pane, and the tests compare that list in order. Callbacks that are
 * not overridden, such as the split mode, still reach the pane. An angle edit ends either at once
 * through commitPendingChanges or after a wait until no commit is pending, and tests that share
 * one toolbar across table rows depend on that ending.
 */
#include "PreviewRig.h"

#include "Views/PreviewPain/PreviewSettings.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace Testing;

namespace {

class Toolbar : public PreviewRig {
protected:
    void SetUp() override
    {
        PreviewRig::SetUp();
        // Puts only the toolbar into a crop, which shows the ratio and angle controls that the
        // tests type into. The pane stays in the Hand mode from the base SetUp.
        toolbar->setPreviewActionMode(ActionMode::Crop);
        toolbar->setCropStyle(1);
    }

    void delegateToolbarViewStartRotate(double angle) override
    {
        // QString::number keeps six significant digits and drops trailing zeros, so 12.34 is
        // recorded as "typed 12.34" and -180.0 as "typed -180".
        reports.push_back("typed " + QString::number(angle).toStdString());
    }
    void delegateToolbarViewStartRotateForSlider(double angle, bool isFirst) override
    {
        reports.emplace_back(isFirst ? "first" : "next");
        // Kept apart from the words so that angles can be compared with a tolerance.
        slidAngles.push_back(angle);
    }
    void delegateToolbarViewDidChangedRotateValue() override { reports.emplace_back("done"); }
    void delegateToolbarViewUpdateCropRatioValue() override { reports.emplace_back("ratio"); }
    void didChangePreviewPainCropMode() override { reports.emplace_back("crop"); }

    std::string textOf(const char* field) { return child<QLineEdit>(*toolbar, field).text().toStdString(); }

    // Gives the toolbar that width and the height of as many rows as it then needs, above the pane.
    void fitToolbarTo(int width)
    {
        // The width comes first and its events are processed, because the size hint gives the
        // right height only after the rows have been laid out for that width.
        toolbar->resize(width, toolbar->height());
        QApplication::processEvents();
        toolbar->resize(width, toolbar->sizeHint().height());
        pane->move(0, toolbar->height());
        QApplication::processEvents();
    }

    std::vector<std::string> reports;
    std::vector<double> slidAngles;
};

TEST_F(Toolbar, ATypedAngleIsReadLeniently)
{
    const struct {
        const char* typed;
        const char* shown;
        const char* report;
    } cases[] = {
        {"12.34", "12.3", "typed 12.34"}, {"1.2.3", "0.0", "typed 0"}, {"-.5", "0.0", "typed 0"},
        {"-", "0.0", "typed 0"},          {"1-5", "1.0", "typed 1"},   {"-200", "-180.0", "typed -180"},
        {"x", "-180.0", "typed -180"},
    };
    // The rows run in order on one field. "x" holds no number, so it ends at the -180 that the row
    // before it left.
    for (const auto& [typed, shown, report] : cases) {
        reports.clear();
        type("AngleValueTxt", typed);
        // Typing alone reports nothing; the angle goes out with the commit.
        EXPECT_TRUE(reports.empty());
        toolbar->commitPendingChanges();
        // The field shows one decimal while the report keeps what was typed: 12.34 shows as 12.3.
        EXPECT_EQ(textOf("AngleValueTxt"), shown) << typed;
        EXPECT_THAT(reports, testing::ElementsAre(report, "done")) << typed;
    }
}

// The field takes any angle, and the slider then stands at it: around the quarter turn nearest it when that
// lies within the slider's reach, in its middle otherwise. Each step of a drag then turns by a tenth.
TEST_F(Toolbar, TheSliderReachesEveryTypedAngleAndStepsOnFromIt)
{
    auto& slider = child<QSlider>(*toolbar, "AngleSlider");
    const struct {
        const char* typed;
        double angle;
        int sliderValue;
        double stepLeft;
        const char* shownAfterTwoSteps;
    } cases[] = {
        {"-7", -7, -70, -7.1, "-7.2"},      {"44", 44, 0, 43.9, "43.8"},
        {"93.5", 93.5, 35, 93.4, "93.3"},   {"120", 120, 0, 119.9, "119.8"},
        {"-180", -180, 0, 179.9, "179.8"},  {"180", 180, 0, 179.9, "179.8"},
        {"12.34", 12.34, 0, 12.24, "12.1"}, {"5.36", 5.36, 54, 5.26, "5.2"},
        {"-10", -10, 0, -10.1, "-10.2"},
    };
    // Slider values are tenths of a degree from the nearest quarter turn: 93.5 is 3.5 past 90 and
    // gives 35, while 44 is out of reach and gives 0. The end of the reach counts as outside, so
    // -10 also gives 0 and leaves room to step left. Steps count from the exact angle, not from
    // the rounded slider: 5.36 sets 54 but goes on to 5.26. From -180, a step left wraps to 179.9.
    for (const auto& [typed, angle, sliderValue, stepLeft, shownAfterTwoSteps] : cases) {
        SCOPED_TRACE(typed);
        reports.clear();
        type("AngleValueTxt", typed);
        toolbar->commitPendingChanges();
        // Only the first entry is compared, since the commit also adds "done".
        EXPECT_EQ(reports.front(), "typed " + QString::number(angle).toStdString());
        EXPECT_EQ(slider.value(), sliderValue);

        slidAngles.clear();
        dragHandle(slider, -1, 2);
        // Has to end the test on failure, because the next lines index the list.
        ASSERT_EQ(slidAngles.size(), 2U);
        EXPECT_NEAR(slidAngles[0], stepLeft, 1e-9);
        EXPECT_EQ(textOf("AngleValueTxt"), shownAfterTwoSteps);
        // Ends the slide here, so that its pending commit cannot fall into the next row.
        toolbar->commitPendingChanges();
    }
}

// A photographer straightens by tenths of a degree, however wide the toolbar is.
TEST_F(Toolbar, APixelOfTheSliderTurnsByATenthAtMost)
{
    for (const int width : {toolbar->minimumSizeHint().width(), 760, 1400}) {
        // The toolbar may need more rows at a small width, so its height is fitted before the
        // slider is measured.
        fitToolbarTo(width);
        EXPECT_EQ(largestStepOfADrag(child<QSlider>(*toolbar, "AngleSlider")), 1) << width;
        // The drag ends at the slider's left end.
        EXPECT_EQ(textOf("AngleValueTxt"), "-10.0") << width;
    }
}

TEST_F(Toolbar, ASeriesOfAngleChangesIsCommittedOnce)
{
    // An angle set from the preview side is not reported, so the list starts with the slide to 5.
    toolbar->setRotateValue(3);
    slideTo(5);
    type("AngleValueTxt", "40");
    slideTo(6.5);
    // The preview's own angle must not cancel the end of a turn.
    toolbar->setRotateValue(6.5);
    ASSERT_TRUE(waitUntil([&] { return !toolbar->isAngleCommitPending(); }));
    // The typed 40 is missing because the slide to 6.5 replaced it before it was committed. Both
    // slides share one "done".
    EXPECT_THAT(reports, testing::ElementsAre("first", "next", "done"));

    type("AngleValueTxt", "40");
    // Unlike the end of a slide, a typed angle that is still pending is dropped when the preview
    // sets its own.
    toolbar->setRotateValue(7);
    EXPECT_FALSE(toolbar->isAngleCommitPending());

    // A movement that cancels a typed angle is not the first of a quiet time.
    reports.clear();
    type("AngleValueTxt", "40");
    slideTo(2);
    ASSERT_TRUE(waitUntil([&] { return !toolbar->isAngleCommitPending(); }));
    EXPECT_THAT(reports, testing::ElementsAre("next", "done"));
}

TEST_F(Toolbar, OnlyAValidRatioReachesTheSettings)
{
    const struct {
        const char* typed;
        const char* shown;
        std::int64_t stored;
    } cases[] = {{"16", "16", 16}, {"0", "16", 16}, {"x", "16", 16}, {"123456", "12345", 12345}};
    // Refused input leaves the value of the row before: "0" and "x" keep 16. The field holds five
    // digits, so "123456" stops at 12345.
    for (const auto& [typed, shown, stored] : cases) {
        type("cropRatioWValue", typed);
        EXPECT_EQ(textOf("cropRatioWValue"), shown);
        EXPECT_EQ(PreviewSettings::config().CropRatioWidth.get(), stored);
    }
    // The ratio is stored while typing, but its report waits until the field loses the focus.
    EXPECT_TRUE(toolbar->isChangedRatioValue() && reports.empty());

    // Overwriting the value in memory and loading again shows that the typed ratio was saved, not
    // just held.
    PreviewSettings::config().CropRatioWidth = 1;
    MainController::GetInstance()->m_preferenceController->LoadConfig();
    EXPECT_EQ(PreviewSettings::config().CropRatioWidth.get(), 12345);

    child(*toolbar, "cropRatioHValue").setFocus();
    EXPECT_FALSE(toolbar->isChangedRatioValue());
    EXPECT_THAT(reports, testing::ElementsAre("ratio"));
}

TEST_F(Toolbar, EachActionModeOffersItsControls)
{
    using enum ActionMode;
    const char* const controls[] = {"zoomInBtn",       "dotByDotBtn", "cropStylePopUp",
                                    "cropRatioWValue", "AngleSlider", "RotateArbitraryBtn"};
    const std::pair<ActionMode, std::string> cases[] = {
        {ZoomIn, "++    "},   {Crop, "-+++++"},       {CropResizing, "-----+"},      {CropFramed, "-+++++"},
        {Rotating, "-----+"}, {Straighten, "-+---+"}, {StraightenDrawing, "-----+"},
    };
    for (const auto& [mode, expected] : cases) {
        toolbar->setPreviewActionMode(mode);
        std::string states;
        for (const char* name : controls) {
            const QWidget& control = child(*toolbar, name);
            // One character stands for one control, in the order of the list: a space for hidden,
            // plus for enabled, minus for shown but disabled.
            states += !control.isVisible() ? ' ' : control.isEnabled() ? '+' : '-';
        }
        EXPECT_EQ(states, expected) << static_cast<int>(mode);
        // The ZoomIn row comes first and leaves the button checked. The later modes disable it but
        // must not uncheck it.
        EXPECT_TRUE(toolbar->zoomInBtn()->isChecked());
    }
}

TEST_F(Toolbar, TheCropGroupsShowOnlyDuringACropAndAsTold)
{
    const auto shown = [&] {
        std::string states;
        for (const char* name : {"cropStylePopUp", "cropRatioWValue", "AngleSlider"})
            states += child(*toolbar, name).isVisible() ? '+' : ' ';
        return states;
    };
    EXPECT_EQ(shown(), "+++");
    toolbar->setHiddenRotateControl(true);
    EXPECT_EQ(shown(), "++ ");
    toolbar->setHiddenCropStyleAndRatioValue(true);
    EXPECT_EQ(shown(), "   ");
    toolbar->setHiddenCropStyleAndRatioValue(false);
    toolbar->setCropStyle(PreviewSettings::kFreeCropStyle);
    // The free style takes no ratio, so that field goes while the popup stays. The slider is shown
    // again here without a call of setHiddenRotateControl(false).
    EXPECT_EQ(shown(), "+ +");

    // Outside a crop the flag cannot bring them back.
    toolbar->setPreviewActionMode(ActionMode::Hand);
    toolbar->setHiddenCropStyleAndRatioValue(false);
    toolbar->setHiddenRotateControl(false);
    EXPECT_EQ(shown(), "   ");
}

TEST_F(Toolbar, AClickOnlyAsks)
{
    click("cropBtn");
    EXPECT_THAT(reports, testing::ElementsAre("crop"));
    // A click on a checkable button would uncheck it by itself. The override changes no mode, so
    // the button has to go on showing the crop that is still in force.
    EXPECT_TRUE(toolbar->cropBtn()->isChecked());

    click("splitRightAndLeftBtn");
    // QAbstractButton::click does nothing on a disabled button, so the comparison buttons are
    // enabled first.
    toolbar->setSplitButtonEnable(true);
    click("beforeAfterDiffRightAndLeftBtn");
    EXPECT_EQ(pane->splitMode(), SplitMode::BeforeAfterSideBySide);
    EXPECT_EQ(toolbar->getSaveBeforeSplitMode(), SplitMode::TwoSideBySide);
}

TEST_F(Toolbar, NoControlIsClippedAtTheSmallestWidth)
{
    fitToolbarTo(toolbar->minimumSizeHint().width());
    for (const char* name : {"cropBtn", "cropRatioHValue", "AngleSlider", "AngleValueTxt", "AngleUnit"}) {
        const QWidget& control = child(*toolbar, name);
        // A parent that cuts off part of a control makes its visible region smaller than its
        // rectangle.
        EXPECT_EQ(control.visibleRegion().boundingRect(), control.rect()) << name;
    }
}

} // namespace
