// SPDX-License-Identifier: MIT
// The history rules, the file format and the reading of odd files.
#include "calculator/history.h"

#include "tests/support/testfiles.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>
#ifdef _WIN32
#include <atomic>
#include <thread>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Checks the history from the single addition up to real files: adding an entry, turning bytes
// into a list and back, merging with what another running copy wrote, and loading and saving. The
// adding rule, which skips a repeat of the newest entry and drops the oldest when full, shows in
// the parsing and merging tables as well. A THistorySync goes with a list: Seen is what the file
// held when last read or written, Unsaved counts the entries at the list's end that are not yet in
// it. Both must keep step with the list, or a save merges wrongly.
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

// The new text is compared with the newest entry alone and character by character, so 1+1 may
// return after 2+2. An empty text on an empty list is skipped as if it repeated something.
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

// The lines a, a, b, b, a become a, b, a, since repeats fall away when they are neighbours. C0 AF
// is an overlong form, which UTF-8 forbids, so the line is read as Windows-1252 byte by byte. The
// literals are split after an escape such as \x80 because the 5 behind it would otherwise be read
// as another hex digit.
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
    // Of 100 lines the last 32 are kept, so the first one left is 100 - 32 + 1 = 69.
    const THistory history = ParseHistory(bytes, 32);
    ASSERT_EQ(history.size(), 32u);
    EXPECT_EQ(history.front(), "69");
    EXPECT_EQ(history.back(), "100");
}

TEST(ParseHistory, BinaryGarbageAndHugeLinesLoad)
{
    std::string garbage;
    // 167 is odd, so the 4096 bytes run through all 256 values sixteen times, with NUL, CR and LF
    // among them.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 167 + 13) % 256);
    garbage += std::string(1 << 20, 'x');
    const THistory history = ParseHistory(garbage, 99);
    EXPECT_FALSE(history.empty());
    // Tests the end only, since bytes after the last line break of the garbage stand in front of
    // the x run on the same line.
    EXPECT_TRUE(history.back().ends_with(std::string(1 << 20, 'x')));
}

TEST(FormatHistory, EveryEntryEndsWithCrLf)
{
    EXPECT_EQ(FormatHistory({}), "");
    EXPECT_EQ(FormatHistory({ "a", "", "1+1" }), "a\r\n\r\n1+1\r\n");
    // A line feed inside an entry becomes a blank, or it would be read back as two entries.
    EXPECT_EQ(FormatHistory({ "1\n2" }), "1 2\r\n");
}

// List is ours, Sync what we knew of the file, OnDisk what it holds now; what is new in OnDisk
// compared with Sync.Seen goes in before our last Sync.Unsaved entries.
struct TMergeCase {
    const char* Name;
    THistory List;
    THistorySync Sync;
    THistory OnDisk;
    std::size_t Capacity;
    THistory Merged;
    friend void PrintTo(const TMergeCase& row, std::ostream* out) { *out << row.Name; }
};

class MergeHistoryTest : public testing::TestWithParam<TMergeCase> { };

TEST_P(MergeHistoryTest, Merges)
{
    const auto& row = GetParam();
    EXPECT_EQ(MergeHistory(row.List, row.Sync, row.OnDisk, row.Capacity), row.Merged);
}

// The file is the base: this copy adds only its own unsaved entries to it.
INSTANTIATE_TEST_SUITE_P(Copies, MergeHistoryTest,
    testing::Values(TMergeCase { "FileAsWeLeftIt", { "a", "b", "c" }, { { "a", "b" }, 1, {} }, { "a", "b" },
                        32, { "a", "b", "c" } },
        TMergeCase { "OtherCopyAddedGoesBeforeOurs", { "a", "b", "c" }, { { "a", "b" }, 1, {} },
            { "a", "b", "x", "y" }, 32, { "a", "b", "x", "y", "c" } },
        TMergeCase { "OtherCopyDroppedItsOldest", { "a", "b", "c" }, { { "a", "b" }, 1, {} },
            { "b", "x", "y" }, 3, { "x", "y", "c" } },
        TMergeCase { "OtherCopyReplacedEverything", { "a", "b", "c" }, { { "a", "b" }, 1, {} },
            { "x", "y", "z" }, 4, { "x", "y", "z", "c" } },
        TMergeCase { "EntryRemovedByHandStaysRemoved", { "a", "b", "c", "d", "e" },
            { { "a", "b", "c", "d" }, 1, {} }, { "a", "c", "d" }, 99, { "a", "c", "d", "e" } },
        TMergeCase { "OtherCopysCommitAfterWhatWeSaw", { "x", "a1", "a2" }, { { "x", "a1" }, 1, {} },
            { "x", "b1" }, 99, { "x", "b1", "a2" } },
        TMergeCase {
            "SameCommitInBothIsKeptOnce", { "a", "b" }, { { "a" }, 1, {} }, { "a", "b" }, 32, { "a", "b" } },
        TMergeCase { "RepeatedEntriesAreNewToo", { "a", "b" }, { { "a", "b" }, 0, {} },
            { "a", "b", "a", "b" }, 32, { "a", "b", "a", "b" } },
        TMergeCase {
            "NeverReadTakesTheWholeFile", { "c" }, { {}, 1, {} }, { "a", "b" }, 32, { "a", "b", "c" } },
        TMergeCase { "FileRemovedKeepsOnlyOurNewEntries", { "a", "b" }, { { "a" }, 1, {} }, {}, 32, { "b" } },
        // Each addition drops one entry at most, so a capacity lowered in the run keeps the length.
        TMergeCase { "LoweredCapacityKeepsTheLength", { "b", "c", "d" }, { { "a", "b", "c" }, 1, {} },
            { "a", "b", "c", "x" }, 2, { "b", "c", "x", "d" } },
        TMergeCase { "MoreUnsavedThanTheListHolds", { "b", "c" }, { {}, 3, {} }, {}, 2, { "b", "c" } },
        TMergeCase { "UnsavedEntryAsTheFileGivesItBack", { "1\n2" }, { {}, 1, {} }, {}, 32, { "1 2" } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HistoryFile, SavedFileLoadsBackUnchanged)
{
    TTempDir dir;
    THistory entries = { "1+1", "", "\xC3\xA9", "max(1,2)" };
    THistorySync sync { {}, entries.size(), {} };
    ASSERT_TRUE(SaveHistory(entries, sync, dir / "vexa_calc.hst", 32));
    EXPECT_EQ(ReadBytes(dir / "vexa_calc.hst"), "1+1\r\n\r\n\xC3\xA9\r\nmax(1,2)\r\n");
    EXPECT_EQ(sync.Seen, entries);
    EXPECT_EQ(sync.Unsaved, 0u);
    THistory loaded = { "old" };
    THistorySync loadedSync;
    ASSERT_TRUE(LoadHistory(loaded, loadedSync, dir / "vexa_calc.hst", 32));
    EXPECT_EQ(loaded, entries);
    EXPECT_EQ(loadedSync.Seen, entries);
}

TEST(HistoryFile, SaveMakesAMissingDirectory)
{
    TTempDir dir;
    THistory history = { "a" };
    THistorySync sync { {}, 1, {} };
    ASSERT_TRUE(SaveHistory(history, sync, dir / "config/vexa_calc/vexa_calc.hst", 32));
    EXPECT_EQ(ReadBytes(dir / "config/vexa_calc/vexa_calc.hst"), "a\r\n");
}

// Two running copies commit in turn; neither loses what the other wrote.
TEST(HistoryFile, TwoCopiesCommittingInTurnKeepEveryEntry)
{
    TTempDir dir;
    const std::string file = dir / "vexa_calc.hst";
    WriteBytes(file, "old\r\n");
    THistory a, b;
    THistorySync syncA, syncB;
    ASSERT_TRUE(LoadHistory(a, syncA, file, 32));
    ASSERT_TRUE(LoadHistory(b, syncB, file, 32));
    // Unsaved goes up when an entry was really appended; counting a skipped repeat would make the
    // merge take an older entry for a new one.
    const auto commit = [&](THistory& list, THistorySync& sync, const std::string& text) {
        if (AddToHistory(list, text, 32).Appended)
            ++sync.Unsaved;
        return SaveHistory(list, sync, file, 32);
    };
    ASSERT_TRUE(commit(a, syncA, "a1"));
    // The second copy has seen "old" alone and finds old, a1 in the file, so a1 goes in before its
    // own b1.
    ASSERT_TRUE(commit(b, syncB, "b1"));
    ASSERT_TRUE(commit(a, syncA, "a2"));
    ASSERT_TRUE(commit(b, syncB, "b2"));
    EXPECT_EQ(ReadBytes(file), "old\r\na1\r\nb1\r\na2\r\nb2\r\n");
    EXPECT_EQ(b, (THistory { "old", "a1", "b1", "a2", "b2" }));
}

TEST(HistoryFile, UnreadableFileKeepsTheList)
{
    TTempDir dir;
    THistory history = { "kept" };
    THistorySync sync;
    EXPECT_FALSE(LoadHistory(history, sync, dir / "missing.hst", 32));
    fs::create_directory(dir / "dir.hst");
    EXPECT_FALSE(LoadHistory(history, sync, dir / "dir.hst", 32));
    // A FIFO (on Windows a device) must be refused without blocking the start.
#ifdef _WIN32
    EXPECT_FALSE(LoadHistory(history, sync, dir / "CON", 32));
#else
    ASSERT_EQ(::mkfifo((dir / "fifo.hst").c_str(), 0600), 0);
    EXPECT_FALSE(LoadHistory(history, sync, dir / "fifo.hst", 32));
#endif
    EXPECT_EQ(history, THistory { "kept" });
}

TEST(HistoryFile, FailedSaveKeepsThePreviousFileAndTheUnsavedEntries)
{
    TTempDir dir;
    WriteBytes(dir / "plain", "x");
    THistory history = { "a" };
    THistorySync sync { {}, 1, {} };
    // The parent path is a regular file: no temporary file can be made, as root too.
    EXPECT_FALSE(SaveHistory(history, sync, dir / "plain" + "/vexa_calc.hst", 32));
    fs::create_directory(dir / "dir.hst");
    EXPECT_FALSE(SaveHistory(history, sync, dir / "dir.hst", 32));
    EXPECT_TRUE(fs::is_directory(dir / "dir.hst"));
    EXPECT_EQ(ReadBytes(dir / "plain"), "x");
    EXPECT_EQ(sync.Unsaved, 1u);
}

#ifndef _WIN32
// What stands at the name but cannot be read is never replaced by the list: its entries
// would be lost. Root reads any file, so the write-only case runs as "nobody" there.
TEST(HistoryFile, SaveNeverReplacesAFileItCannotRead)
{
    TTempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.hst").c_str(), 0600), 0);
    THistory history = { "a" };
    THistorySync sync { {}, 1, {} };
    EXPECT_FALSE(SaveHistory(history, sync, dir / "fifo.hst", 32));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.hst"));

    const std::string writeOnly = dir / "writeonly.hst";
    WriteBytes(writeOnly, "entry\r\n");
    ASSERT_EQ(::chmod(writeOnly.c_str(), 0222), 0);
    // The directory is the other user's, as a data directory must be.
    ASSERT_TRUE(::geteuid() != 0 || ::chown(dir.Path().c_str(), 65534, 65534) == 0);
    const int result = RunAsOtherUser([&] {
        THistory list = { "a" };
        THistorySync childSync { {}, 1, {} };
        return SaveHistory(list, childSync, writeOnly, 32) ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(::chmod(writeOnly.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(writeOnly), "entry\r\n");
}
#endif

// Only the newest entries are kept, so of a file past the cap its end is read; the line the
// cap cuts into is no entry, and a line that starts right at the cap is whole.
TEST(HistoryFile, AFilePastTheCapIsReadFromItsEnd)
{
    TTempDir dir;
    const std::string file = dir / "big.hst";
    // The file is 14 bytes longer than the cap, so its last MaxHistoryFileBytes bytes begin inside
    // the run of x; that cut line is dropped.
    WriteBytes(file, std::string(MaxHistoryFileBytes, 'x') + "\r\nnew1\r\nnew2\r\n");
    THistory history;
    THistorySync sync;
    ASSERT_TRUE(LoadHistory(history, sync, file, 32));
    EXPECT_EQ(history, (THistory { "new1", "new2" }));

    // Together with its CRLF this line is exactly as long as the cap, so the part read begins at
    // its first y and the line counts as whole.
    const std::string whole(MaxHistoryFileBytes - 2, 'y');
    WriteBytes(file, "dropped\r\n" + whole + "\r\n");
    ASSERT_TRUE(LoadHistory(history, sync, file, 32));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(history[0] == whole) << "compared without printing 64 MiB";
}

// The last line may lack its line end; when the part read holds no line end at all, it is
// all one line the cap cuts into, and no entry.
TEST(HistoryFile, APastTheCapTailWithoutALineEnd)
{
    TTempDir dir;
    const std::string file = dir / "big.hst";
    WriteBytes(file, std::string(MaxHistoryFileBytes, 'x') + "\nnew1\nnew2");
    THistory history;
    THistorySync sync;
    ASSERT_TRUE(LoadHistory(history, sync, file, 32));
    EXPECT_EQ(history, (THistory { "new1", "new2" }));

    WriteBytes(file, "old\r\n" + std::string(MaxHistoryFileBytes + 1, 'y'));
    ASSERT_TRUE(LoadHistory(history, sync, file, 32));
    EXPECT_TRUE(history.empty()) << "the cut line is no entry; compared without printing 64 MiB";
}

// Copies of the program sharing one file, driven by a seeded random mix of commits, saves
// and hand edits of the file. After every save the file holds what a person expects: what
// it held, then the saving copy's unsaved commits, the oldest dropped past the capacity;
// so every commit is in the file once, and nothing a person removed comes back. The
// expectation is worked out on a plain list, never by the code under test.
TEST(HistoryFile, CopiesInAnyInterleavingKeepEveryCommitOnce)
{
    constexpr std::size_t Capacity = 12;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        TTempDir dir;
        const std::string file = dir / "vexa_calc.hst";
        const std::size_t copies = 2 + seed % 4;
        struct TCopy {
            THistory List;
            THistorySync Sync;
            std::vector<std::string> Pending;
        };
        std::vector<TCopy> copy(copies);
        THistory expected; // the file as a person reads it
        int serial = 0;
        for (int step = 0; step < 80; ++step) {
            TCopy& c = copy[random() % copies];
            const unsigned action = random() % 10;
            if (action < 5) {
                // A new expression, or now and then the copy's newest again (not added).
                const bool repeat = !c.List.empty() && random() % 4 == 0;
                // Appended piece by piece: GCC 12 at -O3 takes "e" + number for an overlapping copy.
                std::string text = "e";
                text += std::to_string(++serial);
                if (repeat)
                    text = c.List.back();
                if (AddToHistory(c.List, text, Capacity).Appended) {
                    ++c.Sync.Unsaved;
                    c.Pending.push_back(text);
                }
            } else if (action < 9) {
                ASSERT_TRUE(SaveHistory(c.List, c.Sync, file, Capacity)) << "seed " << seed;
                for (const auto& text : c.Pending) {
                    if (expected.empty() || expected.back() != text)
                        expected.push_back(text);
                    if (expected.size() > Capacity)
                        expected.erase(expected.begin());
                }
                c.Pending.clear();
                ASSERT_EQ(ParseHistory(ReadBytes(file), 255), expected)
                    << "seed " << seed << " step " << step;
                ASSERT_EQ(c.List, expected) << "seed " << seed;
            } else if (!expected.empty()) {
                // A person deletes one line in an editor, which rewrites the file in place.
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(random() % expected.size()));
                WriteBytes(file, FormatHistory(expected));
                expected = ParseHistory(FormatHistory(expected), 255);
            }
        }
        std::set<std::string> once(expected.begin(), expected.end());
        EXPECT_EQ(once.size(), expected.size()) << "seed " << seed;
    }
}

// Copies in processes of their own (on Windows, threads: its lock belongs to a handle, so
// two in one process exclude each other as two processes do), saving at once after each
// commit as AutoSave does: the lock keeps any save from overwriting one that ran in between.
TEST(HistoryFile, CopiesSavingAtTheSameTimeLoseNothing)
{
    TTempDir dir;
    const std::string file = dir / "vexa_calc.hst";
    constexpr int Copies = 3;
    constexpr int Commits = 40;
    const auto copy = [&file](int k) {
        THistory list;
        THistorySync sync;
        LoadHistory(list, sync, file, 255);
        for (int i = 0; i < Commits; ++i) {
            AddToHistory(list, std::to_string(k) + ":" + std::to_string(i), 255);
            ++sync.Unsaved;
            if (!SaveHistory(list, sync, file, 255))
                return false;
        }
        return true;
    };
#ifdef _WIN32
    std::vector<std::thread> threads;
    std::atomic<int> failures { 0 };
    for (int k = 0; k < Copies; ++k)
        threads.emplace_back([&, k] { failures += copy(k) ? 0 : 1; });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
#else
    std::vector<pid_t> children;
    for (int k = 0; k < Copies; ++k) {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(copy(k) ? 0 : 1);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
#endif
    const THistory saved = ParseHistory(ReadBytes(file), 255);
    EXPECT_EQ(saved.size(), std::size_t(Copies * Commits));
    EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), saved.size());
}

// A save that cannot take the lock in time writes nothing and keeps its commits for the
// next save, which writes them all.
TEST(HistoryFile, ASaveThatCannotTakeTheLockKeepsItsCommits)
{
    TTempDir dir;
    const std::string file = dir / "vexa_calc.hst";
    WriteBytes(file, "old\r\n");
    THistory list;
    THistorySync sync;
    ASSERT_TRUE(LoadHistory(list, sync, file, 32));
    AddToHistory(list, "new", 32);
    ++sync.Unsaved;
    {
        const TFileLock other(file);
        ASSERT_TRUE(other.Held());
        const auto otherCopy = [&] {
            THistory childList = list;
            THistorySync childSync = sync;
            return SaveHistory(childList, childSync, file, 32) ? 1 : childSync.Unsaved == 1 ? 0 : 2;
        };
#ifdef _WIN32
        const int result = otherCopy(); // a lock of another handle, as of another process
#else
        const int result = RunInChild([] { return true; }, otherCopy);
#endif
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ReadBytes(file), "old\r\n");
    }
    ASSERT_TRUE(SaveHistory(list, sync, file, 32));
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
}

} // namespace
