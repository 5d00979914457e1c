// SPDX-License-Identifier: MIT
// Tests of the settings store: the number rules through a real file, the saved layout, save failures, the
// directories.
#include "settings/globals.h"

#include "platform/core/inifile.h"
#include "platform/core/safefile.h"
#include "tests/support/testfiles.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace {

// Drives the settings store through real files in a temporary directory and compares either the
// loaded values or the exact bytes a save leaves. The load tests fill the object with odd values
// first, so a match has to come from the load. The save tests cover layout, the merge with what
// another copy saved, the lock, and faults that must raise an error while leaving the old file as
// it was. The last tests check how the program's path and the user's directories decide where the
// data goes. The parameterised suites keep one situation per row and share one test body.
struct TValues {
    bool AutoSave = true;
    bool MinToTray = true;
    bool AlwaysRecalc = true;
    int CalculatorSize = 1;
    int CustomBase = 32;
    int WeekStart = 1;
    int MaxHistorySize = 32;

    // The initializer is positional, so its order must follow the fields above: three flags, then
    // four numbers. The numbers are all int, so two of them swapped would still compile.
    static TValues Of(const TGlobals& g)
    {
        return { g.AutoSave, g.MinToTray, g.AlwaysRecalc, g.CalculatorSize, g.CustomBase, g.WeekStart,
            g.MaxHistorySize };
    }
    bool operator==(const TValues&) const = default;
    friend void PrintTo(const TValues& v, std::ostream* out)
    {
        *out << "AutoSave=" << v.AutoSave << " MinToTray=" << v.MinToTray
             << " AlwaysRecalc=" << v.AlwaysRecalc << " CalculatorSize=" << v.CalculatorSize
             << " CustomBase=" << v.CustomBase << " WeekStart=" << v.WeekStart
             << " MaxHistorySize=" << v.MaxHistorySize;
    }
};

// Starts from the defaults and applies one change, so a row states only what differs from them.
// The parameter is a plain function pointer, which a lambda converts to only while it captures
// nothing.
TValues With(void (*change)(TValues&))
{
    TValues v;
    change(v);
    return v;
}

// Values no file row expects, so a load that leaves a setting alone shows.
void Scramble(TGlobals& g)
{
    // False is the opposite of the default of all three flags, so a load that fails to restore a
    // default shows.
    g.AutoSave = g.MinToTray = g.AlwaysRecalc = false;
    // 77 is neither a default (1, 32, 1, 32) nor a number that a row of the load table expects.
    g.CalculatorSize = g.CustomBase = g.WeekStart = g.MaxHistorySize = 77;
}

// The order here is the order in which a save writes the keys, which is not the field order of
// TValues. Tests compare whole files with this text, so a changed default, key order or line
// ending has to be changed here too.
const char* const DefaultFile = "[Environ]\r\nCustomBase=32\r\nWeekStart=1\r\nMaxHistorySize=32\r\n"
                                "AutoSave=1\r\nMinToTray=1\r\nAlwaysRecalc=1\r\nCalculatorSize=1\r\n";

class GlobalsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
    // empty directory name, which would turn the file names into relative ones.
    void SetUp() override
    {
        ASSERT_FALSE(Dir.Path().empty());
        Globals.DataDir = Dir.Path();
    }
    // Declared before Globals and so destroyed after it; its destructor removes the directory with
    // whatever the test left there.
    TTempDir Dir;
    TGlobals Globals;
};

struct TLoadCase {
    const char* Name;
    const char* File; // nullptr: no settings file at all
    TValues Expected;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in messages
    // instead of a dump of the struct's bytes.
    friend void PrintTo(const TLoadCase& row, std::ostream* out) { *out << row.Name; }
};

// GlobalsTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadSettingsTest : public GlobalsTest, public ::testing::WithParamInterface<TLoadCase> { };

TEST_P(LoadSettingsTest, ReadsEachSettingOrItsDefault)
{
    // A null File leaves the directory empty, while "" creates a file of no bytes; the two are
    // separate rows.
    if (GetParam().File != nullptr)
        WriteBytes(Globals.SettingsFileName(), GetParam().File);
    Scramble(Globals);
    LoadSettings(Globals);
    EXPECT_EQ(TValues::Of(Globals), GetParam().Expected);
}

// The rows fix how text becomes a value. Text that is no number gives the default, and so does
// 4294967298, which is 2^32 + 2 and would be 2 if it wrapped. A hex pattern such as 0xFFFFFF02 is
// accepted and keeps its low byte, 2, and WeekStart=-1 likewise becomes 255. For the flags 1 and
// 0x1 are true, while 2, 0 and -1 are false. Row names become part of the test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, LoadSettingsTest,
    ::testing::Values(TLoadCase { "NoFile", nullptr, TValues() }, TLoadCase { "EmptyFile", "", TValues() },
        TLoadCase {
            "AutoSaveTwoIsFalse", "[Environ]\nAutoSave=2\n", With([](TValues& v) { v.AutoSave = false; }) },
        TLoadCase { "AutoSaveYesIsTheDefault", "[Environ]\nAutoSave=yes\n", TValues() },
        TLoadCase { "AutoSaveEmptyIsTheDefault", "[Environ]\nAutoSave=\n", TValues() },
        TLoadCase { "AutoSaveHexOneIsTrue", "[Environ]\nAutoSave=0x1\n", TValues() },
        TLoadCase { "MinToTrayZeroIsFalse", "[Environ]\nMinToTray=0\n",
            With([](TValues& v) { v.MinToTray = false; }) },
        TLoadCase { "AlwaysRecalcMinusOneIsFalse", "[Environ]\nAlwaysRecalc=-1\n",
            With([](TValues& v) { v.AlwaysRecalc = false; }) },
        TLoadCase {
            "CustomBaseZeroX", "[Environ]\nCustomBase=0x10\n", With([](TValues& v) { v.CustomBase = 16; }) },
        TLoadCase {
            "CustomBaseDollar", "[Environ]\nCustomBase=$10\n", With([](TValues& v) { v.CustomBase = 16; }) },
        TLoadCase {
            "KeyInAnotherCase", "[environ]\ncustomBASE=8\n", With([](TValues& v) { v.CustomBase = 8; }) },
        // Outside the byte the capacity is its largest value: the low byte (44, 0, 255) would
        // delete stored entries at the next commit.
        TLoadCase { "MaxHistorySizeAboveAByteIs255", "[Environ]\nMaxHistorySize=300\n",
            With([](TValues& v) { v.MaxHistorySize = 255; }) },
        TLoadCase { "MaxHistorySizeWithALowByteOfZeroIs255", "[Environ]\nMaxHistorySize=256\n",
            With([](TValues& v) { v.MaxHistorySize = 255; }) },
        TLoadCase { "MaxHistorySizeNegativeIs255", "[Environ]\nMaxHistorySize=-2\n",
            With([](TValues& v) { v.MaxHistorySize = 255; }) },
        TLoadCase { "MaxHistorySizeWithinTheByteKept", "[Environ]\nMaxHistorySize=255\n",
            With([](TValues& v) { v.MaxHistorySize = 255; }) },
        // The options dialog's smallest capacity: a smaller one would empty the stored history.
        TLoadCase { "MaxHistorySizeZeroIsTwo", "[Environ]\nMaxHistorySize=0\n",
            With([](TValues& v) { v.MaxHistorySize = 2; }) },
        TLoadCase { "MaxHistorySizeOneIsTwo", "[Environ]\nMaxHistorySize=1\n",
            With([](TValues& v) { v.MaxHistorySize = 2; }) },
        TLoadCase { "WeekStartMinusOneIs255", "[Environ]\nWeekStart=-1\n",
            With([](TValues& v) { v.WeekStart = 255; }) },
        TLoadCase {
            "CalculatorSizeBeyond32BitsIsTheDefault", "[Environ]\nCalculatorSize=4294967298\n", TValues() },
        TLoadCase { "CalculatorSizeHexPatternKeepsTheLowByte", "[Environ]\nCalculatorSize=0xFFFFFF02\n",
            With([](TValues& v) { v.CalculatorSize = 2; }) },
        TLoadCase { "KeysOfAnotherSectionAreNotOurs", "[Other]\nCustomBase=16\nAutoSave=0\n", TValues() },
        TLoadCase { "AllSevenAsSaved",
            "[Environ]\r\nCustomBase=2\r\nWeekStart=0\r\nMaxHistorySize=99\r\nAutoSave=0\r\nMinToTray=0\r\n"
            "AlwaysRecalc=0\r\nCalculatorSize=2\r\n",
            TValues { false, false, false, 2, 2, 0, 99 } },
        TLoadCase { "LoneCarriageReturnsEndLines", "[Environ]\rCustomBase=16\rAutoSave=0\r\r\nWeekStart=3\n",
            With([](TValues& v) { v.CustomBase = 16, v.AutoSave = false, v.WeekStart = 3; }) },
        TLoadCase { "BinaryGarbage",
            "\x7f"
            "ELF\x02\x01\x01\0\0[Environ\xff\n=\n\r\r",
            TValues() }),
    RowName);

#ifndef _WIN32
TEST_F(GlobalsTest, LoadGivesTheDefaultsWhenAFifoOrADirectoryStandsThere)
{
    ASSERT_EQ(::mkfifo(Globals.SettingsFileName().c_str(), 0600), 0);
    Scramble(Globals);
    LoadSettings(Globals); // a plain open of a FIFO without a writer would block here
    EXPECT_EQ(TValues::Of(Globals), TValues());

    // The FIFO has to go first, since mkdir fails on a name that is taken.
    ASSERT_EQ(::unlink(Globals.SettingsFileName().c_str()), 0);
    ASSERT_EQ(::mkdir(Globals.SettingsFileName().c_str(), 0700), 0);
    // The first load has already set the defaults, so without a second scramble a load that did
    // nothing would pass.
    Scramble(Globals);
    LoadSettings(Globals);
    EXPECT_EQ(TValues::Of(Globals), TValues());
}
#endif

// Globals is never loaded here, so the values written are the ones a new TGlobals starts with.
TEST_F(GlobalsTest, SaveWithoutAFileWritesTheSevenKeysInOrder)
{
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()), DefaultFile);
}

TEST_F(GlobalsTest, SavedValuesLoadBack)
{
    Globals.AutoSave = false;
    Globals.AlwaysRecalc = false;
    // 255 lies outside the 2 to 32 that ClampedCustomBase yields, yet it comes back whole: neither
    // the save nor the load applies that clamp.
    Globals.CustomBase = 255;
    Globals.WeekStart = 0;
    Globals.MaxHistorySize = 99;
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()),
        "[Environ]\r\nCustomBase=255\r\nWeekStart=0\r\nMaxHistorySize=99\r\n"
        "AutoSave=0\r\nMinToTray=1\r\nAlwaysRecalc=0\r\nCalculatorSize=1\r\n");
    TGlobals loaded;
    loaded.DataDir = Globals.DataDir;
    // With the target scrambled, equal values can only have come from the file.
    Scramble(loaded);
    LoadSettings(loaded);
    EXPECT_EQ(TValues::Of(loaded), TValues::Of(Globals));
}

// Covers the merge into an existing file. Section and key names match in any case, and a key whose
// value is replaced takes the store's spelling in its old place. The five missing keys go in after
// Extra, the section's last key, and ahead of the blank line, in the usual order. CustomBase under
// [Other] stays 7, and every line ends in CR LF afterwards.
TEST_F(GlobalsTest, SaveKeepsOtherSectionsKeysCommentsAndBlankLinesInPlace)
{
    WriteBytes(Globals.SettingsFileName(),
        "; written by hand\n"
        "\n"
        "[Window]\n"
        "Left=10\n"
        "\n"
        "[environ]\n"
        "MinToTray=0\n"
        "; the base I like\n"
        "customBASE = 16\n"
        "Extra=kept\n"
        "\n"
        "[Other]\n"
        "CustomBase=7\n");
    // Globals was not loaded from this file, so the save writes its own values: the base of 16 in
    // the file becomes the default 32. MinToTray is set to what the file already holds, so that
    // line stays the same.
    Globals.MinToTray = false;
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()),
        "; written by hand\r\n"
        "\r\n"
        "[Window]\r\n"
        "Left=10\r\n"
        "\r\n"
        "[environ]\r\n"
        "MinToTray=0\r\n"
        "; the base I like\r\n"
        "CustomBase=32\r\n"
        "Extra=kept\r\n"
        "WeekStart=1\r\n"
        "MaxHistorySize=32\r\n"
        "AutoSave=1\r\n"
        "AlwaysRecalc=1\r\n"
        "CalculatorSize=1\r\n"
        "\r\n"
        "[Other]\r\n"
        "CustomBase=7\r\n");
}

// The six missing keys are inserted after the section's last key, not at its end, so the comment
// that closed the file still closes it.
TEST_F(GlobalsTest, AFileWithLoneCarriageReturnsIsRewrittenWithCrLfThroughout)
{
    WriteBytes(Globals.SettingsFileName(), "[Environ]\rCustomBase=16\r; mine\r");
    LoadSettings(Globals);
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()),
        "[Environ]\r\nCustomBase=16\r\nWeekStart=1\r\nMaxHistorySize=32\r\nAutoSave=1\r\nMinToTray=1\r\n"
        "AlwaysRecalc=1\r\nCalculatorSize=1\r\n; mine\r\n");
}

#ifndef _WIN32
// Two copies in processes of their own, each changing only its own key over and over: the
// lock around each save's read and write keeps either from writing back the other's value
// as it read it before the other's save.
TEST_F(GlobalsTest, CopiesSavingAtOnceKeepEachOthersLastValue)
{
    WriteBytes(Globals.SettingsFileName(), DefaultFile);
    // Each round stores i % 200 + 2, which runs from 2 to 201: it fits a byte and differs from the
    // round before, so every save has a change to write. The last round stores 300 % 200 + 2 =
    // 102.
    constexpr int Rounds = 300;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = ::fork();
        // The child finishes with _exit after success and after a write error alike. Returning
        // instead would run the rest of the test and the fixture's destructor, which deletes the
        // directory the other copy is still using.
        if (pid == 0) {
            // Each child loads for itself and never loads again, so its idea of the other's key
            // soon goes stale; writing that back is the mistake this test would catch.
            TGlobals mine = Globals;
            LoadSettings(mine);
            for (int i = 1; i <= Rounds; ++i) {
                (copy == 0 ? mine.CustomBase : mine.WeekStart) = static_cast<std::uint8_t>(i % 200 + 2);
                try {
                    SaveSettings(mine);
                } catch (const ESettingsWriteError&) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    // Both children must have ended before the load below, or it could read a value from an
    // earlier round. A save that raised shows here as exit status 1.
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LoadSettings(Globals);
    EXPECT_EQ(Globals.CustomBase, Rounds % 200 + 2);
    EXPECT_EQ(Globals.WeekStart, Rounds % 200 + 2);
}
#endif

// A save that cannot take the lock in time writes nothing, says so, and keeps the change
// pending for the next save.
TEST_F(GlobalsTest, ASaveThatCannotTakeTheLockRaisesAndKeepsTheChangePending)
{
    WriteBytes(Globals.SettingsFileName(), DefaultFile);
    LoadSettings(Globals);
    Globals.CustomBase = 16;
    // Pending means a value differs from the one last read or saved: here 16 against the 32 just
    // loaded.
    EXPECT_TRUE(SettingsPending(Globals));
    {
        // The braces around this block bound the lock: it is released at their end, before the
        // save that has to succeed.
        const TFileLock other(Globals.SettingsFileName());
        ASSERT_TRUE(other.Held());
        // Returns a number because it may have to travel as a child's exit status: 0 when the save
        // raised and the change is still pending, 1 when the save went through, 2 when it raised
        // but forgot the change.
        const auto otherCopy = [&] {
            try {
                SaveSettings(Globals);
            } catch (const ESettingsWriteError&) {
                return SettingsPending(Globals) ? 0 : 2;
            }
            return 1;
        };
#ifdef _WIN32
        const int result = otherCopy(); // a lock of another handle, as of another process
#else
        // The save runs in a process other than the one holding the lock. The child works on its
        // own copy of Globals, so the parent's change is still unsaved for the last step whatever
        // the child did.
        const int result = RunInChild([] { return true; }, otherCopy);
#endif
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ReadBytes(Globals.SettingsFileName()), DefaultFile);
    }
    SaveSettings(Globals);
    EXPECT_FALSE(SettingsPending(Globals));
    EXPECT_NE(ReadBytes(Globals.SettingsFileName()).find("CustomBase=16\r\n"), std::string::npos);
}

// Two running copies share the file: each save writes only what that copy changed.
TEST_F(GlobalsTest, ASaveKeepsWhatAnotherCopySavedSinceItRead)
{
    WriteBytes(Globals.SettingsFileName(), DefaultFile);
    TGlobals other = Globals;
    LoadSettings(Globals);
    // Both copies read before either saves, so each goes on holding the other's old value.
    LoadSettings(other);
    other.CalculatorSize = 2;
    SaveSettings(other);
    Globals.MaxHistorySize = 50;
    // Globals still holds CalculatorSize 1 while the file now says 2. That 2 must survive, because
    // this copy never changed the setting.
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()),
        "[Environ]\r\nCustomBase=32\r\nWeekStart=1\r\nMaxHistorySize=50\r\n"
        "AutoSave=1\r\nMinToTray=1\r\nAlwaysRecalc=1\r\nCalculatorSize=2\r\n");
    // A key the file lost still gets this copy's value.
    WriteBytes(Globals.SettingsFileName(), "[Environ]\r\nCustomBase=8\r\n");
    // Nothing has changed in this copy since its last save, so the 8 in the file stays although
    // Globals holds 32. The six lost keys are filled in from Globals, which is why CalculatorSize
    // is 1 again and not the other copy's 2.
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Globals.SettingsFileName()),
        "[Environ]\r\nCustomBase=8\r\nWeekStart=1\r\nMaxHistorySize=50\r\n"
        "AutoSave=1\r\nMinToTray=1\r\nAlwaysRecalc=1\r\nCalculatorSize=1\r\n");
}

// A value changed, saved, changed back and saved again comes back as it was last saved.
TEST_F(GlobalsTest, AValueChangedBackAfterASaveIsSavedToo)
{
    WriteBytes(Globals.SettingsFileName(), "[Environ]\r\nCustomBase=16\r\n");
    LoadSettings(Globals);
    Globals.CustomBase = 10;
    SaveSettings(Globals);
    Globals.CustomBase = 16;
    // 16 is also the value first loaded. A save that compared with the load instead of the
    // previous save would see no change and leave 10 in the file.
    SaveSettings(Globals);
    TGlobals loaded;
    loaded.DataDir = Globals.DataDir;
    LoadSettings(loaded);
    EXPECT_EQ(loaded.CustomBase, 16);
}

#ifndef _WIN32
// Every start saves the size mode; a file that already holds those bytes is not touched.
TEST_F(GlobalsTest, ASaveThatChangesNoByteLeavesTheFileAlone)
{
    const std::string file = Globals.SettingsFileName();
    WriteBytes(file, DefaultFile);
    // Access and modification times far in the past, so that any write would move the modification
    // time visibly.
    const timespec old[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    struct stat before { };
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    LoadSettings(Globals);
    SaveSettings(Globals);
    struct stat after { };
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // The two checks catch different ways of writing: replacing the file by a rename gives a new
    // inode, and writing in place moves the modification time.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);

    // The counterpart: one real change must still reach the file, so a save that never writes
    // would fail here.
    Globals.WeekStart = 0;
    SaveSettings(Globals);
    EXPECT_NE(ReadBytes(file), DefaultFile);
}
#endif

TEST_F(GlobalsTest, SaveMakesAMissingDataDirectoryPrivate)
{
    // Neither config nor the directory below it exists yet, so the save has to make both levels.
    Globals.DataDir = Dir / "config/vexa_calc/";
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Dir / "config/vexa_calc/vexa_calc.ini"), DefaultFile);
#ifndef _WIN32
    struct stat st { };
    ASSERT_EQ(::stat((Dir / "config/vexa_calc").c_str(), &st), 0);
    // The mask drops the file type bits; what is left must give the owner full access and nobody
    // else any.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
}

// The error names the file, and the old file (where there is one) stays byte for byte.
// Every fault here is one root meets too, since root ignores permission bits.
struct TFailureCase {
    const char* Name;
    // Prepares the fault in the test directory and returns the data directory to use.
    std::string (*Arrange)(const TTempDir& dir);
    bool Forked; // run the save in a child whose files may not grow (a full disk)
    friend void PrintTo(const TFailureCase& row, std::ostream* out) { *out << row.Name; }
};

// 34 bytes, already more than the 16 that the full-disk rows allow a file to have, and its base of
// 16 differs from the default 32, so a rewrite would show.
const std::string OldFile = "; mine\r\n[Environ]\r\nCustomBase=16\r\n";

// Does not build on GlobalsTest, because each row's Arrange chooses the data directory itself.
class SaveFailureTest : public ::testing::TestWithParam<TFailureCase> { };

TEST_P(SaveFailureTest, RaisesTheWriteErrorAndKeepsTheOldFile)
{
    TTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    TGlobals globals;
    globals.DataDir = GetParam().Arrange(dir);
    const std::string fileName = globals.SettingsFileName();
    // Read without blocking: a FIFO may stand at the name.
    const auto before = ReadRegularFile(fileName, MaxIniFileSize * 2);
    // Counted after Arrange, so that what the row itself put there is part of the baseline.
    const std::size_t entries = EntryCount(dir.Path());

    // Returns 0 when the error has both the expected text and the file name, 2 when either is
    // wrong, and 1 when nothing was raised. An int can come back from a child as its exit status.
    const auto save = [&] {
        try {
            SaveSettings(globals);
        } catch (const ESettingsWriteError& error) {
            return std::string(error.what()) == "Unable to write to " + fileName && error.FileName == fileName
                ? 0
                : 2;
        }
        return 1;
    };
#ifndef _WIN32
    // The limit applies to a whole process and so is set in a child; the test process itself stays
    // free to write.
    if (GetParam().Forked)
        EXPECT_EQ(RunWithFileSizeLimit(16, save), 0);
    else
#endif
        EXPECT_EQ(save(), 0);
    // Empty where no regular file could be read at the name, as in the directory, FIFO and
    // dangling link rows; then there are no old bytes to compare.
    if (before) {
        EXPECT_EQ(ReadRegularFile(fileName, MaxIniFileSize * 2), before);
    }
    EXPECT_EQ(EntryCount(dir.Path()), entries) << "a temporary file was left behind";
}

// Windows has no file-size limit for a process, no FIFO, and links of its own.
const TFailureCase FailureCases[] = {
    TFailureCase { "DirectoryWhereTheFileShouldBe",
        [](const TTempDir& dir) {
            std::filesystem::create_directory(dir / "vexa_calc.ini");
            return dir.Path();
        },
        false },
    TFailureCase { "ParentPathIsARegularFile",
        [](const TTempDir& dir) {
            WriteBytes(dir / "plain", "x");
            return dir / "plain/";
        },
        false },
    TFailureCase { "ParentOfTheDataDirectoryIsARegularFile",
        [](const TTempDir& dir) {
            WriteBytes(dir / "plain", "x");
            return dir / "plain/vexa_calc/";
        },
        false },
    // Rewriting would drop all that lies past the read cap.
    TFailureCase { "FileLargerThanTheCap",
        [](const TTempDir& dir) {
            // The file is 34 bytes over the cap but within the doubled limit the test reads with,
            // so the comparison covers all of it.
            WriteBytes(dir / "vexa_calc.ini", OldFile + std::string(MaxIniFileSize, '\n'));
            return dir.Path();
        },
        false },
#ifndef _WIN32
    TFailureCase { "DiskFull",
        [](const TTempDir& dir) {
            WriteBytes(dir / "vexa_calc.ini", OldFile);
            return dir.Path();
        },
        true },
    TFailureCase { "DiskFullWithoutAnOldFile", [](const TTempDir& dir) { return dir.Path(); }, true },
    // Replacing it by a plain file would leave the file it meant to name behind.
    TFailureCase { "DanglingLink",
        [](const TTempDir& dir) {
            // ADD_FAILURE and not an ASSERT macro, since those return without a value and this
            // lambda returns a string.
            if (::symlink((dir / "nowhere").c_str(), (dir / "vexa_calc.ini").c_str()) != 0)
                ADD_FAILURE() << "no link made";
            return dir.Path();
        },
        false },
    TFailureCase { "FifoWhereTheFileShouldBe",
        [](const TTempDir& dir) {
            ::mkfifo((dir / "vexa_calc.ini").c_str(), 0600);
            return dir.Path();
        },
        false },
#endif
};

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureTest, ::testing::ValuesIn(FailureCases), RowName);

#ifndef _WIN32
TEST_F(GlobalsTest, ProgramDirIsTheCanonicalDirectoryOfTheProgram)
{
    char real[PATH_MAX];
    // The temporary directory may itself be reached through a link, so the expected paths are
    // built from its resolved name. realpath gives no trailing separator, so one is added.
    ASSERT_NE(::realpath(Dir.Path().c_str(), real), nullptr);
    const std::string canonical = std::string(real) + "/";
    ::mkdir((Dir / "real").c_str(), 0700);
    WriteBytes(Dir / "real/prog", "");
    ASSERT_EQ(::symlink((Dir / "real/prog").c_str(), (Dir / "link").c_str()), 0);

    // The program is named through a link in the parent directory, yet the result must be the
    // directory of the link's target.
    InitGlobals(Globals, Dir / "link", TUserDirs());
    EXPECT_EQ(Globals.ProgramDir, canonical + "real/");
    EXPECT_EQ(Globals.HelpFileName, canonical + "real/vexa_calc.hlp");
    EXPECT_EQ(Globals.DataDir, canonical + "real/") << "a directory we may write is used as it is";
    EXPECT_EQ(EntryCount(Dir / "real"), 1u) << "the probe file was left behind";

    // On Linux this name is a link to the running program, so the test binary itself must be found
    // in the directory it was built into.
    InitGlobals(Globals, "/proc/self/exe");
    ASSERT_NE(::realpath(VEXA_BIN_DIR, real), nullptr);
    EXPECT_EQ(Globals.ProgramDir, std::string(real) + "/");
}

// Deciding where the data goes creates and removes nothing: the directory is not modified.
TEST_F(GlobalsTest, DecidingTheDataDirectoryWritesNothing)
{
    ::mkdir((Dir / "prog").c_str(), 0700);
    WriteBytes(Dir / "prog/vexa_calc", "");
    // Set only after the program file is written, since creating or removing an entry updates the
    // directory's modification time. A probe file would show even if it was deleted again.
    const timespec old[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, (Dir / "prog").c_str(), old, 0), 0);
    InitGlobals(Globals, Dir / "prog/vexa_calc", TUserDirs());
    EXPECT_EQ(Globals.DataDir, Globals.ProgramDir);
    struct stat st { };
    ASSERT_EQ(::stat((Dir / "prog").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
}

TEST_F(GlobalsTest, AProgramDirLongerThan90CharactersIsUsedWhole)
{
    char real[PATH_MAX];
    ASSERT_NE(::realpath(Dir.Path().c_str(), real), nullptr);
    // The two names of 60 characters alone exceed 90, however short the temporary directory's path
    // is.
    const std::string longDir
        = std::string(real) + "/" + std::string(60, 'a') + "/" + std::string(60, 'b') + "/";
    ASSERT_GT(longDir.size(), 90u);
    ASSERT_TRUE(EnsureDirectory(longDir));
    WriteBytes(longDir + "prog", "");

    InitGlobals(Globals, longDir + "prog", TUserDirs());
    EXPECT_EQ(Globals.ProgramDir, longDir);
    EXPECT_EQ(Globals.SettingsFileName(), longDir + "vexa_calc.ini");
    Globals.CustomBase = 16;
    SaveSettings(Globals);
    // Scrambling between save and load means the 16 must have been read back through the long
    // path.
    Scramble(Globals);
    LoadSettings(Globals);
    EXPECT_EQ(Globals.CustomBase, 16);
}

// A program directory that does not exist stands for one the user may not write: unlike
// permission bits, that holds for root too.
struct TDataDirCase {
    const char* Name;
    TUserDirs UserDirs;
    const char* Expected; // relative to the test directory; nullptr: the program directory
    friend void PrintTo(const TDataDirCase& row, std::ostream* out) { *out << row.Name; }
};

class DataDirTest : public GlobalsTest, public ::testing::WithParamInterface<TDataDirCase> { };

TEST_P(DataDirTest, AnUnwritableProgramDirSendsTheDataToTheUser)
{
    TUserDirs userDirs;
    // Places absolute row values under the test directory: "/xdg" becomes Dir.Path() + "xdg".
    // Empty and relative values pass unchanged, since the rows test those forms themselves. The
    // emptiness test comes first because front() on an empty string is undefined.
    for (auto [from, to] : { std::pair { &GetParam().UserDirs.XdgConfigHome, &userDirs.XdgConfigHome },
             std::pair { &GetParam().UserDirs.Home, &userDirs.Home } })
        *to = !from->empty() && from->front() == '/' ? Dir.Path() + from->substr(1) : *from;

    InitGlobals(Globals, Dir / "installed/prog", userDirs);
    EXPECT_EQ(Globals.ProgramDir, Dir / "installed/");
    EXPECT_EQ(Globals.HelpFileName, Dir / "installed/vexa_calc.hlp") << "help stays beside the program";
    // With neither user directory given, the program directory is the answer even though it does
    // not exist.
    EXPECT_EQ(Globals.DataDir, GetParam().Expected ? Dir / GetParam().Expected : Globals.ProgramDir);
}

TEST_F(GlobalsTest, AnInstalledProgramKeepsTheDataPerUserEvenWhereItMayWrite)
{
    ASSERT_TRUE(EnsureDirectory(Dir / "lib/vexa_calc"));
    // An empty file of this name beside the program marks it as installed. The directory is
    // writable here, so the marker alone sends the data to the user's directory.
    ASSERT_TRUE(WriteFileAtomically(Dir / "lib/vexa_calc/vexa_calc.installed", ""));
    InitGlobals(Globals, Dir / "lib/vexa_calc/vexa_calc", TUserDirs { "", Dir / "home" });
    EXPECT_EQ(Globals.DataDir, Dir / "home/.config/vexa_calc/");
    EXPECT_EQ(Globals.HelpFileName, Dir / "lib/vexa_calc/vexa_calc.hlp");
}

// A leading '/' in the rows stands for the test directory.
INSTANTIATE_TEST_SUITE_P(Environments, DataDirTest,
    ::testing::Values(TDataDirCase { "XdgConfigHome", { "/xdg", "/home" }, "xdg/vexa_calc/" },
        TDataDirCase { "XdgConfigHomeWithSeparator", { "/xdg/", "/home" }, "xdg/vexa_calc/" },
        TDataDirCase { "RelativeXdgConfigHomeIsIgnored", { "xdg", "/home" }, "home/.config/vexa_calc/" },
        TDataDirCase { "HomeOnly", { "", "/home" }, "home/.config/vexa_calc/" },
        TDataDirCase { "NeitherStaysInTheProgramDir", { "", "" }, nullptr }),
    RowName);
#else
// An installed program keeps the data in the roaming application data, a writable
// program directory keeps it beside the program, and either way help stays beside it.
TEST_F(GlobalsTest, TheDataDirectoryIsTheProgramsOrTheRoamingApplicationData)
{
    const TUserDirs userDirs { Dir / "roaming", Dir / "profile" };
    ASSERT_TRUE(EnsureDirectory(Dir / "prog"));
    InitGlobals(Globals, Dir / "prog/vexa_calc.exe", userDirs);
    EXPECT_EQ(Globals.ProgramDir, Dir / "prog/");
    EXPECT_EQ(Globals.DataDir, Dir / "prog/");
    // The program file is never created, only named, so an untouched directory has no entries.
    EXPECT_EQ(EntryCount(Dir / "prog"), 0u) << "the probe file was left behind";

    ASSERT_TRUE(WriteFileAtomically(Dir / "prog/vexa_calc.installed", ""));
    // The same Globals is set up a second time with only the marker added, so the old DataDir must
    // be replaced.
    InitGlobals(Globals, Dir / "prog/vexa_calc.exe", userDirs);
    EXPECT_EQ(Globals.DataDir, Dir / "roaming/vexa_calc/");
    EXPECT_EQ(Globals.HelpFileName, Dir / "prog/vexa_calc.hlp");
    // Nothing has created the roaming directory so far, so this save has to make it as well as the
    // file.
    SaveSettings(Globals);
    EXPECT_EQ(ReadBytes(Dir / "roaming/vexa_calc/vexa_calc.ini"), DefaultFile);
}
#endif

} // namespace
