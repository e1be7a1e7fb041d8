/*
 * Checks the string tables and the placeholder formatter against written-out results, and walks
 * the table files on disk to compare them with the lookup.
 */
#include "Platform/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace Platform;

TEST(Strings, AMissingKeyYieldsTheKey)
{
    EXPECT_EQ(localizedString("APPLICATION_NAME"), "Quillon");
    EXPECT_EQ(localizedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST(Strings, EveryLineOfEveryTableIsReadAndNoKeyIsDefinedTwice)
{
    // One set serves all the tables, so a key repeated in another file fails too.
    std::set<std::string> keys;
    for (const auto& table : std::filesystem::directory_iterator(QUILLON_STRINGS_FOLDER)) {
        std::ifstream file(table.path());
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.starts_with("//"))
                continue;
            // An entry starts with a quote. For "OK" the next quote is at index 3, so the key is
            // the 2 characters from index 1.
            const std::string key = line.substr(1, line.find('"', 1) - 1);
            EXPECT_TRUE(hasLocalizedString(key) && line.ends_with("\";")) << table.path() << ": " << line;
            EXPECT_TRUE(keys.insert(key).second) << table.path() << " repeats " << key;
        }
    }
}

TEST(Strings, FormattingIsSafeWhateverThePatternAndTheArguments)
{
    EXPECT_EQ(formatString("%@: %d of %ld, %s", {"a.KDW", 3, -12L, "done"}), "a.KDW: 3 of -12, done");
    EXPECT_EQ(formatString("%02d:%3d %d%%", {7, 5, 100}), "07:  5 100%");
    // Inserted text is not scanned for placeholders again, and a spare argument is dropped.
    EXPECT_EQ(formatString("%@ and %@", {"%@ %1 %n", "b", "spare"}), "%@ %1 %n and b");
    // With no argument left, %s becomes empty text, while unknown or cut-off placeholders stay as
    // written.
    EXPECT_EQ(formatString("[%s] %n %l 5%", {}), "[] %n %l 5%");
}
