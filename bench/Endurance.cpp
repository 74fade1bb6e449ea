// Many runs in one process, and memory. To reach: the 1,000th run in at most 1.2 times the 10th with under 1 MB more,
// and 20 MB for sweep-run on an example.
#include "Session.h"

#include <algorithm>
#include <span>

namespace {

constexpr double KilobytesInMegabyte = 1024.0;

/// One run's time is mostly noise, so each figure is the median of the runs that lead up to it.
double MedianUpTo(const std::vector<double>& times, std::size_t run) {
    constexpr std::size_t Window = 9;
    const auto window = std::span(times).subspan(run - Window, Window);
    std::vector<double> sorted(window.begin(), window.end());
    std::ranges::sort(sorted);
    return sorted[Window / 2];
}

void ThousandRuns(benchmark::State& state, const std::string& firstRun, const std::string& run) {
    constexpr std::size_t Early = 10;
    constexpr std::size_t Late = 1000;
    for ([[maybe_unused]] auto iteration : state) {
        Session session;
        session.Play("arc Ring 0 0 0  1 0 0  0 10 0  360\nline Path 0 0 0  100 0 0\n" + firstRun);
        std::vector<double> times;
        times.reserve(Late);
        double earlyHeap = 0.0;
        while (times.size() < Late) {
            times.push_back(session.Time(run));
            if (times.size() == Early)
                earlyHeap = HeapMegabytes();
        }
        state.counters["late/early"] = MedianUpTo(times, Late) / MedianUpTo(times, Early);
        state.counters["more_MB"] = HeapMegabytes() - earlyHeap;
    }
}

/// GNU time measures it, because a child of this program would start out with this program's own peak.
void PeakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        long peakKilobytes = 0;
        for (const std::filesystem::path& example : GetExamples()) {
            setenv("PLAYER", (VEKGetProgramFolder() / "sweep-run").c_str(), 1);
            setenv("EXAMPLE", example.c_str(), 1);
            FILE* report = popen(R"(/usr/bin/time --format %M "$PLAYER" "$EXAMPLE" 2>&1 >/dev/null)", "r");
            long kilobytes = 0;
            const bool read = report && std::fscanf(report, "%ld", &kilobytes) == 1;
            if (!report || pclose(report) != 0 || !read)
                throw std::runtime_error("cannot measure " + example.string());
            peakKilobytes = std::max(peakKilobytes, kilobytes);
        }
        state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / KilobytesInMegabyte;
    }
}

} // namespace

void RegisterEndurance() {
    const std::string preview = "start surface\npick Ring\npick Path\nclick Preview\n";
    const auto once = [](benchmark::internal::Benchmark* each) { each->Iterations(1)->Unit(benchmark::kMillisecond); };
    once(benchmark::RegisterBenchmark("ThousandRuns/cancelled", ThousandRuns, "", preview + "click Cancel"));
    once(benchmark::RegisterBenchmark("ThousandRuns/undone", ThousandRuns, "", preview + "click OK\nundo"));
    once(benchmark::RegisterBenchmark("ThousandRuns/edited", ThousandRuns, preview + "click OK",
                                      "edit Sweep.1\nclick Preview\nclick OK"));
    once(benchmark::RegisterBenchmark("PeakMemory/examples", PeakMemory));
}
