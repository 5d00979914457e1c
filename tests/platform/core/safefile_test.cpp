// SPDX-License-Identifier: MIT
// Tests of the atomic writer, the bounded reader of regular files and directory creation.
#include "platform/core/safefile.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Runs the file functions on real files, links, FIFOs and devices. A test lays out its files in a
// temporary directory of its own with plain helpers and system calls, calls the function under
// test, and then looks at the disk by other means than that function. Refusals are checked twice
// over: by the returned false or nullopt, and by the old bytes, link or FIFO still standing there.
// Counts of directory entries show whether a write left a temporary file. Some checks depend on
// the user, so tests branch on the effective user ID or fork a child that gives up root.
class SafeFileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on to build
    // file names from an empty path.
    void SetUp() override { ASSERT_FALSE(Dir.Path().empty()); }
    TTempDir Dir;
};

TEST_F(SafeFileTest, WriteReplacesTheFileKeepsItsModeAndLeavesNothingBehind)
{
    const std::string file = Dir / "a.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "first\r\n"));
    EXPECT_EQ(ReadBytes(file), "first\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    // The explicit length of 7 keeps the zero byte: s, e, \0, c, o, n, d. Taken as a C string the
    // content would end after "se", and a writer that stops at a zero byte would pass.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("se\0cond", 7)));
    EXPECT_EQ(ReadBytes(file), std::string("se\0cond", 7));
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask 07777 drops the file type bits and keeps the permissions with setuid, setgid and
    // sticky, so a stray special bit fails the test too.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntryCount(Dir.Path()), 1u);
}

// Only the permission bits carry over: the set-ID and sticky bits granted the old contents.
TEST_F(SafeFileTest, WriteKeepsThePermissionBitsOnly)
{
    const std::string file = Dir / "a.ini";
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 07777), 0);
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 07777, 07777u) << "the file system keeps no set-ID bits";

    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0777u);
}

TEST_F(SafeFileTest, WriteThroughALinkReplacesTheLinkedFile)
{
    const std::string real = Dir / "real.ini";
    const std::string link = Dir / "link.ini";
    WriteBytes(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);

    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    struct stat st { };
    // lstat describes the link itself. stat would follow it to real.ini and report a regular file,
    // even with the link intact.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST_F(SafeFileTest, AChainOfOwnLinksIsFollowedToTheEnd)
{
    WriteBytes(Dir / "real", "old");
    // This target is relative and counts from the directory the link is in, not from the working
    // directory; the next link holds a full path. The chain therefore needs both kinds resolved.
    ASSERT_EQ(::symlink("real", (Dir / "middle").c_str()), 0);
    ASSERT_EQ(::symlink((Dir / "middle").c_str(), (Dir / "link").c_str()), 0);
    EXPECT_EQ(ReadRegularFile(Dir / "link", 100), "old");
    ASSERT_TRUE(WriteFileAtomically(Dir / "link", "new"));
    EXPECT_EQ(ReadBytes(Dir / "real"), "new");
    EXPECT_EQ(EntryCount(Dir.Path()), 3u);
}

// A link that leads anywhere but to a regular file is neither read nor written through, and
// stays as it was: a plain file in its place would be a second copy of the data.
TEST_F(SafeFileTest, ALinkToNoRegularFileIsRefused)
{
    ASSERT_EQ(::mkfifo((Dir / "fifo").c_str(), 0600), 0);
    ::mkdir((Dir / "dir").c_str(), 0700);
    // The link "loop" names itself, so following it never reaches a file and the system gives up
    // with an error.
    const struct {
        const char* Name;
        std::string Target;
    } links[] = { { "dangling", Dir / "nothing" }, { "to_fifo", Dir / "fifo" }, { "to_dir", Dir / "dir" },
        { "to_device", "/dev/null" }, { "loop", Dir / "loop" } };
    for (const auto& link : links) {
        const std::string name = Dir / link.Name;
        ASSERT_EQ(::symlink(link.Target.c_str(), name.c_str()), 0);
        EXPECT_EQ(ReadRegularFile(name, 100), std::nullopt) << link.Name;
        EXPECT_FALSE(WriteFileAtomically(name, "new")) << link.Name;
        struct stat st { };
        ASSERT_EQ(::lstat(name.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link.Name;
        // A dangling link still occupies its name, so it doesn't count as missing although its
        // target does.
        EXPECT_FALSE(FileIsMissing(name)) << link.Name;
    }
    // Had the write gone through the dangling link, it would have created this file.
    EXPECT_TRUE(FileIsMissing(Dir / "nothing"));
    struct stat st { };
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Seven entries are the FIFO, the directory and the five links.
    EXPECT_EQ(EntryCount(Dir.Path()), 7u) << "a temporary file was left behind";
}

// Another user could point such a link, or change such a file, at will. As a plain user
// another's file is one of root's; as root the test makes the file or the link nobody's.
TEST_F(SafeFileTest, ALinkOrTargetOfAnotherUserIsRefused)
{
    const bool root = ::geteuid() == 0;
    const std::string theirs = root ? Dir / "theirs" : std::string("/etc/passwd");
    const std::string before = root ? "their data" : ReadBytes(theirs);
    if (root) {
        WriteBytes(theirs, before);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        // Mode 0666 lets everyone read and write, so the refusals below have to come from the
        // owner and not from the permission bits.
        ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    }
    ASSERT_EQ(::symlink(theirs.c_str(), (Dir / "link").c_str()), 0);
    EXPECT_EQ(ReadRegularFile(Dir / "link", 1 << 20), std::nullopt);
    bool cut = false;
    EXPECT_EQ(ReadRegularFileTail(Dir / "link", 1 << 20, &cut), std::nullopt);
    EXPECT_FALSE(WriteFileAtomically(Dir / "link", "new"));
    EXPECT_EQ(ReadBytes(theirs), before);

    if (!root)
        return;
    WriteBytes(Dir / "mine", "mine");
    ASSERT_EQ(::symlink((Dir / "mine").c_str(), (Dir / "their_link").c_str()), 0);
    // lchown changes the link and leaves its target alone. chown would follow it and give away
    // "mine", and the test would no longer have a foreign link to an own file.
    ASSERT_EQ(::lchown((Dir / "their_link").c_str(), 65534, 65534), 0);
    EXPECT_EQ(ReadRegularFile(Dir / "their_link", 100), std::nullopt);
    EXPECT_FALSE(WriteFileAtomically(Dir / "their_link", "new"));
    EXPECT_EQ(ReadBytes(Dir / "mine"), "mine");
}

TEST_F(SafeFileTest, ASpecialFileIsNeverReplaced)
{
    ASSERT_EQ(::mkfifo((Dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(WriteFileAtomically(Dir / "fifo", "new"));
    struct stat st { };
    // Nothing here opens the FIFO to check it, since an open could wait for the other end; lstat
    // reads its type without that.
    ASSERT_EQ(::lstat((Dir / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(SafeFileTest, TailReadTakesTheEndOfALargerFile)
{
    WriteBytes(Dir / "ten", "0123456789");
    // The flag starts as the opposite of the expected result, so the call has to clear it and not
    // merely leave it alone.
    bool cut = true;
    EXPECT_EQ(ReadRegularFileTail(Dir / "ten", 100, &cut), "0123456789");
    EXPECT_FALSE(cut);
    EXPECT_EQ(ReadRegularFileTail(Dir / "ten", 4, &cut), "6789");
    EXPECT_TRUE(cut);
    // A limit equal to the size is the edge case: all 10 bytes fit in 10, so nothing is cut and
    // the flag left true by the call before must go back to false.
    EXPECT_EQ(ReadRegularFileTail(Dir / "ten", 10, &cut), "0123456789");
    EXPECT_FALSE(cut);
}

// A save killed before its rename leaves a named temporary file. A writer holds a lock on
// its temporary until the rename, which is what tells a live one: a process id says nothing
// across PID namespaces (a live writer's looks dead from another namespace, and a dead one's
// may belong to a live process). Only unlocked temporaries of this file that are ours go.
TEST_F(SafeFileTest, OnlyUnheldTemporariesOfOursAreRemoved)
{
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string gone = std::to_string(dead);
    const std::string live = std::to_string(::getppid());
    struct TName {
        std::string Name;
        bool Held;
        bool Removed;
    };
    const TName names[] = { { ".a.ini." + gone + "-0.tmp", false, true },
        { ".a.ini." + live + "-17.tmp", false, true }, // a live pid, though no writer of ours
        { ".a.ini." + gone + "-1.tmp", true, false }, // a writer in another PID namespace
        { ".a.ini." + std::to_string(::getpid()) + "-0.tmp", true, false },
        { ".b.ini." + gone + "-0.tmp", false, false }, { ".a.ini." + gone + "-x.tmp", false, false },
        { "a.ini", false, false } };
    std::vector<int> holders;
    for (const auto& name : names) {
        WriteBytes(Dir / name.Name, "x");
        if (name.Held) {
            holders.push_back(::open((Dir / name.Name).c_str(), O_RDONLY));
            ASSERT_EQ(::flock(holders.back(), LOCK_EX), 0);
        }
    }
    const std::string link = ".a.ini." + gone + "-2.tmp";
    ASSERT_EQ(::symlink("a.ini", (Dir / link).c_str()), 0);
    RemoveStaleTemporaries(Dir / "a.ini");
    for (const auto& name : names)
        EXPECT_EQ(FileIsMissing(Dir / name.Name), name.Removed) << name.Name;
    EXPECT_FALSE(FileIsMissing(Dir / link));
    for (const int fd : holders)
        ::close(fd);

    // Another user's leftover stays, however stale.
    if (::geteuid() == 0) {
        const std::string theirs = Dir / (".a.ini." + gone + "-3.tmp");
        WriteBytes(theirs, "x");
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        RemoveStaleTemporaries(Dir / "a.ini");
        EXPECT_FALSE(FileIsMissing(theirs));
    }
}

// The directory that holds a data file is vetted as the file is: no other user may be able
// to swap what is in it. Refused is refused for reading and writing, and nothing is made.
TEST_F(SafeFileTest, ADataDirectoryOthersCouldChangeIsRefused)
{
    const std::string shared = Dir / "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    WriteBytes(shared + "/a.ini", "x");
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    EXPECT_FALSE(ReadRegularFile(shared + "/a.ini", 100));
    EXPECT_FALSE(WriteFileAtomically(shared + "/a.ini", "y"));
    EXPECT_FALSE(EnsureDirectory(shared));
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    EXPECT_EQ(ReadRegularFile(shared + "/a.ini", 100), "x");

    // A directory of another user: the test's own, seen by "nobody" when we are root; the
    // root directory for a plain user.
    WriteBytes(Dir / "theirs.ini", "x");
    ASSERT_EQ(::chmod((Dir / "theirs.ini").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(Dir.Path().c_str(), 0755), 0);
    const bool root = ::geteuid() == 0;
    const int result = RunAsOtherUser([&] {
        if (root)
            return EnsureDirectory(Dir.Path()) || ReadRegularFile(Dir / "theirs.ini", 9) ? 1
                : ReadDocumentFile(Dir / "theirs.ini", 9) == "x"                         ? 0
                                                                                         : 2;
        return EnsureDirectory("/") ? 1 : 0;
    });
    // A document the program only reads, such as an installed help file, may lie there.
    EXPECT_EQ(result, 0);
}

// As root, with ~/.config another user's link into a root-only directory, nothing may be
// made there: a link on the way must be the user's or root's.
TEST_F(SafeFileTest, ALinkOfAnotherUserOnTheWayIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link of another user";
    const std::string target = Dir / "rootonly";
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    const std::string link = Dir / "config";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(EnsureDirectory(link + "/vexa_calc"));
    EXPECT_FALSE(WriteFileAtomically(link + "/a.ini", "x"));
    EXPECT_EQ(EntryCount(target), 0u);
    // The same link of ours (or root's) leads the way.
    ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
    EXPECT_TRUE(EnsureDirectory(link + "/vexa_calc"));
    EXPECT_TRUE(WriteFileAtomically(link + "/vexa_calc/a.ini", "x"));
    EXPECT_EQ(ReadBytes(target + "/vexa_calc/a.ini"), "x");
}

// The lock beside the file: a second holder waits for it, and past the wait it is not held.
TEST_F(SafeFileTest, ALockHeldElsewhereIsNotTakenWithinTheWait)
{
    const std::string file = Dir / "a.ini";
    {
        const TFileLock first(file);
        ASSERT_TRUE(first.Held());
        // flock locks belong to an open file, so another process shows the conflict plainly.
        const int result = RunInChild([] { return true; },
            [&] {
                const TFileLock second(file, std::chrono::milliseconds(50));
                return second.Held() ? 1 : 0;
            });
        EXPECT_EQ(result, 0);
    }
    const int result = RunInChild(
        [] { return true; }, [&] { return TFileLock(file, std::chrono::milliseconds(50)).Held() ? 1 : 0; });
    EXPECT_EQ(result, 1);
    // The data file itself is never what is locked, nor made by the lock.
    EXPECT_TRUE(FileIsMissing(file));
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
    // The result tells three cases apart: 1 for a write that succeeded, 0 for a failure with
    // EFBIG, 2 for a failure with another errno. The writer must therefore keep the errno of the
    // failed write through its own tidying up.
    const auto writeBig = [&] {
        return WriteFileAtomically(Dir / "kept.ini", big) ? 1 : errno == EFBIG ? 0 : 2;
    };
    EXPECT_EQ(RunWithFileSizeLimit(1000, writeBig), 0) << "disk full";
    EXPECT_EQ(ReadBytes(Dir / "kept.ini"), old);
    // The three entries are dir.ini, plain and kept.ini.
    EXPECT_EQ(EntryCount(Dir.Path()), 3u) << "a temporary file was left behind";
}

// Root may write any file, so as root the check runs in a child that has become "nobody".
TEST_F(SafeFileTest, AReadOnlyFileIsNotReplacedThoughTheDirectoryAllowsIt)
{
    const std::string file = Dir / "locked.ini";
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    // With 0777 the child may create and rename files here whoever it is, so the directory would
    // permit the replacement and the file's own mode has to stop it.
    ASSERT_EQ(::chmod(Dir.Path().c_str(), 0777), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first: once the user ID is given up, the process may no longer change its
        // group. Exit code 99 keeps a failure here apart from a write that wrongly succeeded,
        // which gives 1.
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
    // Reaching the cap is no error: the first 4 bytes come back, where the tail read of the same
    // file gives the last 4.
    EXPECT_EQ(ReadRegularFile(Dir / "ten", 4), "0123");
    // An empty file gives an empty string, which differs from the nullopt of a file that can't be
    // read.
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
    // a/b is a parent made on the way to c, so this shows that the private mode isn't kept for the
    // last directory alone.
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
