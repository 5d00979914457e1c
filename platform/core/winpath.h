// SPDX-License-Identifier: MIT
// Paths between the program's UTF-8 with / and the wide strings of the Windows calls.
#pragma once

#include <string>

// The UTF-16 form of a UTF-8 path, for the W calls (which take / as a separator too); empty
// for a path that is no valid UTF-8, which then names no file.
std::wstring WidePath(const std::string& path);

// The UTF-8 form of a path a W call returned, with / for every \.
std::string Utf8Path(const wchar_t* path);
