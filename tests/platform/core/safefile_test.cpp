// Tests of the atomic writer, the bounded reader of regular files and directory creation.
#include "platform/core/safefile.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(Dir.Path().empty()); }
    TTempDir Dir;
};

TEST_F(SafeFileTest, WriteReplacesTheFileKeepsItsModeAndLeavesNothingBehind)
{
    const std::string file = Dir / "a.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "first\r\n"));
    EXPECT_EQ(ReadBytes(file), "first\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(file, std::string("se\0cond", 7)));
    EXPECT_EQ(ReadBytes(file), std::string("se\0cond", 7));
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntryCount(Dir.Path()), 1u);
}

TEST_F(SafeFileTest, WriteThroughALinkReplacesTheLinkedFile)
{
    const std::string real = Dir / "real.ini";
    const std::string link = Dir / "link.ini";
    WriteBytes(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);

    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    struct stat st { };
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(real), "new");
}

// Each fault is one a root user meets too, since root ignores permission bits.
TEST_F(SafeFileTest, WriteFailuresReportFalseAndKeepTheOldFile)
{
    ::mkdir((Dir / "dir.ini").c_str(), 0700);
    WriteBytes(Dir / "plain", "not a directory");
    const std::string old = "[Environ]\r\nCustomBase=16\r\n";
    WriteBytes(Dir / "kept.ini", old);

    EXPECT_FALSE(WriteFileAtomically(Dir / "dir.ini", "x")) << "directory where the file should be";
    EXPECT_FALSE(WriteFileAtomically(Dir / "plain/a.ini", "x")) << "parent is a regular file";
    EXPECT_FALSE(WriteFileAtomically(Dir / "missing/a.ini", "x")) << "parent does not exist";
    EXPECT_FALSE(WriteFileAtomically("", "x"));

    const std::string big(100000, 'x');
    const auto writeBig = [&] {
        return WriteFileAtomically(Dir / "kept.ini", big) ? 1 : errno == EFBIG ? 0 : 2;
    };
    EXPECT_EQ(RunWithFileSizeLimit(1000, writeBig), 0) << "disk full";
    EXPECT_EQ(ReadBytes(Dir / "kept.ini"), old);
    EXPECT_EQ(EntryCount(Dir.Path()), 3u) << "a temporary file was left behind";
}

// Root may write any file, so as root the check runs in a child that has become "nobody".
TEST_F(SafeFileTest, AReadOnlyFileIsNotReplacedThoughTheDirectoryAllowsIt)
{
    const std::string file = Dir / "locked.ini";
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(Dir.Path().c_str(), 0777), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(WriteFileAtomically(file, "new") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadBytes(file), "old");
}

// Root may replace anyone's file; were the new one root's, its user could not replace it again.
TEST_F(SafeFileTest, RootReplacingAUsersFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    const std::string file = Dir / "user.ini";
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);

    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(ReadBytes(file), "new");
}

TEST_F(SafeFileTest, ReadTakesOnlyRegularFilesAndStopsAtTheCap)
{
    WriteBytes(Dir / "ten", "0123456789");
    WriteBytes(Dir / "empty", "");
    ASSERT_EQ(::mkfifo((Dir / "fifo").c_str(), 0600), 0);

    EXPECT_EQ(ReadRegularFile(Dir / "ten", 100), "0123456789");
    EXPECT_EQ(ReadRegularFile(Dir / "ten", 4), "0123");
    EXPECT_EQ(ReadRegularFile(Dir / "empty", 100), "");
    // A FIFO without a writer would block a plain open or read for ever.
    EXPECT_EQ(ReadRegularFile(Dir / "fifo", 100), std::nullopt);
    EXPECT_EQ(ReadRegularFile(Dir.Path(), 100), std::nullopt);
    EXPECT_EQ(ReadRegularFile("/dev/zero", 100), std::nullopt);
    EXPECT_EQ(ReadRegularFile(Dir / "missing", 100), std::nullopt);
    EXPECT_EQ(ReadRegularFile(Dir / "ten/below", 100), std::nullopt);
}

TEST_F(SafeFileTest, EnsureDirectoryMakesPrivateParentsAndRefusesAFileInTheWay)
{
    const std::string nested = Dir / "a/b/c/";
    ASSERT_TRUE(EnsureDirectory(nested));
    EXPECT_TRUE(EnsureDirectory(nested)) << "an existing directory is fine";
    struct stat st { };
    ASSERT_EQ(::stat((Dir / "a/b").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    WriteBytes(Dir / "file", "x");
    EXPECT_FALSE(EnsureDirectory(Dir / "file"));
    EXPECT_FALSE(EnsureDirectory(Dir / "file/sub"));
    EXPECT_FALSE(EnsureDirectory(""));
}

TEST_F(SafeFileTest, FileIsMissingOnlyWhenNothingStandsThere)
{
    WriteBytes(Dir / "file", "x");
    EXPECT_TRUE(FileIsMissing(Dir / "none"));
    EXPECT_FALSE(FileIsMissing(Dir / "file"));
    EXPECT_FALSE(FileIsMissing(Dir.Path()));
}

} // namespace
