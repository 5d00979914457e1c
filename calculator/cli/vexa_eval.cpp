// SPDX-License-Identifier: MIT
// vexa_eval: evaluates expressions exactly as the calculator's expression box does.
#include "calculator/driver.h"
#include "calculator/messages.h"
#include "engine/matherror.h"
#include "settings/ranges.h"
#include "version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int ExitOk = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitIoError = 3;

// Printed for a line of standard input that holds a NUL character, which no expression can.
constexpr std::string_view NulMessage = NulCharacterMessage;
// Printed for a line of standard input longer than the 64 MiB that vexa_eval keeps.
constexpr std::string_view LongLineMessage = "Line too long";

// The help text below, the man page and the help document name the custom bases in words.
static_assert(MinCustomBase == 2 && MaxCustomBase == 32, "say the new range of --custom-base in the texts");
constexpr std::string_view HelpText = R"(Usage: vexa_eval [OPTION]... [EXPRESSION]...
Evaluate each EXPRESSION as the expression box of Vexa Calculator does, and print one
line per expression. Without EXPRESSION, read standard input, one expression per line.

  --format bin|oct|dec|hex|curr|cust
                      the result format of the main result box (default dec: the value
                      with 15 significant digits; bin, oct, hex and cust the value rounded
                      to a 32-bit integer, curr the currency amount)
  --custom-base N     the base of the cust format, 2 to 32 (default 32)
  --regional us|system
                      decimal separator and currency settings: the fixed United States
                      form, or the user's locale from LC_ALL, LC_NUMERIC, LC_MONETARY and
                      LANG (default system)
  --tsv               print TAB-separated fields per expression instead:
                      1 status: ok, error, empty (a blank text) or failure
                      2 ok: the Real48 value as 12 hex digits, exponent byte first;
                        error: the error code; failure: its message; empty: nothing
                      3 the main result box; 4 to 9 the boxes Bin, Oct, Dec, Hex, Curr,
                        Cust (3 to 9 are empty for empty and failure)
  --help              show this help and exit
  --version           show the version and exit
  --                  every argument after this one is an expression

Expressions use the point as decimal separator, accept $ff, 0xff, 0o17 and 0b101
literals, and may end in one dangling operator, which is dropped. An expression that
begins with a minus sign is taken as an expression, not as an option.

A line of standard input that holds a NUL character, or is longer than 64 MiB, is not
evaluated: it prints "NUL character in expression" or "Line too long" (with --tsv a
failure record) and counts as an error.

Exit status: 0 when every expression evaluated without error, 1 when any gave an error
message or a floating-point failure, 2 for a usage error, 3 when reading standard input
or writing standard output failed (the first failure is named on standard error, and
nothing more is read).
)";

struct TOptions {
    TResultFormat Format = rfDec;
    int CustomBase = 32;
    bool UsRegional = false;
    bool Tsv = false;
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Expressions;
};

std::optional<TResultFormat> ParseFormat(std::string_view name)
{
    static constexpr std::string_view Names[] = { "bin", "oct", "dec", "hex", "curr", "cust" };
    for (int i = 0; i < 6; ++i)
        if (name == Names[i])
            return static_cast<TResultFormat>(i);
    return std::nullopt;
}

struct TUsageError {
    std::string Message;
};

// Options are words beginning with "--"; a value follows as the next argument or after "=".
TOptions ParseArguments(int argc, char** argv)
{
    TOptions options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.substr(0, 2) != "--") {
            options.Expressions.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg, value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        const bool takesValue = name == "--format" || name == "--custom-base" || name == "--regional";
        if (!takesValue && hasValue)
            throw TUsageError { "option " + std::string(name) + " takes no value" };
        if (takesValue && !hasValue) {
            if (i + 1 >= argc)
                throw TUsageError { "option " + std::string(name) + " needs a value" };
            value = argv[++i];
        }
        if (name == "--help")
            options.Help = true;
        else if (name == "--version")
            options.Version = true;
        else if (name == "--tsv")
            options.Tsv = true;
        else if (name == "--format") {
            const auto format = ParseFormat(value);
            if (!format)
                throw TUsageError { "unknown format '" + std::string(value)
                    + "' (bin, oct, dec, hex, curr or cust)" };
            options.Format = *format;
        } else if (name == "--custom-base") {
            int base = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), base);
            if (ec != std::errc() || end != value.data() + value.size() || base < MinCustomBase
                || base > MaxCustomBase)
                throw TUsageError { "custom base '" + std::string(value) + "' is not a whole number from "
                    + std::to_string(MinCustomBase) + " to " + std::to_string(MaxCustomBase) };
            options.CustomBase = base;
        } else if (name == "--regional") {
            if (value != "us" && value != "system")
                throw TUsageError { "unknown regional settings '" + std::string(value) + "' (us or system)" };
            options.UsRegional = value == "us";
        } else
            throw TUsageError { "unknown option " + std::string(name) };
    }
    return options;
}

std::string HexBytes(const Real48& value)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    for (const auto b : value.Bytes) {
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 15]);
    }
    return out;
}

// The first failure of reading standard input or writing standard output: which stream, and errno.
struct TIoError {
    std::string_view Stream;
    int Errno = 0;
};

// Standard output written with write(2), so every failure is seen with its cause; a pipe
// whose reader left fails with EPIPE here when SIGPIPE is ignored. Throws TIoError.
class TOutput {
public:
    void Add(std::string_view text)
    {
        FBuffer.append(text);
        if (FBuffer.size() >= 1 << 16)
            Flush();
    }

    void Flush()
    {
        std::size_t done = 0;
        while (done < FBuffer.size()) {
            const ssize_t written = ::write(STDOUT_FILENO, FBuffer.data() + done, FBuffer.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw TIoError { "standard output", written < 0 ? errno : EIO };
            done += std::size_t(written);
            FWrote = true;
        }
        FBuffer.clear();
    }

    // Flushes, then closes, which reports a failure some file systems only give there.
    // A standard output that was closed from the start is no failure while nothing went to it.
    void Close()
    {
        Flush();
        if (::close(STDOUT_FILENO) != 0 && errno != EINTR && (errno != EBADF || FWrote))
            throw TIoError { "standard output", errno };
    }

private:
    std::string FBuffer;
    bool FWrote = false;
};

// Standard input read with read(2) one line at a time; a line ends at LF, and the last
// line needs none. Throws TIoError when a read fails (a directory, a closed descriptor).
// Before each read, which may wait, the output so far is flushed: through a pipe every
// answer goes out before the program waits for the next line, and a file of many lines
// costs one write per 64 KiB instead of one per line.
class TInput {
public:
    explicit TInput(TOutput& output)
        : FOutput(output)
    {
    }

    // The longest line kept, as for a line of the calculator's history file: a longer one
    // is read to its end but not kept, so an endless line cannot exhaust memory.
    static constexpr std::size_t MaxLineBytes = 64u << 20;

    // False at the end of the input; tooLong tells a line that was longer than MaxLineBytes.
    bool NextLine(std::string& line, bool& tooLong)
    {
        tooLong = false;
        for (;;) {
            const auto end = FBuffer.find('\n', std::max(FStart, FScanned));
            if (end != std::string::npos) {
                tooLong = FSkipping || end - FStart > MaxLineBytes;
                line.assign(FBuffer, FStart, tooLong ? 0 : end - FStart);
                FStart = end + 1;
                FSkipping = false;
                return true;
            }
            FScanned = FBuffer.size();
            if (FAtEnd) {
                if (FStart == FBuffer.size() && !FSkipping)
                    return false;
                tooLong = FSkipping || FBuffer.size() - FStart > MaxLineBytes;
                line.assign(FBuffer, FStart, tooLong ? 0 : std::string::npos);
                FStart = FBuffer.size();
                FSkipping = false;
                return true;
            }
            FBuffer.erase(0, FStart);
            FStart = 0;
            if (FBuffer.size() > MaxLineBytes) {
                FBuffer.clear();
                FSkipping = true;
            }
            FScanned = FBuffer.size(); // what is left holds no line end
            FOutput.Flush();
            char chunk[1 << 16];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw TIoError { "standard input", errno };
            FAtEnd = got == 0;
            FBuffer.append(chunk, std::size_t(got));
        }
    }

private:
    TOutput& FOutput;
    std::string FBuffer;
    std::size_t FStart = 0;
    std::size_t FScanned = 0; // no line end lies between FStart and here
    bool FAtEnd = false;
    bool FSkipping = false; // within a line already longer than MaxLineBytes
};

class TEvaluator {
public:
    explicit TEvaluator(const TOptions& options)
        : FOptions(options)
        , FRegional(options.UsRegional ? TRegionalSettings::Us() : TRegionalSettings::System())
    {
    }

    // One line of output; false when the expression gave an error message or a failure.
    bool Run(const std::string& text, std::string& line)
    {
        // The engine would read a NUL as the end of the text and evaluate only what precedes it.
        if (text.find('\0') != std::string::npos) {
            Refuse(NulMessage, line);
            return false;
        }
        TResultTexts texts;
        try {
            texts = CalculateResults(text, FParser, FOptions.Format, FOptions.CustomBase, FRegional,
                FOptions.Tsv ? TWantedTexts::ResultAndBoxes : TWantedTexts::Result);
        } catch (const EMathError& failure) {
            line = FOptions.Tsv ? "failure\t" + std::string(failure.what()) + std::string(7, '\t')
                                : failure.what();
            return false;
        }
        if (!FOptions.Tsv) {
            line = texts.Result;
            return !texts.IsError;
        }
        if (texts.IsEmpty)
            line = "empty" + std::string(8, '\t');
        else if (texts.IsError)
            line = "error\t" + std::to_string(FParser.ErrorCode());
        else
            line = "ok\t" + HexBytes(FParser.Value());
        if (!texts.IsEmpty)
            for (const std::string* field :
                { &texts.Result, &texts.Bin, &texts.Oct, &texts.Dec, &texts.Hex, &texts.Curr, &texts.Cust })
                line.append("\t").append(*field);
        return !texts.IsError;
    }

    // The line for a text that is not evaluated, with the message saying why.
    void Refuse(std::string_view message, std::string& line) const
    {
        line
            = FOptions.Tsv ? "failure\t" + std::string(message) + std::string(7, '\t') : std::string(message);
    }

private:
    const TOptions& FOptions;
    TRegionalSettings FRegional;
    TVexaParser FParser;
};

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The answers are data: the same bytes on every system, LF included, never CR LF. A line
    // that ends in CR LF reads as on any other system, the CR a blank before the line end.
    ::_setmode(STDIN_FILENO, _O_BINARY);
    ::_setmode(STDOUT_FILENO, _O_BINARY);
#endif
    TOptions options;
    try {
        options = ParseArguments(argc, argv);
    } catch (const TUsageError& error) {
        std::cerr << "vexa_eval: " << error.Message << "\nTry 'vexa_eval --help' for more information.\n";
        return ExitUsage;
    }
    TOutput output;
    try {
        if (options.Help) {
            output.Add(HelpText);
            output.Close();
            return ExitOk;
        }
        if (options.Version) {
            output.Add("vexa_eval (Vexa Calculator) " VEXA_VERSION "\n");
            output.Close();
            return ExitOk;
        }
        TEvaluator evaluator(options);
        bool allOk = true;
        std::string line;
        if (!options.Expressions.empty()) {
            for (const auto& text : options.Expressions) {
                allOk = evaluator.Run(text, line) && allOk;
                output.Add(line);
                output.Add("\n");
            }
        } else {
            TInput input(output);
            std::string text;
            bool tooLong = false;
            while (input.NextLine(text, tooLong)) {
                if (!text.empty() && text.back() == '\r')
                    text.pop_back();
                if (tooLong) {
                    evaluator.Refuse(LongLineMessage, line);
                    allOk = false;
                } else
                    allOk = evaluator.Run(text, line) && allOk;
                output.Add(line);
                output.Add("\n");
            }
        }
        output.Close();
        return allOk ? ExitOk : ExitSomeFailed;
    } catch (const TIoError& error) {
        std::cerr << "vexa_eval: " << error.Stream << ": " << std::strerror(error.Errno) << '\n';
        return ExitIoError;
    }
}
