// Times a program from exec to the first map of one of its windows on the X display, the
// moment its window can appear on the screen, and then ends it.
//
//   bench-mapwatch [--idle SECONDS] PROGRAM [ARGS...]
//
// Prints "map_ms=<ms>", "cpu_ms=<ms>" (the CPU time of all its threads up to then, which a
// busy machine hardly stretches), "wait_ms=<ms>" (how long its main thread waited for a CPU)
// and, with --idle, "rss_kib=<KiB>" (resident memory after
// idling that long with the window shown) and "webengine_maps=<n>" (mapped WebEngine files).
// The watch starts before the fork, on the root window's SubstructureNotify events, so no map
// can be missed; a window counts when it is not override-redirect (no menu or tooltip) and
// its _NET_WM_PID is the started process.
// Exit status: 0 done, 1 no map within 120 s, the program ended early or X failed; 2 usage.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapLimit = std::chrono::seconds(120); // also for a program under valgrind

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *x, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

long windowPid(xcb_connection_t *x, xcb_window_t window, xcb_atom_t pidAtom)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return -1;
    return long(*static_cast<std::uint32_t *>(xcb_get_property_value(reply.get())));
}

enum class Outcome { Mapped, Ended, TimedOut };

// Waits for the first map of a top-level window of `pid`.
Outcome waitForMap(xcb_connection_t *x, pid_t pid, xcb_atom_t pidAtom, Clock::time_point start)
{
    const int fd = xcb_get_file_descriptor(x);
    while (Clock::now() - start < MapLimit) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const Reply<xcb_generic_event_t> owned(event, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && windowPid(x, map->window, pidAtom) == pid)
                return Outcome::Mapped;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Outcome::Ended;
        if (xcb_connection_has_error(x))
            return Outcome::TimedOut;
        pollfd p { fd, POLLIN, 0 };
        poll(&p, 1, 100);
    }
    return Outcome::TimedOut;
}

// Mapped files of the process whose path contains `part`.
long mappedFiles(pid_t pid, const char *part)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    long count = 0;
    while (std::getline(maps, line))
        count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

struct SchedTimes
{
    double cpuMs = 0; // on a CPU, all threads
    double mainWaitMs = 0; // the main thread ready to run but waiting for a CPU
};

// From the scheduler's nanosecond counters: a busy machine stretches the wall time, but hardly
// the CPU time, and the main thread's wait for a CPU shows by how much it was stretched.
SchedTimes schedTimes(pid_t pid)
{
    SchedTimes times;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return times;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        double waiting = 0;
        if (!(stat >> onCpu >> waiting))
            continue;
        times.cpuMs += onCpu / 1e6;
        if (std::to_string(pid) == entry->d_name)
            times.mainWaitMs = waiting / 1e6;
    }
    closedir(dir);
    return times;
}

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Asks the program to end, as a logout would, and waits for it (30 s, enough for a program
// under valgrind to write its profile); kills it if it lingers.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 600; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    int idleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--idle SECONDS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t pidAtom = internAtom(x, "_NET_WM_PID");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[first], argv + first);
        _exit(127);
    }
    if (pid < 0)
        return 1;
    const Outcome outcome = waitForMap(x, pid, pidAtom, start);
    const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const bool mapped = outcome == Outcome::Mapped;
    if (mapped) {
        const SchedTimes times = schedTimes(pid);
        std::printf("map_ms=%.1f\ncpu_ms=%.1f\nwait_ms=%.1f\n", ms, times.cpuMs, times.mainWaitMs);
        if (idleSeconds > 0) {
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            std::printf("rss_kib=%ld\n", residentKib(pid));
            std::printf("webengine_maps=%ld\n", mappedFiles(pid, "WebEngine"));
        }
    } else {
        std::fprintf(stderr, "%s: no window mapped\n", argv[first]);
    }
    if (outcome != Outcome::Ended)
        stop(pid);
    xcb_disconnect(x);
    return mapped ? 0 : 1;
}
