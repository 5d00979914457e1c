// SPDX-License-Identifier: MIT
// Tests of the INI profile: number rules, case-blind lookup, in-place writes, CR LF output, bounded loading.
#include "platform/core/inifile.h"
#include "tests/support/testfiles.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

// Exercises the INI profile from its number parser up to loading from disk. Three tables feed one
// parameterised test each: text to number, file text to looked-up value, and file text before and
// after a write. The row types print just their names, so a failure stays readable even when the
// text holds control bytes. Plain tests then cover refused writes and integer defaults, and a
// fixture with a temporary directory checks which load state and which entries come from missing,
// unreadable, oversized and very long input.
struct TNumberCase {
    const char* Name;
    const char* Text;
    // Empty when the text is no number or does not fit, which keeps a failure apart from a parsed
    // 0 or -1.
    std::optional<std::int32_t> Expected;
    friend void PrintTo(const TNumberCase& row, std::ostream* out) { *out << row.Name; }
};

class ParseIntegerTest : public ::testing::TestWithParam<TNumberCase> { };

TEST_P(ParseIntegerTest, ReadsTheNumberOrNothing)
{
    EXPECT_EQ(ParseInteger(GetParam().Text), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// Blanks are accepted before a number but not after it. The sign may stand before "$" but not
// before "0x": "-$10" gives -16 while "-0x10" gives nothing. The row with 21 digits ending in 16
// shows that overflow has to be judged by value, not by the count of digits.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseIntegerTest,
    ::testing::Values(TNumberCase { "Decimal", "300", 300 }, TNumberCase { "NegativeDecimal", "-1", -1 },
        TNumberCase { "PlusSign", "+5", 5 }, TNumberCase { "LeadingBlanks", " \t7", 7 },
        TNumberCase { "LeadingZerosDoNotOverflow", "000000000000000000016", 16 },
        TNumberCase { "HexWithZeroX", "0x10", 16 }, TNumberCase { "HexWithCapitalX", "0XfF", 255 },
        TNumberCase { "HexWithDollar", "$10", 16 }, TNumberCase { "NegativeDollarHex", "-$10", -16 },
        TNumberCase { "LargestDecimal", "2147483647", 2147483647 },
        TNumberCase { "SmallestDecimal", "-2147483648", INT32_MIN },
        TNumberCase { "DecimalJustTooLarge", "2147483648", std::nullopt },
        TNumberCase { "DecimalJustTooSmall", "-2147483649", std::nullopt },
        TNumberCase { "DecimalFarTooLarge", "99999999999999999999999", std::nullopt },
        // Hexadecimal is a bit pattern, so all 32 bits may be set.
        TNumberCase { "HexAllBitsIsMinusOne", "0xFFFFFFFF", -1 },
        TNumberCase { "DollarHexAllBitsIsMinusOne", "$FFFFFFFF", -1 },
        TNumberCase { "HexBeyond32Bits", "0x100000000", std::nullopt },
        TNumberCase { "Empty", "", std::nullopt }, TNumberCase { "OnlyBlanks", "   ", std::nullopt },
        TNumberCase { "Word", "yes", std::nullopt }, TNumberCase { "TrailingGarbage", "12a", std::nullopt },
        TNumberCase { "TrailingBlank", "12 ", std::nullopt }, TNumberCase { "SignAlone", "-", std::nullopt },
        TNumberCase { "DollarAlone", "$", std::nullopt },
        // "0x" is only a prefix when something follows it; alone it is a bad decimal.
        TNumberCase { "ZeroXAlone", "0x", std::nullopt },
        TNumberCase { "SignBeforeZeroX", "-0x10", std::nullopt },
        TNumberCase { "SignAfterZeroX", "0x-1", std::nullopt },
        TNumberCase { "BadHexDigit", "$1G", std::nullopt }, TNumberCase { "Fraction", "1.5", std::nullopt }),
    RowName);

struct TReadCase {
    const char* Name;
    // A std::string rather than a char pointer because one row starts with a zero byte, at which a
    // C string would end.
    std::string Text;
    const char* Section;
    const char* Key;
    // An empty string means the key is there with nothing after "="; nullopt means it was not
    // found.
    std::optional<std::string> Expected;
    friend void PrintTo(const TReadCase& row, std::ostream* out) { *out << row.Name; }
};

class IniReadTest : public ::testing::TestWithParam<TReadCase> { };

TEST_P(IniReadTest, FindsTheValue)
{
    const auto& row = GetParam();
    EXPECT_EQ(TIniFile(row.Text).ReadString(row.Section, row.Key), row.Expected);
}

// A line splits at its first "=", so "Key=a=b" reads as "a=b", and blanks around names and values
// are dropped. Of two entries with one key the first wins. A header that lacks its closing bracket
// still opens its section.
INSTANTIATE_TEST_SUITE_P(Lookup, IniReadTest,
    ::testing::Values(TReadCase { "LfLines", "[Environ]\nCustomBase=16\n", "Environ", "CustomBase", "16" },
        TReadCase { "CrLfLines", "[Environ]\r\nCustomBase=16\r\n", "Environ", "CustomBase", "16" },
        TReadCase { "NoFinalLineBreak", "[Environ]\r\nCustomBase=16", "Environ", "CustomBase", "16" },
        TReadCase { "KeyInOtherCase", "[Environ]\ncustomBASE=16\n", "Environ", "CustomBase", "16" },
        TReadCase { "SectionInOtherCase", "[ENVIRON]\nCustomBase=16\n", "environ", "CustomBase", "16" },
        TReadCase { "BlanksAroundNamesAndValue", "  [ Environ ]  \n\t CustomBase  =  16 \t\n", "Environ",
            "CustomBase", "16" },
        TReadCase { "EmptyValue", "[Environ]\nAutoSave=\n", "Environ", "AutoSave", "" },
        TReadCase { "EqualsInValue", "[Environ]\nKey=a=b\n", "Environ", "Key", "a=b" },
        TReadCase { "FirstOfTwoEntries", "[Environ]\nKey=1\nKey=2\n", "Environ", "Key", "1" },
        TReadCase { "ByteOrderMarkBeforeHeader", "\xEF\xBB\xBF[Environ]\nKey=1\n", "Environ", "Key", "1" },
        TReadCase { "HeaderWithoutBracket", "[Environ\nKey=1\n", "Environ", "Key", "1" },
        TReadCase { "CommentIsNoKey", "[Environ]\n;Key=1\n#Key=2\n", "Environ", "Key", std::nullopt },
        TReadCase { "KeyOfAnotherSection", "[Other]\nKey=1\n[Environ]\n", "Environ", "Key", std::nullopt },
        TReadCase { "KeyBeforeAnySection", "Key=1\n[Environ]\n", "Environ", "Key", std::nullopt },
        // Only the first header of a name counts, for reading and for writing alike.
        TReadCase { "SecondSectionOfTheSameName", "[Environ]\n[Other]\n[Environ]\nKey=1\n", "Environ", "Key",
            std::nullopt },
        TReadCase { "MissingSection", "[Other]\nKey=1\n", "Environ", "Key", std::nullopt },
        TReadCase { "LineWithoutEquals", "[Environ]\nKey\n", "Environ", "Key", std::nullopt },
        TReadCase {
            "BinaryGarbage", std::string("\0\xff[\x01=\r\r\n]\0", 11), "Environ", "Key", std::nullopt },
        TReadCase { "Empty", "", "Environ", "Key", std::nullopt }),
    RowName);

struct TWriteCase {
    const char* Name;
    const char* Before;
    const char* Key;
    const char* Value;
    // The whole text expected after the write, with CR LF on every line even where Before has bare
    // LF.
    const char* After;
    friend void PrintTo(const TWriteCase& row, std::ostream* out) { *out << row.Name; }
};

class IniWriteTest : public ::testing::TestWithParam<TWriteCase> { };

TEST_P(IniWriteTest, ChangesOnlyTheKeysLine)
{
    const auto& row = GetParam();
    TIniFile ini(row.Before);
    ASSERT_TRUE(ini.WriteString("Environ", row.Key, row.Value));
    EXPECT_EQ(ini.Text(), row.After);
    // Parses the written text afresh, so the value has to survive as text and not just in the
    // object that wrote it.
    EXPECT_EQ(TIniFile(ini.Text()).ReadString("Environ", row.Key), row.Value);
}

// A replaced line is rewritten whole in the caller's spelling: "customBASE = 16" becomes
// "CustomBase=32", while the header keeps its own. An added key goes after the last non-blank line
// of its section, or in the row with a comment about Other, after A=1, so that blank line and
// comment stay with the section that follows. A new section is set off by one blank line, and a
// last line without a break gets one first.
INSTANTIATE_TEST_SUITE_P(Writes, IniWriteTest,
    ::testing::Values(
        TWriteCase { "EmptyFileGetsTheSection", "", "CustomBase", "32", "[Environ]\r\nCustomBase=32\r\n" },
        TWriteCase { "ReplacedWhereItStands", "[Environ]\r\nA=1\r\nCustomBase=16\r\nB=2\r\n", "CustomBase",
            "32", "[Environ]\r\nA=1\r\nCustomBase=32\r\nB=2\r\n" },
        TWriteCase { "ReplacedInAnotherCase", "[environ]\ncustomBASE = 16\n", "CustomBase", "32",
            "[environ]\r\nCustomBase=32\r\n" },
        TWriteCase { "AddedAfterTheLastEntryOfItsSection",
            "; top\n[Environ]\nA=1\n\n; about Other\n[Other]\nCustomBase=7\n", "CustomBase", "32",
            "; top\r\n[Environ]\r\nA=1\r\nCustomBase=32\r\n\r\n; about "
            "Other\r\n[Other]\r\nCustomBase=7\r\n" },
        TWriteCase { "AddedRightAfterAnEmptySectionsHeader", "[Environ]\n\n[Other]\n", "CustomBase", "32",
            "[Environ]\r\nCustomBase=32\r\n\r\n[Other]\r\n" },
        TWriteCase { "SectionAddedAtTheEnd", "[Other]\nX=1", "CustomBase", "32",
            "[Other]\r\nX=1\r\n\r\n[Environ]\r\nCustomBase=32\r\n" },
        TWriteCase { "NoSecondBlankBeforeAnAddedSection", "[Other]\n\n", "CustomBase", "32",
            "[Other]\r\n\r\n[Environ]\r\nCustomBase=32\r\n" },
        TWriteCase { "ByteOrderMarkAndOddLinesKept", "\xEF\xBB\xBFjunk\r\n[Environ]\r\n\x01\x02\r\n", "K", "",
            "\xEF\xBB\xBFjunk\r\n[Environ]\r\n\x01\x02\r\nK=\r\n" }),
    RowName);

TEST(IniWriteRefusedTest, NamesAndValuesThatWouldNotReadBackChangeNothing)
{
    // Already in CR LF form, so the comparison at the end cannot fail merely because line breaks
    // were converted.
    const std::string before = "[Environ]\r\nA=1\r\n";
    TIniFile ini(before);
    // Each row would read back as something else. Blanks at the ends would be trimmed, "Ke=y"
    // would split after "Ke", ";Key" would be a comment and "[Key" a header, and the value with a
    // line break would smuggle in a section [X].
    const std::vector<std::vector<std::string>> refused = {
        { "", "Key", "1" },
        { " Environ", "Key", "1" },
        { "En]viron", "Key", "1" },
        { "Env\nA", "Key", "1" },
        { "Environ", "", "1" },
        { "Environ", "Ke=y", "1" },
        { "Environ", "Key ", "1" },
        { "Environ", ";Key", "1" },
        { "Environ", "[Key", "1" },
        { "Environ", "Key", "1\r\n[X]" },
        { "Environ", "Key", " 1" },
    };
    for (const auto& row : refused)
        EXPECT_FALSE(ini.WriteString(row[0], row[1], row[2])) << row[0] << '|' << row[1] << '|' << row[2];
    // All the rows went through the same object, so one comparison covers them together.
    EXPECT_EQ(ini.Text(), before);
}

TEST(IniReadIntegerTest, FallsBackToTheDefault)
{
    const TIniFile ini("[Environ]\nHex=0x10\nWord=yes\n");
    // Found under "Hex" despite the case, and read by the same number rules as above, hence 16.
    EXPECT_EQ(ini.ReadInteger("Environ", "hex", 5), 16);
    EXPECT_EQ(ini.ReadInteger("Environ", "Word", 5), 5);
    EXPECT_EQ(ini.ReadInteger("Environ", "Missing", 5), 5);
}

class IniLoadTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with an empty path, where Dir /
    // "ok.ini" would not lie in a temporary directory.
    void SetUp() override { ASSERT_FALSE(Dir.Path().empty()); }
    TTempDir Dir;
};

TEST_F(IniLoadTest, WhatStandsInPlaceOfTheFileDecidesTheState)
{
    WriteBytes(Dir / "ok.ini", "[Environ]\nA=1\n");
#ifdef _WIN32
    // A device name stands for the device in every directory.
    const std::string device = Dir / "CON";
#else
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that opened it
    // plainly would hang the test.
    const std::string device = Dir / "fifo.ini";
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
#endif
    std::filesystem::create_directory(Dir / "dir.ini");

    const auto ok = LoadIniFile(Dir / "ok.ini");
    EXPECT_EQ(ok.State, lsRead);
    EXPECT_EQ(ok.Ini.ReadString("Environ", "A"), "1");
    EXPECT_EQ(LoadIniFile(Dir / "none.ini").State, lsMissing);
    EXPECT_EQ(LoadIniFile(device).State, lsUnreadable) << "and it did not hang";
    EXPECT_EQ(LoadIniFile(Dir / "dir.ini").State, lsUnreadable);
}

// The file is sparse, so making it costs nothing; reading it must stop at the cap.
TEST_F(IniLoadTest, AHundredMegabyteFileIsReadOnlyToTheCap)
{
    const std::string file = Dir / "huge.ini";
    WriteBytes(file, "[Environ]\nCustomBase=16\n");
    // Grows the file to 104857600 bytes; the added part reads as zeros and holds no line break.
    std::filesystem::resize_file(file, 100 << 20);

    const auto load = LoadIniFile(file);
    EXPECT_EQ(load.State, lsTooLarge);
    // Too large is not the same as unreadable: the complete lines before the cap are still parsed.
    EXPECT_EQ(load.Ini.ReadString("Environ", "CustomBase"), "16");
    EXPECT_EQ(load.Ini.Lines().size(), 2u) << "the run of zero bytes cut at the cap is no line";
}

TEST_F(IniLoadTest, ALineCutAtTheCapIsDropped)
{
    const std::string head = "[Environ]\nA=1\n";
    const std::string file = Dir / "cut.ini";
    // The head takes 14 bytes and "B=" two more, so the run of ones ends exactly at the cap, and
    // the "2" and the line break lie beyond it. Were the cut line kept, B would read as a
    // plausible but wrong value.
    WriteBytes(file, head + "B=" + std::string(MaxIniFileSize - head.size() - 2, '1') + "2\n");
    const auto load = LoadIniFile(file);
    EXPECT_EQ(load.State, lsTooLarge);
    EXPECT_EQ(load.Ini.ReadString("Environ", "A"), "1");
    EXPECT_EQ(load.Ini.ReadString("Environ", "B"), std::nullopt);
}

TEST_F(IniLoadTest, ALineOfAMegabyteWithinTheCapIsRead)
{
    const std::string file = Dir / "long.ini";
    const std::string longValue(1000000, '7');
    // The file comes to 1000023 bytes, so the cap must be no smaller than that for the state to be
    // lsRead. The entry after the long line shows that parsing goes on past it.
    WriteBytes(file, "[Environ]\r\nLong=" + longValue + "\r\nA=1\r\n");
    const auto load = LoadIniFile(file);
    EXPECT_EQ(load.State, lsRead);
    EXPECT_EQ(load.Ini.ReadString("Environ", "Long"), longValue);
    EXPECT_EQ(load.Ini.ReadString("Environ", "A"), "1");
    EXPECT_EQ(load.Ini.ReadInteger("Environ", "Long", 5), 5) << "far beyond 32 bits";
}

} // namespace
