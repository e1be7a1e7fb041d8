/*
 * Opens the preference window from the menu, works its fields as a user would, and compares the
 * configuration and the saved file afterwards. The tests cover what saves and what discards, how
 * intervals are cleaned and limited, and that saved values survive a reload.
 */
#include "Controller/Windows/PreferenceWindowController.h"
#include "ShellFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>

using namespace Testing;

namespace {

class Preferences : public ShellFixture {
protected:
    void SetUp() override { launch(); }

    // Runs the callback on the window while it is shown, so the callback has to close it.
    // MENU_REFRESH must be enabled again afterwards, which shows that the window has given the
    // menus back.
    void edit(const std::function<void(QWidget&)>& user)
    {
        const WhenShown<PreferenceWindowController> shown(user);
        item("MENU_PREFERENCES").trigger();
        EXPECT_EQ(shown.count(), 1);
        EXPECT_TRUE(item("MENU_REFRESH").isEnabled());
    }
};

} // namespace

TEST_F(Preferences, OKSavesAndClosingWritesNothing)
{
    edit([&](QWidget& shown) {
        EXPECT_FALSE(item("MENU_REFRESH").isEnabled());
        EXPECT_EQ(child<QTabWidget>(shown, "tab").count(), 2);
        child<QAbstractButton>(shown, "radioBtnRGBLevelValueDisplay").click();
        child<QPushButton>(shown, "btnOK").click();
    });
    const std::string saved = readFile(configPath());

    edit([](QWidget& shown) {
        EXPECT_TRUE(child<QAbstractButton>(shown, "radioBtnRGBLevelValueDisplay").isChecked());
        child<QAbstractButton>(shown, "radioBtnQualityEmphasis").click();
        shown.close();
    });
    EXPECT_EQ(config().HistogramViewMode, 1);
    EXPECT_EQ(config().DevelopmentMode, 0);
    // Comparing the whole file also catches a write that changes some other setting.
    EXPECT_EQ(readFile(configPath()), saved);
}

TEST_F(Preferences, IntervalsKeepOnlyDigitsAndStayInRange)
{
    // With this setting on, the window has a third tab, which holds the interval fields; the other
    // test sees two.
    config().MonitoringIntervalShowStatus = 1;
    core().m_preferenceController->SaveConfig();

    edit([](QWidget& shown) {
        EXPECT_EQ(child<QTabWidget>(shown, "tab").count(), 3);
        auto& connection = child<QLineEdit>(shown, "txtCameraConnectionMonitoring");
        connection.selectAll();
        // The x is dropped, which leaves 40000, and saving limits that to 30'000. The thirty nines
        // below exceed any 64-bit integer and still have to end at the upper limit of 3'600'000.
        connection.insert("4x0000");
        EXPECT_EQ(connection.text(), "40000");
        child<QLineEdit>(shown, "txtCameraConnectedMonitoring").clear();
        child<QLineEdit>(shown, "txtFolderMonitoring").setText(QString(30, '9'));
        QTest::keyClick(&connection, Qt::Key_Return);
    });
    EXPECT_EQ(config().CameraConnectionMonitoringInterval, 30'000);
    EXPECT_EQ(config().FolderMonitoringInterval, 3'600'000);

    // What the window saves is what the next start runs with, the shortest intervals included.
    edit([](QWidget& shown) {
        child<QLineEdit>(shown, "txtCameraConnectionMonitoring").setText("50");
        child<QLineEdit>(shown, "txtFolderMonitoring").setText("250");
        child<QPushButton>(shown, "btnOK").click();
    });
    const auto intervals = [] {
        return std::array{config().CameraConnectionMonitoringInterval.get(),
                          config().CameraConnectedMonitoringInterval.get(),
                          config().FolderMonitoringInterval.get()};
    };
    const std::array kept = intervals();
    // Reads the file back over the values in memory, so a limit applied only on loading would show
    // up as a difference.
    core().m_preferenceController->LoadConfig();
    EXPECT_EQ(intervals(), kept);
    // 50 is raised to 1000 and 250 to 3000.
    EXPECT_THAT(kept, testing::ElementsAre(1000, 3000, 3000));

    // A field keeps the release of every key, and Escape answers on its release.
    const std::string saved = readFile(configPath());
    edit([](QWidget& shown) {
        auto& folder = child<QLineEdit>(shown, "txtFolderMonitoring");
        folder.setFocus();
        folder.setText("1000");
        QTest::keyClick(&folder, Qt::Key_Escape);
        // Closes the window by hand after a failure, so that the test can go on.
        if (shown.isVisible()) {
            ADD_FAILURE() << "Escape in a field left the window open";
            shown.close();
        }
    });
    EXPECT_EQ(readFile(configPath()), saved);
}
