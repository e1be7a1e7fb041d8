/*
 * Walks the built-in drawings, then checks how icon and picture tint and scale one of them.
 */
#include "Platform/Gui/Pictures.h"

#include "Platform/Gui/Theme.h"

#include <QDirIterator>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace Platform;

TEST(Pictures, EveryDrawingIsValidAndHasANameOfItsOwn)
{
    // One set serves both folders, so a name may not occur twice even across them.
    QSet<QString> names;
    for (const char* folder : {":/icons", ":/cursors"}) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            EXPECT_TRUE(QSvgRenderer(file.filePath()).isValid()) << qPrintable(file.filePath());
            EXPECT_FALSE(names.contains(file.fileName())) << qPrintable(file.filePath());
            names.insert(file.fileName());
        }
    }
    // Without this, a walk that found no files would pass.
    EXPECT_TRUE(names.contains("triangle.svg"));
}

TEST(Pictures, StatesAreTintsOfOneDrawing)
{
    const auto centre = [](QIcon::Mode mode, QIcon::State state) {
        // The centre of the 24-pixel picture lies inside the triangle, so its colour is the tint.
        return icon("triangle").pixmap(24, mode, state).toImage().pixelColor(12, 12);
    };
    EXPECT_EQ(centre(QIcon::Normal, QIcon::Off), Colors::kText);
    EXPECT_EQ(centre(QIcon::Normal, QIcon::On), Colors::kAccent);
    // Disabled has to fade the drawing even when it is on.
    EXPECT_LT(centre(QIcon::Disabled, QIcon::On).alpha(), 128);
    // 16 points at a ratio of 2.0 make 32 pixels.
    EXPECT_EQ(picture("triangle", {16, 16}, 2.0).size(), QSize(32, 32));
    EXPECT_TRUE(icon("no such drawing").isNull());
    EXPECT_TRUE(picture("no such drawing", {16, 16}).isNull());
}
