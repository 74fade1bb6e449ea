// sweep-bench: how long the person waits, and how much memory that takes. Figures are reported, never asserted.
#include "Session.h"

#include <algorithm>

std::vector<std::filesystem::path> GetExamples() {
    std::vector<std::filesystem::path> examples;
    for (const auto& entry : std::filesystem::directory_iterator(SWEEP_EXAMPLES))
        if (entry.path().extension() == ".sweep")
            examples.push_back(entry.path());
    std::ranges::sort(examples);
    return examples;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterSteps();
    RegisterPreviews();
    RegisterFinished();
    RegisterElements();
    RegisterEndurance();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
