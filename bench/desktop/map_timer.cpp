// SPDX-License-Identifier: MIT
// Starts a program under X and reports, as one TSV line, the milliseconds until its first
// top-level window is mapped, then its resident and private memory one second later and
// whether an OpenGL implementation is loaded (Debian's Qt links the tiny GL dispatch
// libraries into every program; what costs memory is a driver: Mesa, DRI, libGL itself),
// then the milliseconds until its first complete frame and how many different frames the
// window showed after its map. The complete frame is the window's final content: the
// window is read back from the server again and again until the second is over, and the
// frame counts from the first read that matches the last one and is not followed by any
// other content.
// "Private" is the anonymous memory (heap and stacks), which no other process can share.
// Without a window manager (plain Xvfb) top-level
// windows are children of the root, so the root's substructure events show the mapping.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <vector>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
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

// A read of a window that changed size or went away is no frame: its error is ignored.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The window's content as the server holds it, reduced to a hash; 0 when it cannot be read.
std::uint64_t FrameHash(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    std::uint64_t hash = 1469598103934665603ull ^ std::uint64_t(attributes.width) << 32 ^ attributes.height;
    for (int y = 0; y < image->height; ++y) {
        const auto* row
            = reinterpret_cast<const unsigned char*>(image->data) + std::ptrdiff_t(y) * image->bytes_per_line;
        for (int x = 0; x < image->width * image->bits_per_pixel / 8; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash | 1;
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
    const auto since = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double mapped = -1;
    Window window = None;
    while (mapped < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            mapped = since();
            window = event.xmap.window;
        }
    }
    XSetErrorHandler(IgnoreError);
    struct TFrame {
        double Ms;
        std::uint64_t Hash;
    };
    std::vector<TFrame> frames;
    while (since() < mapped + 1000)
        frames.push_back({ since(), FrameHash(display, window) });
    const std::uint64_t last = FrameHash(display, window);
    double complete = -1;
    int different = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == 0 || frames[i].Hash != frames[i - 1].Hash)
            ++different;
        if (frames[i].Hash != last)
            complete = -1;
        else if (complete < 0)
            complete = frames[i].Ms;
    }
    const std::string proc = "/proc/" + std::to_string(child);
    const long rss = KiloBytes(proc + "/status", "VmRSS:");
    const long priv = KiloBytes(proc + "/status", "RssAnon:");
    const bool gl = LoadsOpenGl(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f\t%.1f\t%.1f\t%s\t%.1f\t%d\n", mapped, rss / 1024.0, priv / 1024.0, gl ? "gl" : "no-gl",
        complete, different);
    XCloseDisplay(display);
    return 0;
}
