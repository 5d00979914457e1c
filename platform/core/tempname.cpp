// SPDX-License-Identifier: MIT
// The temporaries' names, made and recognised in one place for every platform's file layer.
#include "platform/core/tempname.h"

namespace {

constexpr std::string_view Suffix = ".tmp";

std::string Prefix(std::string_view base)
{
    // Appended piece by piece: GCC 12 at -O3 takes the concatenation for an overlapping copy.
    std::string prefix(1, '.');
    prefix.append(base);
    prefix += '.';
    return prefix;
}

} // namespace

std::string TemporaryLeafName(std::string_view base, unsigned long pid, unsigned counter)
{
    std::string name = Prefix(base);
    name.append(std::to_string(pid)).append("-").append(std::to_string(counter)).append(Suffix);
    return name;
}

bool IsTemporaryName(std::string_view name, std::string_view base)
{
    const std::string prefix = Prefix(base);
    if (name.size() <= prefix.size() + Suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - Suffix.size()) != Suffix)
        return false;
    name = name.substr(prefix.size(), name.size() - prefix.size() - Suffix.size());
    const auto dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i != dash && (name[i] < '0' || name[i] > '9'))
            return false;
    }
    return true;
}
