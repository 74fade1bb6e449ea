// Previews. To reach: 16 ms for each example (8 ms for line-canopy), and a guide of 1,000 edges in at most 12 times
// that of 100.
#include "Session.h"

#include <fstream>

namespace {

/// The example up to its first preview or OK, when its inputs are complete and nothing is built yet.
std::string UpToFirstBuild(const std::filesystem::path& example) {
    std::ifstream file(example);
    std::string lines;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("click Preview") || line.starts_with("click OK"))
            break;
        lines += line + "\n";
    }
    return lines;
}

/// A pipe along a wave of tangent quarter circles.
std::string PipeAlongWave(int edges) {
    constexpr int Radius = 20;
    std::ostringstream lines;
    std::string names;
    for (int edge = 0; edge < edges; ++edge) {
        const bool left = edge % 2 == 0;
        const int corner = edge * Radius;
        lines << "arc E" << edge << " " << corner + (left ? 0 : Radius) << " " << corner + (left ? Radius : 0)
              << " 0  0 0 " << (left ? 1 : -1) << "  " << corner << " " << corner << " 0  90\n";
        names += " E" + std::to_string(edge);
    }
    lines << "join Wave" << names << "\narc Ring 0 0 0  1 0 0  0 2 0  360\nstart surface\npick Ring\npick Wave\n";
    return lines.str();
}

/// A fresh application each time, since a feature keeps what it has built.
void RegisterPreview(const std::string& name, const std::string& setUp) {
    RegisterTimed("Preview/" + name, [setUp](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) {
            Session session;
            session.Play(setUp);
            state.SetIterationTime(session.Time("click Preview"));
            session.Play("expect sweep Sweep.1 error = no");
        }
    });
}

} // namespace

void RegisterPreviews() {
    for (const std::filesystem::path& example : GetExamples())
        RegisterPreview(example.stem().string(), UpToFirstBuild(example));
    for (const int edges : {100, 1000})
        RegisterPreview("edges:" + std::to_string(edges), PipeAlongWave(edges));
}
