// The history rules, the file format and the reading of odd files.
#include "calculator/history.h"

#include "tests/support/testfiles.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TAddCase {
    const char* Name;
    THistory Before;
    std::string Text;
    std::size_t Capacity;
    THistory After;
    friend void PrintTo(const TAddCase& row, std::ostream* out) { *out << row.Name; }
};

class AddToHistoryTest : public testing::TestWithParam<TAddCase> { };

TEST_P(AddToHistoryTest, Adds)
{
    THistory history = GetParam().Before;
    AddToHistory(history, GetParam().Text, GetParam().Capacity);
    EXPECT_EQ(history, GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Rules, AddToHistoryTest,
    testing::Values(TAddCase { "SameAsNewestSkipped", { "1+1" }, "1+1", 32, { "1+1" } },
        TAddCase { "SameAsOlderAdded", { "1+1", "2+2" }, "1+1", 32, { "1+1", "2+2", "1+1" } },
        TAddCase { "BlanksMakeADifferentEntry", { "1+1" }, "1 + 1", 32, { "1+1", "1 + 1" } },
        TAddCase { "CaseMakesADifferentEntry", { "sin(1)" }, "Sin(1)", 32, { "sin(1)", "Sin(1)" } },
        TAddCase { "FullListDropsOldest", { "a", "b" }, "c", 2, { "b", "c" } },
        TAddCase { "EmptyTextOnEmptyListSkipped", {}, "", 32, {} },
        TAddCase { "EmptyTextAfterEmptySkipped", { "a", "" }, "", 32, { "a", "" } },
        TAddCase { "EmptyTextAfterEntryAdded", { "a" }, "", 32, { "a", "" } },
        // A lowered capacity removes one entry per addition, so the length stays.
        TAddCase { "LoweredCapacityDropsOnlyOne", { "a", "b", "c", "d" }, "e", 2, { "b", "c", "d", "e" } },
        TAddCase { "ZeroCapacityKeepsNothing", {}, "a", 0, {} }),
    RowName);

struct TParseCase {
    const char* Name;
    std::string Bytes;
    std::size_t Capacity;
    THistory Entries;
    friend void PrintTo(const TParseCase& row, std::ostream* out) { *out << row.Name; }
};

class ParseHistoryTest : public testing::TestWithParam<TParseCase> { };

TEST_P(ParseHistoryTest, Parses)
{
    EXPECT_EQ(ParseHistory(GetParam().Bytes, GetParam().Capacity), GetParam().Entries);
}

INSTANTIATE_TEST_SUITE_P(Files, ParseHistoryTest,
    testing::Values(TParseCase { "RepeatedLinesSkipped", "a\r\na\r\nb\r\nb\r\na\r\n", 32, { "a", "b", "a" } },
        TParseCase { "EmptyFile", "", 32, {} },
        TParseCase { "LeadingEmptyLineSkipped", "\r\na\r\n", 32, { "a" } },
        TParseCase { "EmptyLineAfterEntryKept", "a\r\n\r\nb\r\n", 32, { "a", "", "b" } },
        TParseCase { "NoFinalLineEnd", "a\r\nb", 32, { "a", "b" } },
        TParseCase { "BareLineFeeds", "a\nb\n", 32, { "a", "b" } },
        TParseCase { "LoneCarriageReturn", "a\rb\r\n", 32, { "a", "b" } },
        TParseCase { "CapacityKeepsNewest", "1\r\n2\r\n3\r\n4\r\n", 2, { "3", "4" } },
        TParseCase { "Utf8LineKept",
            "\xE2\x82\xAC"
            "5\r\n",
            32,
            { "\xE2\x82\xAC"
              "5" } },
        // 0x80 is the euro sign and 0xE9 e-acute in Windows-1252.
        TParseCase { "AnsiLineConverted",
            "\x80"
            "5+\xE9\r\n",
            32,
            { "\xE2\x82\xAC"
              "5+\xC3\xA9" } },
        TParseCase { "UnassignedAnsiByteKept", "\x81\r\n", 32, { "\xC2\x81" } },
        TParseCase { "OverlongUtf8ReadAsAnsi", "\xC0\xAF\r\n", 32, { "\xC3\x80\xC2\xAF" } },
        TParseCase { "NulBytesKept", std::string("a\0b\r\n", 5), 32, { std::string("a\0b", 3) } }),
    RowName);

TEST(ParseHistory, HundredLinesCappedAt32KeepTheLast32InOrder)
{
    std::string bytes;
    for (int i = 1; i <= 100; ++i)
        bytes += std::to_string(i) + "\r\n";
    const THistory history = ParseHistory(bytes, 32);
    ASSERT_EQ(history.size(), 32u);
    EXPECT_EQ(history.front(), "69");
    EXPECT_EQ(history.back(), "100");
}

TEST(ParseHistory, BinaryGarbageAndHugeLinesLoad)
{
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 167 + 13) % 256);
    garbage += std::string(1 << 20, 'x');
    const THistory history = ParseHistory(garbage, 99);
    EXPECT_FALSE(history.empty());
    EXPECT_TRUE(history.back().ends_with(std::string(1 << 20, 'x')));
}

TEST(FormatHistory, EveryEntryEndsWithCrLf)
{
    EXPECT_EQ(FormatHistory({}), "");
    EXPECT_EQ(FormatHistory({ "a", "", "1+1" }), "a\r\n\r\n1+1\r\n");
    EXPECT_EQ(FormatHistory({ "1\n2" }), "1 2\r\n");
}

TEST(HistoryFile, SavedFileLoadsBackUnchanged)
{
    TTempDir dir;
    const THistory entries = { "1+1", "", "\xC3\xA9", "max(1,2)" };
    ASSERT_TRUE(SaveHistory(entries, dir / "vexa_calc.hst"));
    EXPECT_EQ(ReadBytes(dir / "vexa_calc.hst"), "1+1\r\n\r\n\xC3\xA9\r\nmax(1,2)\r\n");
    THistory loaded = { "old" };
    ASSERT_TRUE(LoadHistory(loaded, dir / "vexa_calc.hst", 32));
    EXPECT_EQ(loaded, entries);
}

TEST(HistoryFile, SaveMakesAMissingDirectory)
{
    TTempDir dir;
    ASSERT_TRUE(SaveHistory({ "a" }, dir / "config/vexa_calc/vexa_calc.hst"));
    EXPECT_EQ(ReadBytes(dir / "config/vexa_calc/vexa_calc.hst"), "a\r\n");
}

TEST(HistoryFile, UnreadableFileKeepsTheList)
{
    TTempDir dir;
    THistory history = { "kept" };
    EXPECT_FALSE(LoadHistory(history, dir / "missing.hst", 32));
    fs::create_directory(dir / "dir.hst");
    EXPECT_FALSE(LoadHistory(history, dir / "dir.hst", 32));
    // A FIFO must be refused without blocking the start.
    ASSERT_EQ(::mkfifo((dir / "fifo.hst").c_str(), 0600), 0);
    EXPECT_FALSE(LoadHistory(history, dir / "fifo.hst", 32));
    EXPECT_EQ(history, THistory { "kept" });
}

TEST(HistoryFile, FailedSaveKeepsThePreviousFile)
{
    TTempDir dir;
    WriteBytes(dir / "plain", "x");
    // The parent path is a regular file: no temporary file can be made, as root too.
    EXPECT_FALSE(SaveHistory({ "a" }, dir / "plain" + "/vexa_calc.hst"));
    fs::create_directory(dir / "dir.hst");
    EXPECT_FALSE(SaveHistory({ "a" }, dir / "dir.hst"));
    EXPECT_TRUE(fs::is_directory(dir / "dir.hst"));
    EXPECT_EQ(ReadBytes(dir / "plain"), "x");
}

} // namespace
