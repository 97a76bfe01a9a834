// A stand-in for one of the suite's programs, started by the launcher in
// the tests: writes what it was started with to "inherited.txt" beside
// itself, and ends. A line per open descriptor ("fd 3 /path/of/the/file"),
// listed before it opens anything itself, then the signals it was started
// ignoring, as the kernel shows them ("ignored 0000000000001000", a bit per
// signal), and last its working folder ("folder /path").

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int, char *argv[])
{
    std::string lines;
    if (DIR *descriptors = opendir("/proc/self/fd")) {
        const int listing = dirfd(descriptors);
        while (const dirent *entry = readdir(descriptors)) {
            if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == listing)
                continue;
            char target[PATH_MAX] = {};
            const std::string link = std::string("/proc/self/fd/") + entry->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) < 0)
                target[0] = '?';
            lines += std::string("fd ") + entry->d_name + ' ' + target + '\n';
        }
        closedir(descriptors);
    }
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "SigIgn:", 7) == 0)
                lines += std::string("ignored ") + (line + 7 + std::strspn(line + 7, " \t"));
        }
        std::fclose(status);
    }
    char folder[PATH_MAX] = {};
    if (getcwd(folder, sizeof folder))
        lines += std::string("folder ") + folder + '\n';

    const std::string self = argv[0];
    const std::string report = self.substr(0, self.rfind('/') + 1) + "inherited.txt";
    FILE *out = std::fopen(report.c_str(), "w");
    if (!out)
        return 1;
    std::fputs(lines.c_str(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}
