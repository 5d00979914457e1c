// SPDX-License-Identifier: MIT
// Tests of the clamps that bring a setting read from anywhere into the range the options dialog offers.
#include "settings/ranges.h"

#include <gtest/gtest.h>

namespace {

struct TClampCase {
    const char* Name;
    int (*Clamp)(int);
    int Value;
    int Expected;
    friend void PrintTo(const TClampCase& row, std::ostream* out) { *out << row.Name; }
};

class ClampTest : public ::testing::TestWithParam<TClampCase> { };

TEST_P(ClampTest, BringsTheValueIntoRange)
{
    EXPECT_EQ(GetParam().Clamp(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, ClampTest,
    ::testing::Values(TClampCase { "CustomBaseZeroIsTwo", ClampedCustomBase, 0, 2 },
        TClampCase { "CustomBaseOneIsTwo", ClampedCustomBase, 1, 2 },
        TClampCase { "CustomBaseTwoStays", ClampedCustomBase, 2, 2 },
        TClampCase { "CustomBaseThirtyTwoStays", ClampedCustomBase, 32, 32 },
        TClampCase { "CustomBaseThirtyThreeIsThirtyTwo", ClampedCustomBase, 33, 32 },
        TClampCase { "CustomBaseByteMaximumIsThirtyTwo", ClampedCustomBase, 255, 32 },
        TClampCase { "WeekStartMinusOneIsSunday", ClampedWeekStart, -1, 0 },
        TClampCase { "WeekStartSundayStays", ClampedWeekStart, 0, 0 },
        TClampCase { "WeekStartSaturdayStays", ClampedWeekStart, 6, 6 },
        TClampCase { "WeekStartSevenIsSaturday", ClampedWeekStart, 7, 6 },
        TClampCase { "WeekStartByteMaximumIsSaturday", ClampedWeekStart, 255, 6 },
        TClampCase { "HistorySizeZeroIsTwo", FlooredHistorySize, 0, 2 },
        TClampCase { "HistorySizeOneIsTwo", FlooredHistorySize, 1, 2 },
        TClampCase { "HistorySizeTwoStays", FlooredHistorySize, 2, 2 },
        TClampCase { "HistorySizeNinetyNineStays", FlooredHistorySize, 99, 99 },
        // Only the floor: a capacity written by hand above the dialog's 99 keeps what the file holds.
        TClampCase { "HistorySizeAboveTheDialogsRangeStays", FlooredHistorySize, 200, 200 }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
