/*
 * Checks the helpers that shorten paths for display, clean file names, keep windows on the screen
 * and prepare file dialogs. The path, name and geometry tests compare results with fixed
 * expectations. The dialog tests prepare a QFileDialog before showing it over a temporary folder,
 * wait for its listing, work its widgets and then look at the disk, since a refused action shows
 * itself there. They find the dialog's parts by object name, so they depend on Qt's own dialog
 * being used.
 */
#include "Common/UIUtility.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Platform/Folders.h"
#include "support/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The dialog lists its folder on a thread of its own. Invalid when nothing came.
QModelIndex firstRow(const QTreeView& list)
{
    QModelIndex row;
    const bool isListed = Testing::waitUntil([&] {
        // The index is asked for afresh on each try, because it is invalid while the folder has no
        // rows and rows arrive later.
        row = list.model()->index(0, 0, list.rootIndex());
        return row.isValid();
    });
    return isListed ? row : QModelIndex();
}

} // namespace

// The mount folders carry the account's name, which an environment without $USER (or with a stale one) lacks.
TEST(UIUtility, DisplayPathsDropTheMountFoldersOfTheAccount)
{
    const std::string user = Platform::userName();
    ASSERT_FALSE(user.empty());
    // The environment belongs to the whole process, so the value is kept for the end of the test.
    const QByteArray saved = qgetenv("USER");
    for (const char* environment : {"", "someone-else"}) {
        qputenv("USER", environment);
        // A mount folder is dropped only before this account's name. With USER set to
        // someone-else, /media/someone-else/Card must still show in full, which proves that the
        // variable is not what decides.
        const std::pair<std::string, const char*> cases[] = {
            {"/home/" + user + "/Pictures/", "home > ? > Pictures"},
            {"/media/" + user + "/Card/DCIM", "Card > DCIM"},
            {"/run/media/" + user + "/Card", "Card"},
            {"/media/someone-else/Card", "media > someone-else > Card"},
            {"/mnt", "mnt"},
            {"/", "/"},
            {"", ""},
            {"gone/away", "gone/away"},
        };
        for (const auto& [path, shown] : cases) {
            // The question mark holds the place of the account's name, which is known only at run
            // time.
            const QString expected = QString::fromUtf8(shown).replace("?", QString::fromStdString(user));
            EXPECT_EQ(UIUtility::createDisplayPathString(path), expected)
                << path << " with USER=" << environment;
        }
    }
    qputenv("USER", saved);
}

TEST(UIUtility, ForbiddenCharactersAreAlwaysReplacedLiterally)
{
    EXPECT_EQ(UIUtility::replaceInhibitCharacterForFileName("a/b", "#"), "a#b");
    // In a regular expression's replacement text $0 could stand for the match; here it must come
    // out as typed.
    EXPECT_EQ(UIUtility::replaceInhibitCharacterForFileName("/", "$0"), "$0");
    // Ten forbidden characters give ten underscores. The yen sign takes two bytes in UTF-8 but
    // gives one underscore, and the accented letter, also two bytes, is kept.
    EXPECT_EQ(UIUtility::replaceInhibitCharacterForFileName("\\¥/:*?\"<>|é", "_"), "__________é");
}

TEST(UIUtility, ACentredWindowStaysOnItsScreen)
{
    const QRect screen(1000, 50, 800, 600);
    // The spare room is halved on both axes: 1100 + (400 - 200) / 2 = 1200 and 150 + (300 - 100) /
    // 2 = 250.
    EXPECT_EQ(UIUtility::centeredOrigin({1100, 150, 400, 300}, {200, 100}, screen), QPoint(1200, 250));
    // Centring would give (1800, 700). The screen ends at 1800 and 650, so the window is pulled
    // back to 1800 - 200 = 1600 and 650 - 100 = 550.
    EXPECT_EQ(UIUtility::centeredOrigin({1700, 600, 400, 300}, {200, 100}, screen), QPoint(1600, 550));
    // A window larger than the screen lines up with its right edge, 1800 - 900 = 900, but
    // vertically with its top, 50.
    EXPECT_EQ(UIUtility::centeredOrigin(screen, {900, 700}, screen), QPoint(900, 50));
}

TEST(UIUtility, AFrameIsMovedIntoTheVisibleAreaAndShrunkOnlyWhereLarger)
{
    const QRect visible(0, 30, 1920, 1050);
    EXPECT_EQ(UIUtility::clampedInto({100, 100, 1100, 700}, visible), QRect(100, 100, 1100, 700));
    // The size fits, so only the origin moves: 1920 - 1100 = 820 and 30 + 1050 - 700 = 380.
    EXPECT_EQ(UIUtility::clampedInto({1500, 900, 1100, 700}, visible), QRect(820, 380, 1100, 700));
    // Only the width exceeds the area, so it shrinks to 1920 while the height stays 700 and the
    // top moves down to 30.
    EXPECT_EQ(UIUtility::clampedInto({-50, 0, 2500, 700}, visible), QRect(0, 30, 1920, 700));
}

TEST(UIUtility, AnOverhangingWindowIsMovedBack)
{
    QWidget window;
    window.resize(100, 50);
    const QRect screen = window.screen()->availableGeometry();
    // QRect's bottomRight is the last pixel inside, so a window of 100 by 50 fits with its origin
    // 99 and 49 before it. On a screen whose last pixel is (799, 599) that is (700, 550).
    const QPoint lastFit = screen.bottomRight() - QPoint(99, 49);
    for (const auto& [from, to] : {std::pair{QPoint(20, 30), QPoint(20, 30)},
                                   {QPoint(-20, -30), screen.topLeft()},
                                   {screen.bottomRight(), lastFit}}) {
        window.move(from);
        EXPECT_EQ(UIUtility::checkOverhangScreen(&window, window.screen()), to);
    }
}

TEST(UIUtility, FileDialogColumnsShowWholeDates)
{
    const QTemporaryDir folder;
    QFile picture(folder.filePath("IMG_0001.JPG"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("picture");
    picture.close();

    QFileDialog panel(nullptr, "Save", folder.path());
    UIUtility::prepareFileDialog(&panel);
    panel.resize(600, 400);
    panel.show();
    auto* list = panel.findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    const QModelIndex row = firstRow(*list);
    ASSERT_TRUE(row.isValid());
    // Lets work still queued after the listing, such as the fitting of columns, finish before the
    // widths are read.
    QCoreApplication::processEvents();

    // The name column, 0, is left out; the check is for the columns after it.
    for (int column = 1; column < list->header()->count(); ++column) {
        const QString shown = row.siblingAtColumn(column).data().toString();
        EXPECT_GE(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(shown))
            << column << " " << shown.toStdString();
    }
    // A null dialog must be accepted without effect.
    UIUtility::prepareFileDialog(nullptr);
}

// A chooser's Delete key, and its menu's Delete and Rename, would act on the disk at once.
TEST(UIUtility, NoFileDialogDeletesOrRenames)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Shoot/Day 1"));
    const std::pair<QFileDialog::FileMode, QFileDialog::AcceptMode> kinds[] = {
        {QFileDialog::Directory, QFileDialog::AcceptOpen},
        {QFileDialog::AnyFile, QFileDialog::AcceptSave},
    };
    for (const auto& [fileMode, acceptMode] : kinds) {
        QFileDialog panel(nullptr, "Choose", folder.path());
        panel.setFileMode(fileMode);
        panel.setAcceptMode(acceptMode);
        UIUtility::prepareFileDialog(&panel);
        panel.show();
        auto* list = panel.findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        const QModelIndex row = firstRow(*list);
        ASSERT_TRUE(row.isValid());
        list->setFocus();
        // Delete and Rename act on the current row, here the folder Shoot.
        list->setCurrentIndex(row);

        // A confirmation that appears is answered Yes, so the folder cannot survive merely because
        // a question went unanswered.
        const Testing::WhenShown<QMessageBox> consent(
            [](QMessageBox& question) { question.button(QMessageBox::Yes)->click(); }, 2);
        QTest::keyClick(list, Qt::Key_Delete);
        // The actions are triggered directly under Qt's names for them, so no menu has to open.
        // They must still be children of the dialog for this.
        panel.findChild<QAction*>("qt_delete_action")->trigger();
        panel.findChild<QAction*>("qt_rename_action")->trigger();
        // A rename opens a line edit inside the list. If one appears it is filled in and accepted,
        // so that a rename still possible would show on the disk.
        if (auto* editor = list->findChild<QLineEdit*>()) {
            editor->setText("Renamed");
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(QDir(folder.filePath("Shoot/Day 1")).exists()) << fileMode;
        EXPECT_FALSE(QDir(folder.filePath("Renamed")).exists()) << fileMode;
    }
}

// Where the user saves, a folder can still be made: under the name given, never over one that is there.
TEST(UIUtility, AFileDialogMakesANewFolderUnderTheNameGiven)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Shoot"));
    QFileDialog panel(nullptr, "Choose", folder.path());
    panel.setFileMode(QFileDialog::Directory);
    UIUtility::prepareFileDialog(&panel);
    panel.show();
    // Qt's own button gives way to one that asks for a name first.
    EXPECT_FALSE(Testing::child(panel, "newFolderButton").isVisible());
    auto& button = Testing::child<QToolButton>(panel, "makeFolderButton");

    int refusals = 0;
    const Testing::WhenShown<QLNAlertWindowController> refusal(
        [&](QLNAlertWindowController& alert) {
            ++refusals;
            alert.btnOKConfirm()->click();
        },
        3);
    // The first name exists already, the second would reach into another folder and the third is
    // the parent; these make the three refusals. Only the last is a plain new name.
    for (const char* name : {"Shoot", "Shoot/Day 1", "..", "Day 2"}) {
        // Registered before the click, since the question has to be answered by the time click()
        // returns and the count is read.
        const Testing::WhenShown<QInputDialog> answer([&](QInputDialog& question) {
            question.setTextValue(name);
            question.accept();
        });
        button.click();
        EXPECT_EQ(answer.count(), 1) << name;
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"Day 2", "Shoot"}));
    // Shows that the refused Shoot/Day 1 was not made inside the existing folder.
    EXPECT_TRUE(QDir(folder.filePath("Shoot")).isEmpty());
    // After making the folder the dialog moves into it, so the user can choose or save there at
    // once.
    EXPECT_EQ(panel.directory().absolutePath(), QDir(folder.filePath("Day 2")).absolutePath());
}
