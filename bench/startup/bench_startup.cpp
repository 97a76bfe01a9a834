// Measures programs from outside, the same way for each: the time from
// process start until the first top-level window is mapped on the X server,
// and the peak memory (VmHWM) once that window has been up for a second, so
// whatever a program starts right after showing its window (the launcher's
// music) is counted; also the CPU time the program's running threads have
// used by the time its window is mapped, which a busy machine disturbs less
// than the clock; and the time until the program has first drawn into that
// window (its first frame: the X server reports the window's content
// damaged), which is when the user sees it. The programs run unchanged: no
// option or environment variable is added. The first program is the
// yardstick; the others are reported as ratios of its medians. Runs
// alternate between the programs, and each round starts with the next one,
// so all of them see the same machine load.
//
// Run it on an X server without a window manager (tools/bench.sh starts
// Xvfb): a window manager maps a frame of its own around each window, and
// that frame's mapping and drawing would be measured instead.
//
//   bench_startup RUNS YARDSTICK PROGRAM...

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::seconds(1); // window up this long before VmHWM is read
constexpr int kFrameWaitMs = 5000;                  // a window not drawn by then is reported

// The X server's damage extension, which reports drawing into a window.
struct Damage
{
    bool present = false;
    uint8_t firstEvent = 0;
};
struct Sample
{
    double ms = 0;      // wall-clock time until the window was mapped
    double frameMs = 0; // until the program first drew into it
    double cpuMs = 0; // CPU time of all its threads by then
    double mib = 0;
};

// The CPU time a running process has used, over all its threads, in ms. On
// a busy machine it shows the work a start-up does apart from the waiting.
double cpuTime(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

// VmHWM of a running process in MiB, or -1.
double peakMemory(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0; // kB
    }
    return -1;
}

// The program has been measured: it goes at once (the audio library of a
// program that plays sound may hold a polite end back).
void end(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Sample runOnce(xcb_connection_t *xc, xcb_window_t root, const Damage &damage, const std::string &program)
{
    // Drain anything left from the previous run.
    while (xcb_generic_event_t *e = xcb_poll_for_event(xc))
        std::free(e);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string dir = program.substr(0, program.find_last_of('/') + 1);
        if (!dir.empty() && chdir(dir.c_str()) != 0)
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Sample sample;
    bool mapped = false;
    bool drawn = false;
    xcb_damage_damage_t watch = 0;
    bool primed = false; // the server's own first report has been cleared
    const auto elapsedMs = [&start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    pollfd fd{xcb_get_file_descriptor(xc), POLLIN, 0};
    while (!drawn) {
        if (xcb_generic_event_t *e = xcb_poll_for_event(xc)) {
            const uint8_t type = e->response_type & 0x7f;
            if (!mapped && type == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (map->event == root && !map->override_redirect) {
                    sample.ms = elapsedMs();
                    sample.cpuMs = cpuTime(pid);
                    mapped = true;
                    // The program draws only once it has heard that its window
                    // is exposed, long after this request has reached the server.
                    if (damage.present) {
                        watch = xcb_generate_id(xc);
                        xcb_damage_create(xc, watch, map->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                        xcb_flush(xc);
                    } else {
                        drawn = true;
                    }
                }
            } else if (mapped && damage.present && type == damage.firstEvent + XCB_DAMAGE_NOTIFY) {
                auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                if (notify->damage == watch && !primed) {
                    // The server reports a newly watched window as damaged
                    // whole, whether anything is drawn or not; the program's
                    // own drawing is reported after that is cleared.
                    primed = true;
                    xcb_damage_subtract(xc, watch, XCB_NONE, XCB_NONE);
                    xcb_flush(xc);
                } else if (notify->damage == watch) {
                    sample.frameMs = elapsedMs();
                    drawn = true;
                }
            }
            std::free(e);
            continue;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended without %s\n", program.c_str(),
                         mapped ? "drawing its window" : "showing a window");
            std::exit(1);
        }
        if (mapped && elapsedMs() - sample.ms > kFrameWaitMs) {
            std::fprintf(stderr, "%s did not draw its window within %d ms\n", program.c_str(), kFrameWaitMs);
            std::exit(1);
        }
        poll(&fd, 1, 100);
    }
    if (watch) {
        xcb_damage_destroy(xc, watch);
        xcb_flush(xc);
    }
    std::this_thread::sleep_for(kSettle);
    sample.mib = peakMemory(pid);
    end(pid);
    if (sample.mib < 0) {
        std::fprintf(stderr, "%s ended within a second of showing its window\n", program.c_str());
        std::exit(1);
    }
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A program's file name, padded to `width` columns; Japanese characters
// take two.
std::string nameColumn(const std::string &path, size_t width)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    size_t columns = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if ((c & 0xC0) != 0x80) // not a continuation byte
            columns += c >= 0xE0 ? 2 : 1;
    }
    if (columns < width)
        name.append(width - columns, ' ');
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS YARDSTICK PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    xcb_connection_t *xc = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(xc)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(xc)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(xc, root, XCB_CW_EVENT_MASK, &mask);
    Damage damage;
    if (const xcb_query_extension_reply_t *ext = xcb_get_extension_data(xc, &xcb_damage_id); ext && ext->present) {
        // The version must be agreed before the extension may be used.
        std::free(xcb_damage_query_version_reply(xc, xcb_damage_query_version(xc, 1, 1), nullptr));
        damage = {true, ext->first_event};
    } else {
        std::fprintf(stderr, "the X server cannot report drawing; no first-frame times\n");
    }
    xcb_flush(xc);

    const int programs = argc - 2;
    std::vector<std::string> paths;
    for (int p = 0; p < programs; ++p) {
        char *full = realpath(argv[2 + p], nullptr);
        if (!full) {
            std::fprintf(stderr, "no such program: %s\n", argv[2 + p]);
            return 1;
        }
        paths.emplace_back(full);
        std::free(full);
    }
    for (const std::string &path : paths) // fill the file cache first
        runOnce(xc, root, damage, path);
    std::vector<std::vector<double>> times(programs), frames(programs), cpu(programs), memory(programs);
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < programs; ++i) {
            const int p = (r + i) % programs;
            const Sample s = runOnce(xc, root, damage, paths[p]);
            times[p].push_back(s.ms);
            frames[p].push_back(s.frameMs);
            cpu[p].push_back(s.cpuMs);
            memory[p].push_back(s.mib);
        }
    }
    xcb_disconnect(xc);

    const double baseMs = median(times[0]);
    const double baseFrame = median(frames[0]);
    const double baseCpu = median(cpu[0]);
    const double baseMiB = median(memory[0]);
    std::printf("%d alternating runs each; medians (start-up min-max in brackets); start-up until the window\n"
                "is mapped, CPU time by then, first frame until the program has drawn into it\n",
                runs);
    std::printf("| %-22s | %-19s | %-5s | %-6s | %-5s | %-12s | %-5s | %-8s | %-5s |\n", "program", "start-up ms",
                "ratio", "CPU ms", "ratio", "1st frame ms", "ratio", "peak MiB", "ratio");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", std::string(24, '-').c_str(), std::string(21, '-').c_str(),
                std::string(7, '-').c_str(), std::string(8, '-').c_str(), std::string(7, '-').c_str(),
                std::string(14, '-').c_str(), std::string(7, '-').c_str(), std::string(10, '-').c_str(),
                std::string(7, '-').c_str());
    for (int p = 0; p < programs; ++p) {
        const auto &t = times[p];
        char range[64];
        std::snprintf(range, sizeof range, "%.0f (%.0f-%.0f)", median(t), *std::min_element(t.begin(), t.end()),
                      *std::max_element(t.begin(), t.end()));
        std::printf("| %s | %-19s | %5.2f | %6.0f | %5.2f | %12.0f | %5.2f | %8.1f | %5.2f |\n",
                    nameColumn(paths[p], 22).c_str(), range, median(t) / baseMs, median(cpu[p]),
                    median(cpu[p]) / baseCpu, median(frames[p]), damage.present ? median(frames[p]) / baseFrame : 0.0,
                    median(memory[p]), median(memory[p]) / baseMiB);
    }
    return 0;
}
