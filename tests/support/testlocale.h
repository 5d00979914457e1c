// SPDX-License-Identifier: MIT
// A locale for tests: the system's own where it is installed, else built with localedef
// into a temporary directory that LOCPATH names while the object lives. So the locale
// tests run on a bare machine too, where only the locale sources are installed.
#pragma once

#ifdef _WIN32
#include <string>

// Windows names its locales otherwise and has no localedef: there none is available.
class TTestLocale {
public:
    explicit TTestLocale(const std::string&) { }
    bool Available() const { return false; }
    std::string LocPathSetting() const { return {}; }
};
#else
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>

class TTestLocale {
public:
    // name: "de_DE.UTF-8" and the like.
    explicit TTestLocale(const std::string& name)
    {
        if (Loads(name)) {
            FAvailable = true;
            return;
        }
        char pattern[] = "/tmp/vexa_locale.XXXXXX";
        if (!mkdtemp(pattern))
            return;
        FLocPath = pattern;
        const auto dot = name.find('.');
        const std::string command = "localedef -i " + name.substr(0, dot) + " -f "
            + (dot == std::string::npos ? std::string("UTF-8") : name.substr(dot + 1)) + " " + FLocPath + "/"
            + name + " > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return;
        setenv("LOCPATH", FLocPath.c_str(), 1);
        FAvailable = Loads(name);
    }

    ~TTestLocale()
    {
        if (FLocPath.empty())
            return;
        unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(FLocPath, ignored); // a loaded locale stays mapped
    }

    TTestLocale(const TTestLocale&) = delete;
    TTestLocale& operator=(const TTestLocale&) = delete;

    bool Available() const { return FAvailable; }
    // What a child process needs in its environment to find the locale ("" for the system's own).
    std::string LocPathSetting() const { return FLocPath.empty() ? std::string() : "LOCPATH=" + FLocPath; }

private:
    static bool Loads(const std::string& name)
    {
        locale_t probe = newlocale(LC_ALL_MASK, name.c_str(), locale_t(0));
        if (probe)
            freelocale(probe);
        return probe != locale_t(0);
    }

    std::string FLocPath;
    bool FAvailable = false;
};
#endif
