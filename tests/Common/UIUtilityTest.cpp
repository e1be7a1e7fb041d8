#include "Common/UIUtility.h"
#include "Platform/Folders.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

// The mount folders carry the account's name, which an environment without $USER (or with a stale one) lacks.
TEST(UIUtility, DisplayPathsDropTheMountFoldersOfTheAccount)
{
    const std::string user = Platform::userName();
    ASSERT_FALSE(user.empty());
    const QByteArray saved = qgetenv("USER");
    for (const char* environment : {"", "someone-else"}) {
        qputenv("USER", environment);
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
    EXPECT_EQ(UIUtility::replaceInhibitCharacterForFileName("/", "$0"), "$0");
    EXPECT_EQ(UIUtility::replaceInhibitCharacterForFileName("\\¥/:*?\"<>|é", "_"), "__________é");
}

TEST(UIUtility, ACentredWindowStaysOnItsScreen)
{
    const QRect screen(1000, 50, 800, 600);
    EXPECT_EQ(UIUtility::centeredOrigin({1100, 150, 400, 300}, {200, 100}, screen), QPoint(1200, 250));
    EXPECT_EQ(UIUtility::centeredOrigin({1700, 600, 400, 300}, {200, 100}, screen), QPoint(1600, 550));
    EXPECT_EQ(UIUtility::centeredOrigin(screen, {900, 700}, screen), QPoint(900, 50));
}

TEST(UIUtility, AnOverhangingWindowIsMovedBack)
{
    QWidget window;
    window.resize(100, 50);
    const QRect screen = window.screen()->availableGeometry();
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
    panel.setOption(QFileDialog::DontUseNativeDialog);
    UIUtility::fitFileDialogColumns(&panel);
    panel.resize(600, 400);
    panel.show();
    auto* list = panel.findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    // The panel lists the folder on a thread of its own.
    QModelIndex row;
    ASSERT_TRUE(Testing::waitUntil([&] {
        row = list->model()->index(0, 0, list->rootIndex());
        return row.isValid();
    }));
    QCoreApplication::processEvents();

    for (int column = 1; column < list->header()->count(); ++column) {
        const QString shown = row.siblingAtColumn(column).data().toString();
        EXPECT_GE(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(shown))
            << column << " " << shown.toStdString();
    }
    UIUtility::fitFileDialogColumns(nullptr);
}
