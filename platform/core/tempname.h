// SPDX-License-Identifier: MIT
// The names of the temporary files that atomic writes leave beside a file when killed.
#pragma once

#include <string>
#include <string_view>

// ".<base>.<pid>-<n>.tmp": the name of a temporary that a write to the file base makes,
// from the writer's process id and a counter of its own.
std::string TemporaryLeafName(std::string_view base, unsigned long pid, unsigned counter);

// Whether name is that of one of those temporaries of base.
bool IsTemporaryName(std::string_view name, std::string_view base);
