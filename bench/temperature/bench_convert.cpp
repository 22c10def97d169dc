// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions per second against a floor of strtof + snprintf("%.15g") on the
// same texts, then the time to read texts of 100,000 characters.
#include "temperature/ConversionErrors.h"
#include "temperature/ConvertTemperature.h"
#include "temperature/ReadExtended.h"
#include "temperature/Scales.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

struct Job
{
    std::string_view from;
    std::string_view to;
    std::string text;
};

std::vector<Job> Mix()
{
    const char* texts[] = {"36.6", "100", "-40", "0", "98.6", "273.15", "-273", "0.0001",
                           "  20  ", "80", "1234.5678", "1e20", "1e-45", "-0.5", "451", "5."};
    std::vector<Job> jobs;
    int i = 0;
    for (const char* text : texts) {
        for (int pair = 0; pair < 4; ++pair, ++i)
            jobs.push_back({kScaleNames[i % 4], kScaleNames[(i / 4 + pair) % 4], text});
    }
    return jobs;
}

// Runs pass() until half a second has gone; returns passes per second.
template <class Pass>
double PassesPerSecond(Pass pass)
{
    long passes = 0;
    const auto start = Clock::now();
    std::chrono::duration<double> elapsed{};
    do {
        for (int i = 0; i < 100; ++i)
            pass();
        passes += 100;
        elapsed = Clock::now() - start;
    } while (elapsed.count() < 0.5);
    return passes / elapsed.count();
}

} // namespace

int main()
{
    const std::vector<Job> jobs = Mix();
    std::size_t sink = 0;

    const double ours = jobs.size() * PassesPerSecond([&] {
        for (const Job& job : jobs)
            sink += ConvertTemperature(job.from, job.to, job.text).size();
    });
    const double floor = jobs.size() * PassesPerSecond([&] {
        char out[32];
        for (const Job& job : jobs)
            sink += std::snprintf(out, sizeof out, "%.15g", std::strtof(job.text.c_str(), nullptr));
    });
    std::printf("ConvertTemperature   %12.0f conversions/s\n", ours);
    std::printf("strtof + snprintf    %12.0f conversions/s\n", floor);
    std::printf("floor / ours         %12.2f (target below 3)\n", floor / ours);

    const std::string longTexts[] = {
        "3." + std::string(99998, '3'),
        "0." + std::string(99997, '0') + "1",
        "0." + std::string(4940, '0') + std::string(95058, '3'),
        std::string(99999, ' ') + "1",
        "1" + std::string(99999, '0'),
    };
    const char* names[] = {"100,000 digits near 3", "99,997 zeros then 1",
                           "95,058 digits in the denormal range", "99,999 blanks then 1",
                           "100,000 digits beyond range"};
    for (int i = 0; i < 5; ++i) {
        const double perSecond = PassesPerSecond([&] {
            try {
                sink += ReadExtended(longTexts[i], '.') > 0;
            } catch (const InvalidNumberText&) {
                ++sink;
            }
        });
        std::printf("read %-36s %8.1f us\n", names[i], 1e6 / perSecond);
    }
    return sink == 0;
}
