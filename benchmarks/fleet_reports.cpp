// Writes a made-up fleet of real-size battery reports for scripts/bench-fleet:
//   fleet_reports FOLDER COUNT [BATTERIES]
// FOLDER/report-00000.xml … in the order of their numbers, with one or two batteries each or BATTERIES of
// them; prints the bytes written.
#include "report_generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: fleet_reports FOLDER COUNT [BATTERIES]\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    const int batteries = argc == 4 ? std::atoi(argv[3]) : 0;
    long long bytes = 0;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/report-%05d.xml", i);
        std::ofstream out(folder + name, std::ios::binary);
        ampora::bench::writeFleetReport(out, i, batteries);
        bytes += static_cast<long long>(out.tellp());
        if (!out.flush()) {
            std::fprintf(stderr, "fleet_reports: cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    std::printf("%lld\n", bytes);
    return 0;
}
