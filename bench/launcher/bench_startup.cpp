// Measures, from outside, how long programs take from process start until
// their first top-level window is mapped on the X server. The programs run
// unchanged: no option or environment variable is added. The runs of the
// programs alternate, so both see the same machine load.
//
//   bench_startup RUNS PROGRAM...

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Needs main to have set SubstructureNotify on root first, or no MapNotify arrives. The clock
// starts before fork, and the child is terminated and reaped before returning.
double startOnce(xcb_connection_t *xc, xcb_window_t root, const char *program)
{
    // Drain anything left from the previous run.
    while (xcb_generic_event_t *e = xcb_poll_for_event(xc))
        std::free(e);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::string dir = program;
        // Keeps the path up to its last '/', so "/a/b/prog" gives "/a/b/". A path without '/'
        // gives npos + 1 = 0, an empty string, and no chdir.
        dir = dir.substr(0, dir.find_last_of('/') + 1);
        if (!dir.empty() && chdir(dir.c_str()) != 0)
            _exit(126);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    double ms = -1;
    pollfd fd{xcb_get_file_descriptor(xc), POLLIN, 0};
    while (ms < 0) {
        if (xcb_generic_event_t *e = xcb_poll_for_event(xc)) {
            // The top bit only marks an event sent by another client, so it is masked off before
            // the type is compared.
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                // Events from root's substructure are for its direct children, the top-level
                // windows; override-redirect windows such as popup menus do not count as the
                // program's window.
                if (map->event == root && !map->override_redirect)
                    ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            std::free(e);
            continue;
        }
        // A child that exits before mapping a window ends the whole benchmark, since this loop
        // would otherwise wait forever.
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended without showing a window\n", program);
            std::exit(1);
        }
        // Waits at most 100 ms for X data, so the exit check above runs at least that often.
        poll(&fd, 1, 100);
    }
    kill(pid, SIGTERM);
    // Reaping the child leaves no zombie and lets the next run start only after this one is gone.
    waitpid(pid, nullptr, 0);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the two middle values are averaged: {1,3,5,7} gives (3+5)/2 = 4.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t *xc = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(xc)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(xc)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Without this mask the server sends no MapNotify for root's children.
    xcb_change_window_attributes(xc, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(xc);

    const int programs = argc - 2;
    std::vector<std::string> paths;
    for (int p = 0; p < programs; ++p) {
        // Made absolute because the child changes to the program's folder before execl, where a
        // relative path would no longer resolve.
        char *full = realpath(argv[2 + p], nullptr);
        if (!full) {
            std::fprintf(stderr, "no such program: %s\n", argv[2 + p]);
            return 1;
        }
        paths.emplace_back(full);
        std::free(full);
    }
    std::vector<std::vector<double>> times(programs);
    // One unrecorded run of each program first, so no program's first measured run pays for
    // loading its files from disk.
    for (int warm = 0; warm < programs; ++warm) // fill the file cache first
        startOnce(xc, root, paths[warm].c_str());
    for (int r = 0; r < runs; ++r) {
        for (int p = 0; p < programs; ++p)
            times[p].push_back(startOnce(xc, root, paths[p].c_str()));
    }
    std::printf("start-up until the first window is mapped, %d runs each (median, min, max in ms)\n", runs);
    for (int p = 0; p < programs; ++p) {
        const auto &t = times[p];
        std::printf("  %-40s %8.1f %8.1f %8.1f\n", argv[2 + p], median(t), *std::min_element(t.begin(), t.end()),
                    *std::max_element(t.begin(), t.end()));
    }
    // The ratio is printed only when exactly two programs are compared.
    if (programs == 2)
        std::printf("ratio first/second (medians): %.2f\n", median(times[0]) / median(times[1]));
    xcb_disconnect(xc);
    return 0;
}
