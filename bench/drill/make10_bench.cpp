// Times the make-10 search over all 10,000 four-digit inputs (1,536
// expressions each) and prints the average time of one search.

#include "drill/make10.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The first argument sets the number of rounds, at least 1, so a non-numeric or zero argument
    // gives one round; without it, 20 rounds are run.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    long long checksum = 0;
    double best = 1e30;
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < 10000; ++n) {
            // Splits n into its four decimal digits, leading zeros included: 4072 gives {4,0,7,2}
            // and 7 gives {0,0,0,7}.
            const auto result = brenquist::searchMakeTen({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
            // Adding each result into the printed checksum makes every search's output part of
            // what the program prints.
            checksum += result.hits + result.lines.size();
        }
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        // The round's microseconds are divided by its 10,000 searches, so best and mean are
        // per-search times.
        const double perSearch = elapsed.count() / 10000.0;
        best = std::min(best, perSearch);
        total += perSearch;
    }
    std::printf("make-10 search, all 10000 inputs x %d rounds: mean %.3f us, best round %.3f us per search "
                "(checksum %lld)\n",
                rounds, total / rounds, best, checksum);
    return 0;
}
