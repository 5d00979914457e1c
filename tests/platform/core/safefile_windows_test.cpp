// SPDX-License-Identifier: MIT
// Tests of the Windows file layer: atomic replace, refusals that keep the old file, leftovers, the save lock,
// the per-user and program directories.
#include "platform/core/safefile.h"
#include "platform/core/userdirs.h"
#include "tests/support/gtesthelpers.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <windows.h>

namespace {

// Runs the file functions on real files and checks both what they return and what is left on disk.
// The fixture gives each test a directory of its own in Dir and stops the test when it has no
// path; the entry counts rely on that directory holding only what the test put there. OpenSharing
// plays another program by keeping a handle open, and two tables of cases drive RefusalTest and
// UserDataDirectoryTest. The directory tests mostly compare strings, with forward slashes and a
// closing separator as the expected form.
class WindowsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(Dir.Path().empty()); }
    TTempDir Dir;
};

// The share flags say what others may still do with the file while the handle is open. OPEN_ALWAYS
// creates a missing file, so a test can make and hold one in a single step. The caller checks for
// INVALID_HANDLE_VALUE and closes the handle.
HANDLE OpenSharing(const std::string& fileName, DWORD share)
{
    const std::wstring wide = std::filesystem::path(fileName).wstring();
    return ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, share, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(WindowsFileTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary)
{
    const std::string file = Dir / "data.ini";
    WriteBytes(file, "old\r\n");
    const auto before = RegularFileStamp(file);
    ASSERT_TRUE(before);

    TFileStamp written;
    ASSERT_TRUE(WriteFileAtomically(file, "new\r\nline\n", &written));
    EXPECT_EQ(ReadBytes(file), "new\r\nline\n") << "written as given, no line end translated";
    // The one entry is data.ini itself; a temporary left behind would make it two.
    EXPECT_EQ(EntryCount(Dir.Path()), 1u);
    EXPECT_EQ(RegularFileStamp(file), written);
    EXPECT_NE(written.Inode, before->Inode) << "a new file was renamed over the old one";
    EXPECT_EQ(ReadRegularFile(file, 1 << 20), "new\r\nline\n");
}

// One row of the refusal table. Place is a plain function pointer, so its lambdas cannot capture
// and get the directory as an argument. PrintTo makes a failure show the row's name instead of its
// raw bytes.
struct TRefusalCase {
    const char* Name;
    void (*Place)(const TTempDir& dir); // puts something in the way of dir/"data.ini"
    // The name given to the write, which need not be the entry Place made: "data.ini/inner.ini"
    // goes through a file called data.ini.
    const char* FileName;
    bool Readable; // refused for writing only
    friend void PrintTo(const TRefusalCase& row, std::ostream* out) { *out << row.Name; }
};

class RefusalTest : public WindowsFileTest, public ::testing::WithParamInterface<TRefusalCase> { };

TEST_P(RefusalTest, IsRefusedAndWhatStoodThereStays)
{
    GetParam().Place(Dir);
    const std::string file = Dir / GetParam().FileName;
    // Counted after Place, so the obstacle itself is included and only something added by the
    // failed write changes the number.
    const auto entries = EntryCount(Dir.Path());
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadRegularFile(file, 1 << 20).has_value(), GetParam().Readable);
    EXPECT_EQ(EntryCount(Dir.Path()), entries) << "no temporary left";
    // The rows with a directory, a device name or a bad name have no regular data.ini, so the
    // content is compared only for the read-only file and the file used as a directory.
    if (std::filesystem::is_regular_file(Dir / "data.ini")) {
        EXPECT_EQ(ReadBytes(Dir / "data.ini"), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusalTest,
    ::testing::Values(
        TRefusalCase { "ADirectoryAtTheName",
            [](const TTempDir& d) { std::filesystem::create_directory(d / "data.ini"); }, "data.ini", false },
        TRefusalCase { "AReadOnlyFile",
            [](const TTempDir& d) {
                WriteBytes(d / "data.ini", "old");
                // On Windows, taking away the write permission sets the read-only attribute, which
                // blocks replacing the file but not reading it.
                std::filesystem::permissions(d / "data.ini", std::filesystem::perms::owner_write,
                    std::filesystem::perm_options::remove);
            },
            "data.ini", true },
        TRefusalCase { "AFileAsTheDirectory", [](const TTempDir& d) { WriteBytes(d / "data.ini", "old"); },
            "data.ini/inner.ini", false },
        // A device name stands for the device in every directory: never read, never replaced.
        TRefusalCase { "ADeviceName", [](const TTempDir&) {}, "NUL", false },
        TRefusalCase { "NoValidUtf8", [](const TTempDir&) {}, "data\xff.ini", false }),
    RowName);

// Another program that has the file open keeps it from being replaced: a short while is
// waited out, a long one fails the save with the old file whole.
TEST_F(WindowsFileTest, AFileHeldOpenElsewhereIsReplacedOnceItIsLetGo)
{
    const std::string file = Dir / "data.ini";
    WriteBytes(file, "old");
    // Even a handle that shares reading, writing and deletion keeps the file from being replaced,
    // as the second half of the test shows.
    const HANDLE reader = OpenSharing(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The handle is closed from a second thread because the write blocks this one. The write must
    // still be trying after 100 ms to succeed.
    std::thread letGo([reader] {
        ::Sleep(100);
        ::CloseHandle(reader);
    });
    EXPECT_TRUE(WriteFileAtomically(file, "new"));
    letGo.join();
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(EntryCount(Dir.Path()), 1u);

    const HANDLE holder = OpenSharing(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Nobody releases this handle during the call, so the write has to give up by itself and
    // return false.
    EXPECT_FALSE(WriteFileAtomically(file, "newer"));
    ::CloseHandle(holder);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(EntryCount(Dir.Path()), 1u) << "no temporary left";
}

TEST_F(WindowsFileTest, TheTailOfALargeFileIsReadWithItsStamp)
{
    const std::string file = Dir / "data.hst";
    WriteBytes(file, "0123456789");
    bool cut = false;
    TFileStamp stamp;
    // Four of the ten bytes are asked for, so the last four come back and cut reports that the
    // front is missing.
    EXPECT_EQ(ReadRegularFileTail(file, 4, &cut, &stamp), "6789");
    EXPECT_TRUE(cut);
    EXPECT_EQ(RegularFileStamp(file), stamp);
    // A limit equal to the file's size cuts nothing. cut is still true from the call before, so
    // the function must also write false to it.
    EXPECT_EQ(ReadRegularFileTail(file, 10, &cut), "0123456789");
    EXPECT_FALSE(cut);
}

TEST_F(WindowsFileTest, OnlyTheTemporariesNobodyHoldsAreRemoved)
{
    const std::string file = Dir / "data.ini";
    WriteBytes(file, "kept");
    WriteBytes(Dir / ".data.ini.12-0.tmp", "left by a killed save");
    WriteBytes(Dir / ".data.ini.x-0.tmp", "not one of ours");
    WriteBytes(Dir / ".other.ini.12-0.tmp", "another file's");
    // A running save keeps its temporary open, sharing only the rename.
    const HANDLE held = OpenSharing(Dir / ".data.ini.13-0.tmp", FILE_SHARE_DELETE);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    // Of the four temporaries only 12-0 may go: 13-0 is open without read or write sharing, x-0
    // has no number where one belongs, and the last carries another file's name.
    RemoveStaleTemporaries(file);
    ::CloseHandle(held);
    EXPECT_FALSE(std::filesystem::exists(Dir / ".data.ini.12-0.tmp"));
    EXPECT_TRUE(std::filesystem::exists(Dir / ".data.ini.13-0.tmp"));
    EXPECT_TRUE(std::filesystem::exists(Dir / ".data.ini.x-0.tmp"));
    EXPECT_TRUE(std::filesystem::exists(Dir / ".other.ini.12-0.tmp"));
    EXPECT_EQ(ReadBytes(file), "kept");
}

TEST_F(WindowsFileTest, TheSaveLockIsHeldByOneAtATime)
{
    const std::string file = Dir / "data.ini";
    {
        const TFileLock first(file);
        ASSERT_TRUE(first.Held());
        // The lock is refused even to the same thread that holds it. The 50 ms limit keeps this
        // line from waiting for a release that can only come at the end of the block.
        const TFileLock second(file, std::chrono::milliseconds(50));
        EXPECT_FALSE(second.Held()) << "not while the first holds it, and the wait ended";
    }
    const TFileLock again(file, std::chrono::milliseconds(50));
    EXPECT_TRUE(again.Held()) << "released with its holder";
}

TEST_F(WindowsFileTest, DirectoriesAreMadeWithTheirParentsButNeverOverAFile)
{
    EXPECT_TRUE(EnsureDirectory(Dir / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(Dir / "a/b/c"));
    EXPECT_TRUE(EnsureDirectory(Dir / "a/b/c/")) << "an existing one, with its separator";
    WriteBytes(Dir / "file", "");
    // A file in the way fails the call both as a parent and, on the next line, as the directory
    // asked for.
    EXPECT_FALSE(EnsureDirectory(Dir / "file/d"));
    EXPECT_FALSE(EnsureDirectory(Dir / "file"));
    EXPECT_TRUE(FileIsMissing(Dir / "none"));
    // A missing parent counts as missing too, although Windows reports a path not found
    // differently from a file not found.
    EXPECT_TRUE(FileIsMissing(Dir / "none/deeper"));
    EXPECT_FALSE(FileIsMissing(Dir / "file"));
}

struct TUserDirCase {
    const char* Name;
    const char* AppData;
    const char* Expected;
    friend void PrintTo(const TUserDirCase& row, std::ostream* out) { *out << row.Name; }
};

class UserDataDirectoryTest : public ::testing::TestWithParam<TUserDirCase> { };

TEST_P(UserDataDirectoryTest, IsBesideTheRoamingApplicationData)
{
    // The home directory is valid in every row, so the rows expecting an empty result also show
    // that it is not used as a fallback.
    EXPECT_EQ(UserDataDirectory({ GetParam().AppData, "C:/Users/ann" }), GetParam().Expected);
}

// A closing separator is not doubled, and a share counts as absolute. "C:AppData" does not, since
// it depends on the current directory of drive C.
INSTANTIATE_TEST_SUITE_P(Folders, UserDataDirectoryTest,
    ::testing::Values(TUserDirCase { "OnADrive", "C:/Users/ann/AppData/Roaming",
                          "C:/Users/ann/AppData/Roaming/vexa_calc/" },
        TUserDirCase { "WithItsSeparator", "D:/Profiles/", "D:/Profiles/vexa_calc/" },
        TUserDirCase { "OnAShare", "//server/profiles/ann", "//server/profiles/ann/vexa_calc/" },
        TUserDirCase { "RelativeIsNone", "AppData/Roaming", "" },
        TUserDirCase { "DriveRelativeIsNone", "C:AppData", "" }, TUserDirCase { "UnknownIsNone", "", "" }),
    RowName);

// Reads the folders of the account running the test, so only the form of the result can be
// checked, not its value.
TEST(WindowsUserDirsTest, TheKnownFoldersGiveAnAbsoluteDirectoryWithSlashes)
{
    const TUserDirs dirs = CurrentUserDirs();
    const std::string directory = UserDataDirectory(dirs);
    ASSERT_FALSE(directory.empty()) << "roaming application data: " << dirs.XdgConfigHome;
    EXPECT_TRUE(directory.ends_with("/vexa_calc/")) << directory;
    EXPECT_EQ(directory.find('\\'), std::string::npos) << directory;
}

TEST_F(WindowsFileTest, TheProgramDirectoryIsAbsoluteAndAWritableOneStaysClean)
{
    EXPECT_EQ(ProgramDirectory("C:\\Program Files\\Vexa\\vexa_calc.exe"), "C:/Program Files/Vexa/");
    // "sub" is never created, yet the ".." after it is resolved and the result equals the
    // directory's own path.
    EXPECT_EQ(ProgramDirectory(Dir / "sub/../vexa_calc.exe"), Dir.Path());
    EXPECT_TRUE(DirectoryAcceptsFiles(Dir.Path()));
    EXPECT_EQ(EntryCount(Dir.Path()), 0u) << "the probe is gone";
    EXPECT_FALSE(DirectoryAcceptsFiles(Dir / "none/"));
    WriteBytes(Dir / "marker", "");
    EXPECT_FALSE(FileIsMissing(Dir / "marker"));
    // Also shows that asking about "none/" above did not create it.
    EXPECT_TRUE(FileIsMissing(Dir / "none"));
}

} // namespace
