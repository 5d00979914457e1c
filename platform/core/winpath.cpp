// SPDX-License-Identifier: MIT
// UTF-8 and UTF-16 paths through the system's own conversion, which refuses invalid input.
#include "platform/core/winpath.h"

#include <algorithm>
#include <windows.h>

std::wstring WidePath(const std::string& path)
{
    if (path.empty() || path.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(path.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    // A NUL inside would cut the name short and name another file.
    return wide.find(L'\0') == std::wstring::npos ? wide : std::wstring();
}

std::string Utf8Path(const wchar_t* path)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, path, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return utf8;
}
