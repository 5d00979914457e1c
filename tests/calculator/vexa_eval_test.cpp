// SPDX-License-Identifier: MIT
// vexa_eval end to end: its process, arguments, standard input, output and exit status.
#include "tests/support/testfiles.h"
#include "tests/support/testlocale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <locale.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each test starts the real program as a child process through RunEval and compares the text and
// exit status it leaves behind. RunEval points the child's three standard streams at files in a
// scratch directory, waits for the child to end, then reads the output files back into a TRun. The
// stream failure tests pass a prepare callback, often built by Replace, which runs in the child
// after that redirection and so overrides it. The exit statuses checked are 0 for success, 1 for
// an expression that failed, 2 for wrong usage and 3 for a stream that failed.
struct TRun {
    // Stays -1 for a child that did not exit by itself. An exit status is 0 to 255, so -1 cannot
    // match an expected one.
    int Status = -1;
    std::string Out, Err;
};

// The command line that runs the built vexa_eval with the arguments: a cross build runs it
// through its emulator, whose words are split at blanks.
std::vector<std::string> EvalCommand(const std::vector<std::string>& args)
{
    std::vector<std::string> command;
    for (std::istringstream words(VEXA_EMULATOR); words;) {
        std::string word;
        if (words >> word)
            command.push_back(word);
    }
    command.push_back(std::string(VEXA_BIN_DIR) + "/vexa_eval");
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// The words as the null-terminated array that exec takes; the words must outlive it.
std::vector<char*> ExecArray(std::vector<std::string>& words)
{
    std::vector<char*> array;
    for (auto& word : words)
        array.push_back(word.data());
    array.push_back(nullptr);
    return array;
}

// Runs the built vexa_eval with the arguments, the text on its standard input and only
// the given environment, in a scratch directory of its own. prepare runs in the child
// just before the program starts, to put other files in place of the standard streams.
TRun RunEval(const std::vector<std::string>& args, const std::string& input = "",
    const std::vector<std::string>& environment = { "LC_ALL=C" }, const std::function<void()>& prepare = {})
{
    const TTempDir dir;
    WriteBytes(dir / "in", input);
    std::vector<std::string> command = EvalCommand(args);
    std::vector<std::string> variables = environment;
    const std::vector<char*> argv = ExecArray(command);
    const std::vector<char*> envp = ExecArray(variables);

    const pid_t child = fork();
    if (child == 0) {
        const int in = open((dir / "in").c_str(), O_RDONLY);
        const int out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (prepare)
            prepare();
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    TRun run;
    int status = 0;
    waitpid(child, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadBytes(dir / "out");
    run.Err = ReadBytes(dir / "err");
    return run;
}

TEST(VexaEval, ArgumentsOneLineEach)
{
    // The engine's 0.1 is the nearest Real48, 0.10000000000002273..., which shows as
    // 0.100000000000023 at 15 significant digits. The argument -2^2 starts with a minus and is
    // still taken as an expression, not as an option.
    const TRun run = RunEval({ "--regional", "us", "1+2", "0.1", "-2^2", "$ff" });
    EXPECT_EQ(run.Out, "3\n0.100000000000023\n4\n255\n"); // -2^2 is 4: the sign binds first
    EXPECT_EQ(run.Status, 0);
}

TEST(VexaEval, AnErrorMakesStatusOne)
{
    // The error text goes to standard output in the place of the result, and the next expression
    // is still evaluated. One error among good results is enough for status 1.
    const TRun run = RunEval({ "--regional=us", "1/0", "2" });
    EXPECT_EQ(run.Out, "Division by 0\n2\n");
    EXPECT_EQ(run.Status, 1);
}

TEST(VexaEval, FailurePrintsItsMessage)
{
    const TRun run = RunEval({ "ROUND(3E9)", "1E39" });
    EXPECT_EQ(run.Out, "Invalid floating point operation\nFloating point overflow\n");
    EXPECT_EQ(run.Status, 1);
}

TEST(VexaEval, StandardInputLinesWithCarriageReturns)
{
    // Without expressions the program reads standard input. Each input line gives one output line,
    // even a blank one, so the results stay aligned with the input.
    const TRun run = RunEval({}, "1+1\r\n\n  \r\n2*3"); // the last line has no line end
    EXPECT_EQ(run.Out, "2\n\n\n6\n");
    EXPECT_EQ(run.Status, 0); // blank lines are no error
}

TEST(VexaEval, FormatsAndCustomBase)
{
    // Negative numbers show as a sign and a magnitude, not as two's complement.
    EXPECT_EQ(RunEval({ "--format", "hex", "255", "-255" }).Out, "FF\n-FF\n");
    EXPECT_EQ(RunEval({ "--format=bin", "5" }).Out, "101\n");
    EXPECT_EQ(RunEval({ "--format", "oct", "8" }).Out, "10\n");
    EXPECT_EQ(RunEval({ "--format", "curr", "--regional", "us", "-1234.5" }).Out, "($1,234.50)\n");
    // 35 is 1*32 + 3, hence the digits 1 and 3.
    EXPECT_EQ(RunEval({ "--format", "cust", "35" }).Out, "13\n"); // base 32 by default
    EXPECT_EQ(RunEval({ "--format", "cust", "--custom-base", "2", "35" }).Out, "100011\n");
    EXPECT_EQ(RunEval({ "--format", "dec", "3E9" }).Out, "3000000000\n");
}

TEST(VexaEval, TsvFields)
{
    // Every row has nine tab-separated fields, whatever its kind. For 255 the second field is the
    // Real48 in hex: exponent byte 88 is 136 - 129 = 7, and the last byte 7f makes the mantissa
    // 1.9921875, which times 2^7 is 255. The last field is base 32: 7*32 + 31 is 7V. 3E9 is beyond
    // 32 bits, so only its main field has a value.
    const TRun run = RunEval({ "--tsv", "--regional", "us", "255", "1/0", " ", "ROUND(3E9)", "3E9", "-" });
    EXPECT_EQ(run.Out,
        "ok\t88000000007f\t255\t11111111\t377\t255\tFF\t$255.00\t7V\n"
        "error\t9\tDivision by 0\tError\tError\tError\tError\tError\tError\n"
        "empty\t\t\t\t\t\t\t\t\n"
        "failure\tInvalid floating point operation\t\t\t\t\t\t\t\n"
        "ok\ta000005ed032\t3000000000\tError\tError\tError\tError\tError\tError\n"
        "error\t6\tEmpty expression\tError\tError\tError\tError\tError\tError\n");
    EXPECT_EQ(run.Status, 1);
}

TEST(VexaEval, TsvMainBoxFollowsFormat)
{
    // Exponent byte 81 stands for 2^0, and the last byte 80 holds just the sign bit.
    EXPECT_EQ(RunEval({ "--tsv", "--format", "hex", "-1" }).Out,
        "ok\t810000000080\t-1\t-1\t-1\t-1\t-1\t($1.00)\t-1\n");
}

TEST(VexaEval, DoubleDashEndsOptions)
{
    // Without the leading -- the text --5 would look like an unknown option, as --bogus does in
    // UsageErrors.
    const TRun run = RunEval({ "--", "--5" });
    EXPECT_EQ(run.Out, "5\n"); // minus minus five
    EXPECT_EQ(run.Status, 0);
}

TEST(VexaEval, UsageErrors)
{
    // The rows cover an unknown value, a missing value, a base outside the range, a number with
    // text after it, an unknown option and a value given to a plain switch. Each list has at least
    // one element, as args[0] below requires.
    for (const std::vector<std::string>& args :
        std::vector<std::vector<std::string>> { { "--format", "float", "1" }, { "--format" },
            { "--custom-base", "33", "1" }, { "--custom-base", "1" }, { "--custom-base", "12x", "1" },
            { "--regional", "fr", "1" }, { "--bogus" }, { "--tsv=yes" } }) {
        const TRun run = RunEval(args);
        EXPECT_EQ(run.Status, 2) << args[0];
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("vexa_eval: "), std::string::npos) << run.Err;
    }
}

TEST(VexaEval, Help)
{
    const TRun run = RunEval({ "--help", "1/0" });
    EXPECT_EQ(run.Status, 0);
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(run.Out.rfind("Usage: vexa_eval", 0), 0u);
    for (const char* word : { "--format", "--custom-base", "--regional", "--tsv", "Exit status", "3 when" })
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

TEST(VexaEval, NulInALineIsAnErrorOfThatLine)
{
    // The length is needed: built from the literal alone, the string would end at the NUL.
    const std::string input("1\0+1\n2\n", 7); // the engine alone would give 1 for the first line
    TRun run = RunEval({}, input);
    EXPECT_EQ(run.Out, "NUL character in expression\n2\n");
    EXPECT_EQ(run.Status, 1);
    run = RunEval({ "--tsv" }, input);
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), "failure\tNUL character in expression\t\t\t\t\t\t\t");
    EXPECT_EQ(run.Status, 1);
}

TEST(VexaEval, LineOverTheCapIsAnErrorOfThatLine)
{
    // One character more than 64 * 2^20 = 67108864. The 2 after it must still be evaluated, so the
    // rest of the long line has to be skipped, not read as a new expression.
    const TRun run = RunEval({}, std::string((64u << 20) + 1, '1') + "\n2\n");
    EXPECT_EQ(run.Out, "Line too long\n2\n");
    EXPECT_EQ(run.Status, 1);
}

// Puts the file in place of the descriptor, or closes the descriptor for an empty name.
std::function<void()> Replace(int fd, const std::string& fileName)
{
    // Captured by value, since the function runs after the arguments of Replace may be gone. It
    // acts on the child's descriptors, so the test process keeps its own.
    return [fd, fileName] {
        if (fileName.empty()) {
            close(fd);
            return;
        }
        const int file = open(fileName.c_str(), fd == 0 ? O_RDONLY : O_WRONLY);
        dup2(file, fd);
        close(file);
    };
}

TEST(VexaEval, StreamFailuresAreReportedWithAStatusOfTheirOwn)
{
    // Writing to /dev/full fails with "No space left on device". The directory / can be opened for
    // reading, but reading from it fails.
    const struct {
        std::vector<std::string> Args;
        int Fd;
        const char* File;
        const char* Message;
    } cases[] = {
        { { "1+1", "2" }, 1, "/dev/full", "vexa_eval: standard output: No space left on device\n" },
        { {}, 1, "/dev/full", "vexa_eval: standard output: No space left on device\n" },
        { { "--help" }, 1, "/dev/full", "vexa_eval: standard output: No space left on device\n" },
        { { "1+1" }, 1, "", "vexa_eval: standard output: Bad file descriptor\n" },
        { {}, 1, "", "vexa_eval: standard output: Bad file descriptor\n" },
        { {}, 0, "/", "vexa_eval: standard input: Is a directory\n" },
        { {}, 0, "", "vexa_eval: standard input: Bad file descriptor\n" },
    };
    for (const auto& c : cases) {
        // The rows without arguments need this input line to have a result to write. LC_ALL=C
        // keeps the system's error texts in English for the exact comparison.
        const TRun run = RunEval(c.Args, "1+1\n", { "LC_ALL=C" }, Replace(c.Fd, c.File));
        EXPECT_EQ(run.Status, 3) << c.Fd << " " << c.File;
        EXPECT_EQ(run.Err, c.Message);
    }
    // Arguments alone never read standard input, and nothing written means nothing failed.
    EXPECT_EQ(RunEval({ "1+1" }, "", { "LC_ALL=C" }, Replace(0, "")).Status, 0);
    EXPECT_EQ(RunEval({}, "", { "LC_ALL=C" }, Replace(1, "")).Status, 0);
}

TEST(VexaEval, ReaderThatLeftStopsTheReadingWhenSigpipeIsIgnored)
{
    // Standard input never ends, as from yes(1); only the failed write can stop the program.
    // The alarm ends a program that keeps reading, and the test then fails on its status.
    int in[2], out[2];
    // Close-on-exec drops the child's spare copies of the pipe ends when the program starts. The
    // copies that dup2 makes on 0 and 1 do not inherit the flag and stay open.
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    // Closed before the fork, so no process holds a read end and the first write fails with a
    // broken pipe.
    close(out[0]);
    ASSERT_EQ(write(in[1], "1+1\n1+2\n", 8), 8);
    const TRun run = RunEval({}, "", { "LC_ALL=C" }, [&] {
        // An ignored signal and a pending alarm both survive execve. With SIGPIPE ignored, the
        // write returns an error instead of killing the program.
        std::signal(SIGPIPE, SIG_IGN);
        alarm(20);
        dup2(in[0], 0);
        dup2(out[1], 1);
    });
    close(in[0]);
    // Closed only after the run: while this write end is open, the program's standard input has no
    // end.
    close(in[1]);
    close(out[1]);
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err, "vexa_eval: standard output: Broken pipe\n");
}

TEST(VexaEval, EachAnswerGoesOutBeforeTheNextLineIsRead)
{
    // Through a pipe, as a program driving vexa_eval line by line uses it: each answer must
    // arrive while standard input is still open, or the driver would wait forever. The
    // alarm ends a program that holds its answers back, and the test fails on its status.
    int in[2], out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    // A write to a program the alarm ended fails instead of ending the test.
    const auto oldSigpipe = std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> command = EvalCommand({});
    const std::vector<char*> argv = ExecArray(command);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        dup2(in[0], 0);
        dup2(out[1], 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const auto answer = [&](const std::string& line) {
        EXPECT_EQ(write(in[1], line.data(), line.size()), ssize_t(line.size()));
        std::string got;
        char c = 0;
        while (got.empty() || got.back() != '\n') {
            if (read(out[0], &c, 1) != 1)
                break;
            got.push_back(c);
        }
        return got;
    };
    EXPECT_EQ(answer("1+1\n"), "2\n");
    EXPECT_EQ(answer("2*3\n1/0\n"), "6\n");
    EXPECT_EQ(answer(""), "Division by 0\n");
    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(out[0]);
    std::signal(SIGPIPE, oldSigpipe);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(VexaEval, Version)
{
    const TRun run = RunEval({ "--version", "1/0" });
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "vexa_eval (Vexa Calculator) 1.02\n");
}

TEST(VexaEval, SystemRegionalFromEnvironment)
{
    EXPECT_EQ(RunEval({ "--format", "curr", "1/2" }, "", { "LC_ALL=C" }).Out, "$0.50\n");
    const TTestLocale german("de_DE.UTF-8");
    if (!german.Available())
        GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef could not build one";
    // LANG is set alone because LC_ALL would take precedence over it. The helper's locale path, if
    // there is one, must be passed on, since the child sees only this list.
    std::vector<std::string> environment { "LANG=de_DE.UTF-8" };
    if (!german.LocPathSetting().empty())
        environment.push_back(german.LocPathSetting());
    EXPECT_EQ(RunEval({ "1/2" }, "", environment).Out, "0,5\n");
    // The option wins over the locale of the environment.
    EXPECT_EQ(RunEval({ "--regional", "us", "1/2" }, "", environment).Out, "0.5\n");
}

} // namespace
