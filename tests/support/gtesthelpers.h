// SPDX-License-Identifier: MIT
// Helpers of the GoogleTest suites: row names of parameterised suites, and an exception's
// type and message checked together.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

// Names each row of a parameterised suite by its Name member.
inline const auto RowName = [](const auto& info) { return std::string(info.param.Name); };

// Expects statement to throw exactly type E with the given message.
#define EXPECT_THROW_MESSAGE(statement, E, message)                                                          \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no exception from " #statement;                                                \
        } catch (const E& e) {                                                                               \
            EXPECT_STREQ(e.what(), message);                                                                 \
        } catch (const std::exception& e) {                                                                  \
            ADD_FAILURE() << "wrong exception from " #statement ": " << e.what();                            \
        }                                                                                                    \
    } while (false)
