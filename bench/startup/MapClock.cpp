// Starts a program on the X server of $DISPLAY and prints, on one line, the milliseconds from
// just before its exec to the MapNotify of its first top-level window and to the first frame
// painted in that window, its peak resident memory (VmHWM, kB) read at each of the two
// moments, the processor time it has used by each of them (all its threads, ms), and its
// resident and peak memory once it has settled: when it has used no processor time worth
// counting for a quarter of a second after its first frame. The processor time hardly
// depends on what else the machine runs; the clock times do. The program is killed
// afterwards.
//
//   bench_map_clock <program> [arguments...]
//
// The root window's substructure events are selected before the start, so no map can be
// missed; with no window manager a top-level map arrives there directly. The window's
// _NET_WM_PID tells it from a window of another client. The server must have a black root
// (Xvfb -br): Qt's windows have no background of their own, so the window stays black until
// the program's first frame reaches it, which a one-pixel read of its corner sees.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(30);

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bench_map_clock: %s\n", message.c_str());
    std::exit(1);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!reply) fail(std::string("no atom ") + name);
    return reply->atom;
}

std::optional<pid_t> windowPid(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t pidAtom) {
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
}

// A memory figure of the process's status, "VmHWM:" or "VmRSS:", in kB.
long statusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
    }
    fail("no " + field + " for process " + std::to_string(pid));
}

long peakResidentKb(pid_t pid) {
    return statusKb(pid, "VmHWM:");
}

// The processor time the process has used so far, in milliseconds.
double processorMs(clockid_t processorClock) {
    timespec used{};
    if (clock_gettime(processorClock, &used) != 0) fail("cannot read the program's processor time");
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid < 0) fail("fork failed");
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

struct Mapped {
    xcb_window_t window;
    Clock::time_point at;
};

// Waits for the map of a top-level window of the process.
Mapped awaitMap(xcb_connection_t* connection, pid_t pid, xcb_atom_t pidAtom,
                Clock::time_point started) {
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - started < MapTimeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto arrived = Clock::now();
            const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const bool candidate = isMap && !map->override_redirect;
            const xcb_window_t window = map->window;
            std::free(event);
            if (candidate && windowPid(connection, window, pidAtom) == pid)
                return {window, arrived};
        }
        if (xcb_connection_has_error(connection)) fail("lost the X server");
        if (waitpid(pid, nullptr, WNOHANG) == pid) fail("the program ended before its map");
        poll(&watched, 1, 100);
    }
    stop(pid);
    fail("no window mapped within 30 s");
}

bool cornerPainted(xcb_connection_t* connection, xcb_window_t window) {
    XcbReply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 1, 1, 1, 1, 0x00ffffff),
            nullptr),
        &std::free);
    if (!reply) return false;
    const uint8_t* pixel = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    for (int i = 0; i < length; ++i) {
        if (pixel[i] != 0) return true;
    }
    return false;
}

// Reads the window's corner pixel every half millisecond until it is no longer black.
Clock::time_point awaitFirstFrame(xcb_connection_t* connection, pid_t pid, xcb_window_t window,
                                  Clock::time_point started) {
    const timespec pause{0, 500'000};
    while (Clock::now() - started < MapTimeout) {
        if (cornerPainted(connection, window)) return Clock::now();
        if (xcb_connection_has_error(connection)) fail("lost the X server");
        nanosleep(&pause, nullptr);
    }
    stop(pid);
    fail("the window stayed black for 30 s; is the root black (Xvfb -br)?");
}

// Waits until the process has used less than a millisecond of processor time in a quarter
// of a second, at most 30 s.
void awaitSettled(pid_t pid, clockid_t processorClock, Clock::time_point started) {
    const timespec quarter{0, 250'000'000};
    double before = processorMs(processorClock);
    while (Clock::now() - started < MapTimeout) {
        nanosleep(&quarter, nullptr);
        const double now = processorMs(processorClock);
        if (now - before < 1.0) return;
        before = now;
    }
    stop(pid);
    fail("the program did not settle within 30 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("usage: bench_map_clock <program> [arguments...]");

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) fail("cannot connect to $DISPLAY");
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection, selected)) {
        std::free(error);
        fail("cannot watch the root window");
    }

    const auto started = Clock::now();
    const pid_t pid = start(argv + 1);
    clockid_t processorClock{};
    if (clock_getcpuclockid(pid, &processorClock) != 0) fail("no processor clock for the program");
    const Mapped mapped = awaitMap(connection, pid, pidAtom, started);
    const long peakAtMapKb = peakResidentKb(pid);
    const double processorAtMapMs = processorMs(processorClock);
    const auto painted = awaitFirstFrame(connection, pid, mapped.window, started);
    const long peakAtFrameKb = peakResidentKb(pid);
    const double processorAtFrameMs = processorMs(processorClock);
    awaitSettled(pid, processorClock, started);
    const long settledKb = statusKb(pid, "VmRSS:");
    const long settledPeakKb = peakResidentKb(pid);
    stop(pid);
    xcb_disconnect(connection);

    const auto ms = [&](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - started).count();
    };
    std::printf("%.1f %.1f %ld %ld %.2f %.2f %ld %ld\n", ms(mapped.at), ms(painted), peakAtMapKb,
                peakAtFrameKb, processorAtMapMs, processorAtFrameMs, settledKb, settledPeakKb);
    return 0;
}
