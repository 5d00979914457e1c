// SPDX-License-Identifier: MIT
// Fuzz target for the INI profile: any bytes parse, every kind of line end reads alike, the text round-trips,
// a written key reads back and every other line stays.
#include "platform/core/inifile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const char* const SettingKeys[] = { "CustomBase", "WeekStart", "MaxHistorySize", "AutoSave", "MinToTray",
    "AlwaysRecalc", "CalculatorSize" };

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole)
{
    std::size_t next = 0;
    for (const auto& line : whole) {
        if (next < part.size() && part[next] == line)
            ++next;
    }
    return next == part.size();
}

// A write changes one line in place or adds at most three (blank, header, entry).
void CheckWrite(TIniFile& ini, std::string_view section, std::string_view key, std::string_view value)
{
    const auto before = ini.Lines();
    if (!ini.WriteString(section, key, value)) {
        Check(ini.Lines() == before);
        return;
    }
    Check(ini.ReadString(section, key) == std::string(value));
    Check(TIniFile(ini.Text()).ReadString(section, key) == std::string(value));
    const auto& after = ini.Lines();
    if (after.size() == before.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
            changed += after[i] != before[i] ? 1 : 0;
        Check(changed <= 1);
    } else {
        Check(after.size() > before.size() && after.size() - before.size() <= 3);
        Check(IsSubsequence(before, after));
    }
}

// Plain decimal must agree with the standard library's reading of it.
void CheckDecimal(std::string_view text)
{
    const auto parsed = ParseInteger(text);
    const bool plain = !text.empty()
        && std::all_of(
            text.begin() + (text[0] == '-' ? 1 : 0), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!plain || text == "-")
        return;
    std::int32_t expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    Check((error == std::errc() && end == text.data() + text.size()) == parsed.has_value());
    if (parsed)
        Check(*parsed == expected);
}

} // namespace

// The first line holds a section, a key and a value separated by tabs; the rest is the profile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const std::string_view first = input.substr(0, newline);
    const std::string_view profile
        = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const auto tab1 = first.find('\t');
    const auto tab2 = tab1 == std::string_view::npos ? tab1 : first.find('\t', tab1 + 1);
    const std::string_view section = first.substr(0, tab1);
    const std::string_view key
        = tab1 == std::string_view::npos ? std::string_view() : first.substr(tab1 + 1, tab2 - tab1 - 1);
    const std::string_view value
        = tab2 == std::string_view::npos ? std::string_view() : first.substr(tab2 + 1);

    TIniFile ini(profile);
    // LF, CR LF and a lone CR all end a line, so one kind of line end reads the same.
    std::string unified;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i] == '\r' && i + 1 < profile.size() && profile[i + 1] == '\n')
            continue;
        unified += profile[i] == '\r' ? '\n' : profile[i];
    }
    Check(TIniFile(unified).Lines() == ini.Lines());
    for (const auto& line : ini.Lines())
        Check(line.find_first_of("\r\n") == std::string::npos);
    const std::string text = ini.Text();
    const TIniFile again(text);
    Check(again.Text() == text && again.Lines() == ini.Lines());
    for (const char* settingKey : SettingKeys) {
        const auto read = ini.ReadString("Environ", settingKey);
        if (read)
            CheckDecimal(*read);
        (void)ini.ReadInteger("Environ", settingKey, 1);
    }
    (void)ini.ReadString(section, key);
    CheckDecimal(value);

    CheckWrite(ini, section, key, value);
    for (const char* settingKey : SettingKeys)
        CheckWrite(ini, "Environ", settingKey, "32");
    return 0;
}
