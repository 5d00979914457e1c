// SPDX-License-Identifier: MIT
// The ranges of the three numeric settings, and the clamps that bring a value read from anywhere into them.
#pragma once

#include <algorithm>

// The options dialog offers exactly these values; the settings file may hold any byte,
// so each reader of a setting brings it into range with the clamp beside it.

// The base of the Cust result box; its digits are 0-9, then A up to V at base 32.
constexpr int MinCustomBase = 2;
constexpr int MaxCustomBase = 32;
// The calendar's first day of the week: 0 Sunday, 1 Monday, up to 6 Saturday.
constexpr int MinWeekStart = 0;
constexpr int MaxWeekStart = 6;
// How many entries the expression history keeps. Below 2 the history would drop the
// stored entries at the first commit.
constexpr int MinHistorySize = 2;
constexpr int MaxHistorySize = 99;

constexpr int ClampedCustomBase(int customBase)
{
    return std::clamp(customBase, MinCustomBase, MaxCustomBase);
}

// Anything above 6 means Saturday, as the options dialog shows such a value.
constexpr int ClampedWeekStart(int weekStart)
{
    return std::clamp(weekStart, MinWeekStart, MaxWeekStart);
}

// Only the floor: a capacity above 99 written by hand keeps every entry the file holds,
// and the options dialog shows it as 99.
constexpr int FlooredHistorySize(int historySize)
{
    return std::max(historySize, MinHistorySize);
}

// The capacity a number read from the settings file gives. The other byte settings keep the
// number's low 8 bits, but for the capacity that would turn 256 into 0 and 300 into 44 and
// delete stored entries at the next commit: a number outside the byte counts as its largest
// value, which deletes nothing the user did not ask to lose.
constexpr int StoredHistorySize(int stored)
{
    constexpr int LargestByte = 255;
    return FlooredHistorySize(stored < 0 || stored > LargestByte ? LargestByte : stored);
}
