// An application for a benchmark to drive with scenario lines.
#pragma once

#include "scenario/Player.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <sstream>

class Session {
public:
    /// Throws when a line fails, so that no figure is reported for work that was not done.
    void Play(const std::string& lines) {
        std::istringstream in(lines);
        _out.str("");
        if (const ScenarioResult failure = _player.Play(in))
            throw std::runtime_error(failure->Describe("benchmark"));
    }

    /// Plays the lines, and gives the seconds that they took.
    double Time(const std::string& lines) {
        const auto start = std::chrono::steady_clock::now();
        Play(lines);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const Scenario::Stage& GetStage() const { return _player.GetStage(); }

private:
    VEKApplicationFrame _application;
    VEKUser _user{_application};
    std::ostringstream _out;
    ScenarioPlayer _player{_application, _user, _out};
};

/// A benchmark that reports its own time for each iteration, in milliseconds.
template <class Body>
benchmark::internal::Benchmark* RegisterTimed(const std::string& name, Body body) {
    constexpr double Seconds = 0.1;
    return benchmark::RegisterBenchmark(name.c_str(), body)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(Seconds);
}

/// What the heap holds now, in its arenas and in the blocks mapped for large requests.
inline double HeapMegabytes() {
    constexpr double BytesInMegabyte = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesInMegabyte;
}

void RegisterSteps();
void RegisterPreviews();
void RegisterEndurance();
void RegisterFinished();
void RegisterElements();

/// The example scenarios, by name.
std::vector<std::filesystem::path> GetExamples();
