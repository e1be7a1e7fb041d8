/*
 * Checks that file names survive URLs, tool tips and menu titles.
 */
#include "Platform/Gui/FileNames.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Platform;

TEST(FileNames, AFileUrlKeepsEveryByte)
{
    // A lone E9 is not UTF-8, and a literal "%41" must not come back as "A".
    for (const std::string path : {"/shoot/caf\xE9.jpg", "/shoot/caf\xC3\xA9 #1?.jpg", "/100%41/a:b.jpg"})
        EXPECT_EQ(pathOfUrl(QUrl::fromEncoded(fileUrl(path).toEncoded())), path);
    EXPECT_EQ(pathOfUrl(QUrl("https://example.com/a.jpg")), "");
}

TEST(FileNames, NamesAreShownLiterally)
{
    QTextDocument toolTip;
    toolTip.setHtml(plainToolTip("<b>a  & b"));
    EXPECT_EQ(toolTip.toPlainText(), "<b>a  & b");
    // A doubled ampersand shows as one instead of marking a shortcut.
    EXPECT_EQ(plainMenuTitle("R&D\t2"), "R&&D 2");
    EXPECT_EQ(toQString("caf\xE9.jpg"), QStringLiteral("caf\uFFFD.jpg"));
}
