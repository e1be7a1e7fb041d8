/*
 * Checks that a PropertyList keeps its values through files, XML and copies, and that damaged
 * input yields no list at all. Optional results are empty for a key that is absent or of an
 * unsuitable kind.
 */
#include "Platform/PropertyList.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

using Platform::PropertyList;

TEST(PropertyList, ValuesSurviveAFile)
{
    // The hard cases are bytes that are not UTF-8 (a lone E9 and C0 AF), a control character that
    // XML does not allow, and a carriage return, which XML parsers turn into a newline.
    const std::vector<std::string> texts = {"",          " blanks ", "<a> & \"b\"", "/Bilder/Größe/写真",
                                            "/caf\xE9/", "\xC0\xAF", "line\r\n\x01"};
    PropertyList inner;
    for (std::size_t index = 0; index < texts.size(); ++index)
        inner.setString(std::to_string(index), texts[index]);
    PropertyList list;
    list.setInteger("negative", -1440);
    list.setInteger("large", INT64_MAX);
    list.setBoolean("flag", true);
    list.setDictionary("inner", inner);

    const std::string path = Testing::makeFolder() + "/a.plist";
    // The result is an error code, so false means that the write succeeded.
    ASSERT_FALSE(list.write(path));
    const auto read = PropertyList::read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->integer("negative"), -1440);
    EXPECT_EQ(read->integer("large"), INT64_MAX);
    EXPECT_EQ(read->boolean("flag"), true);
    for (std::size_t index = 0; index < texts.size(); ++index)
        EXPECT_EQ(read->dictionary("inner")->string(std::to_string(index)), texts[index]);
    // Valid UTF-8 stays readable in the file, while a stray byte must not be written raw, as the
    // file would then be no valid XML.
    EXPECT_THAT(Testing::readFile(path), testing::HasSubstr("<string>/Bilder/Größe/写真</string>"));
    EXPECT_THAT(Testing::readFile(path), testing::Not(testing::HasSubstr("caf\xE9")));
}

TEST(PropertyList, KeepsUnknownKeysAndReadsHandWrittenNumbers)
{
    auto list = PropertyList::fromXml("<plist><dict><key>future</key><array><integer>77</integer></array>"
                                      "<key>text</key><string>12</string><key>real</key><real>3.5</real>"
                                      "<key>word</key><string>many</string></dict></plist>");
    ASSERT_TRUE(list);
    // A string of digits counts as a number and 3.5 is cut to 3, but "many" gives nothing.
    EXPECT_EQ(list->integer("text"), 12);
    EXPECT_EQ(list->integer("real"), 3);
    EXPECT_FALSE(list->integer("word"));
    EXPECT_FALSE(list->string("future"));
    EXPECT_FALSE(list->dictionary("absent"));

    list->setInteger("text", 1);
    list->remove("word");
    // The replaced "text" keeps its place, and the array that has no accessor here is still
    // written out.
    EXPECT_THAT(list->keys(), testing::ElementsAre("future", "text", "real"));
    EXPECT_THAT(list->toXml(), testing::HasSubstr("<integer>77</integer>"));
}

// Above a few hundred keys libplist keeps an index, which a copy must get right too.
TEST(PropertyList, ACopyOfALargeDictionaryStandsAlone)
{
    auto original = std::make_unique<PropertyList>();
    for (int index = 0; index < 600; ++index)
        original->setInteger(std::to_string(index), index);
    // Passes through the copy constructor and through XML. The original is then destroyed, so that
    // anything still shared with it would show.
    PropertyList copy = *PropertyList::fromXml(PropertyList(*original).toXml());
    original.reset();

    // Replaces an existing key, which is why the loop starts at 1 and the count stays 600.
    copy.setInteger("0", -1);
    for (int index = 1; index < 600; ++index)
        ASSERT_EQ(copy.integer(std::to_string(index)), index);
    EXPECT_EQ(copy.keys().size(), 600u);
}

TEST(PropertyList, ADamagedFileIsNoDictionary)
{
    PropertyList list;
    list.setString("FolderPath", "/a");
    list.setInteger("Number", 1);
    const std::string whole = list.toXml();
    // Parsing 100000 open arrays must fail in an orderly way and not use up the stack.
    std::string deep = "<plist><dict><key>a</key>";
    for (int level = 0; level < 100000; ++level)
        deep += "<array>";

    // Every cut before the closing tag of the dictionary must be refused, from the empty text
    // onwards.
    for (std::size_t length = 0; length < whole.find("</dict>"); ++length)
        EXPECT_FALSE(PropertyList::fromXml(whole.substr(0, length))) << length;
    EXPECT_FALSE(PropertyList::fromXml("<plist><array/></plist>"));
    EXPECT_FALSE(PropertyList::fromXml(deep));
    EXPECT_FALSE(PropertyList::read(Testing::home() + "/missing.plist"));
}
