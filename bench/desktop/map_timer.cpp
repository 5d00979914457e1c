// SPDX-License-Identifier: MIT
// Starts a program under X and reports, as one TSV line, the milliseconds until its first
// top-level window is mapped, then its resident and private memory one second later and
// whether an OpenGL implementation is loaded (Debian's Qt links the tiny GL dispatch
// libraries into every program; what costs memory is a driver: Mesa, DRI, libGL itself).
// "Private" is the anonymous memory (heap and stacks), which no other process can share.
// Without a window manager (plain Xvfb) top-level
// windows are children of the root, so the root's substructure events show the mapping.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long KiloBytes(const std::string& file, const char* key)
{
    std::ifstream in(file);
    std::string line;
    long total = 0;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, keyLength, key) == 0)
            total += std::stol(line.substr(keyLength));
    return total;
}

bool LoadsOpenGl(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(in, line))
        for (const char* driver : { "/libGL.so", "mesa", "_dri.so", "gallium" })
            if (line.find(driver) != std::string::npos)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::string proc = "/proc/" + std::to_string(child);
    const long rss = KiloBytes(proc + "/status", "VmRSS:");
    const long priv = KiloBytes(proc + "/status", "RssAnon:");
    const bool gl = LoadsOpenGl(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f\t%.1f\t%.1f\t%s\n", mapped, rss / 1024.0, priv / 1024.0, gl ? "gl" : "no-gl");
    XCloseDisplay(display);
    return 0;
}
