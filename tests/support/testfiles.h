// SPDX-License-Identifier: MIT
// Test helpers for file faults: a private temporary directory, raw reads and writes, a child with a file-size
// limit.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#ifdef _WIN32
#include <random>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// A new private directory under the system's temporary one, with its trailing separator;
// empty when none could be made.
inline std::string MakeTemporaryDirectory()
{
#ifdef _WIN32
    // With / throughout, as the program writes its paths.
    std::error_code error;
    const std::string base = std::filesystem::temp_directory_path(error).generic_string();
    std::random_device random;
    for (int attempt = 0; attempt < 100 && !error; ++attempt) {
        const std::string path
            = base + (base.ends_with('/') ? "" : "/") + "vexa_test." + std::to_string(random());
        if (std::filesystem::create_directory(path, error))
            return path + "/";
    }
    return {};
#else
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base == '/' ? base : "/tmp") + "/vexa_test.XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string();
#endif
}

// A fresh directory per test, so tests run in parallel without meeting; removed with its contents.
class TTempDir {
public:
    TTempDir()
        : FPath(MakeTemporaryDirectory())
    {
    }
    ~TTempDir()
    {
        std::error_code ignored;
        if (!FPath.empty())
            std::filesystem::remove_all(FPath, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    // The directory with its trailing separator; empty when it could not be made.
    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + name; }

private:
    std::string FPath;
};

inline void WriteBytes(const std::string& fileName, const std::string& bytes)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names in a directory, to show that no temporary file was left behind. The lock files
// that saves take (".<name>.lock") stay by design and are not counted.
inline std::size_t EntryCount(const std::string& directory)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (!(name.front() == '.' && name.ends_with(".lock")))
            ++count;
    }
    return count;
}

#ifndef _WIN32
// Runs body in a child process once setUp succeeded there. Returns body's result, 99 when
// setUp failed, or -1 when the child did not exit normally.
inline int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(setUp() ? body() : 99);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs body in a child process whose files may not grow past limitBytes, as on a full disk.
// SIGXFSZ is ignored there, so an oversized write fails with EFBIG instead of killing the
// child. Returns body's result, or -1 when the child did not exit normally. Works for root.
inline int RunWithFileSizeLimit(rlim_t limitBytes, const std::function<int()>& body)
{
    return RunInChild(
        [limitBytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit { limitBytes, limitBytes };
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

// Runs body in a child process that, when we are root, has become "nobody" (root ignores
// permission bits, so a fault of access rights shows only as another user); a plain user
// stays who they are. Returns body's result, 99 when the user could not be changed, or -1
// when the child did not exit normally.
inline int RunAsOtherUser(const std::function<int()>& body)
{
    return RunInChild(
        [] { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); }, body);
}
#endif
