// Previews on finished sweeps, each beside its plain twin. To reach: between two tori over 30 degrees within 3 times
// the same between two straight pipes, and 0.2 s over 300 degrees; a guide of 1,000 or 3,000 arcs within 2 times the
// same guide as one arc; 50 ms for a line, a circle or a conic on a torus; 8 ms for the example line-canopy. Frames
// asked for after a build add nothing to what the result holds.
#include "Session.h"

#include <cmath>
#include <iomanip>

namespace {

/// The tori and pipes are rings of 20 round a centre line at a distance of 100.
constexpr double Distance = 100.0;
constexpr double Ring = 20.0;
/// The guides and spines lie on this circle, or along this line, over so many degrees.
constexpr double GuideHeight = 60.0;
constexpr double SpineHeight = 40.0;
constexpr double TopHeight = 80.0;

double LengthOf(double degrees) {
    return Distance * VEKRadians(degrees);
}

std::string Number(double value) {
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

/// A pipe of the ring round a curve, which becomes the next Sweep.N.
std::string PipeAround(const std::string& curve) {
    return "start surface\nclick MenuBCirc\nchoose ComboCircle 3\npick " + curve + "\nset FraRadius " + Number(Ring) +
           "\nclick OK\n";
}

/// A torus about the z axis at a height, or a straight pipe along y that has the same sections in the plane x z.
std::string Tube(const std::string& name, double height, bool straight, double degrees) {
    const std::string z = Number(height);
    if (straight)
        return "line " + name + " " + Number(Distance) + " -10 " + z + "  " + Number(Distance) + " " +
               Number(LengthOf(degrees) + 10.0) + " " + z + "\n" + PipeAround(name);
    return "arc " + name + " 0 0 " + z + "  0 0 1  " + Number(Distance) + " 0 " + z + "  360\n" + PipeAround(name);
}

/// An arc of the circle about the z axis at a height, given as so many edges; or the straight line of its length.
std::string Guide(const std::string& name, double height, double degrees, int edges, bool straight,
                  double distance = Distance) {
    const std::string z = Number(height);
    if (straight)
        return "line " + name + " " + Number(distance) + " 0 " + z + "  " + Number(distance) + " " +
               Number(LengthOf(degrees)) + " " + z + "\n";
    std::ostringstream lines;
    std::string names;
    for (int edge = 0; edge < edges; ++edge) {
        const double from = VEKRadians(degrees * edge / edges);
        const std::string each = edges == 1 ? name : name + std::to_string(edge);
        lines << "arc " << each << " 0 0 " << z << "  0 0 1  " << Number(distance * std::cos(from)) << " "
              << Number(distance * std::sin(from)) << " " << z << "  " << Number(degrees / edges) << "\n";
        names += " " + each;
    }
    if (edges > 1)
        lines << "join " << name << names << "\n";
    return lines.str();
}

/// A line between two tangency surfaces, a lower and an upper tube, along a spine halfway up.
std::string BetweenTubes(double degrees, bool straight) {
    return Tube("Low", 0.0, straight, degrees) + Tube("High", TopHeight, straight, degrees) +
           Guide("Spine", SpineHeight, degrees, 1, straight) +
           "start surface\nclick MenuBLine\nchoose ComboLine 6\npick Spine\npick Sweep.1\npick Sweep.2\n";
}

/// The surface of the twins with a straight guide: a straight pipe, or a cylinder extruded along y.
std::string StraightSurface(bool extruded, double degrees) {
    if (!extruded)
        return Tube("Axis", 0.0, true, degrees);
    return "arc Rim " + Number(Distance) + " -10 0  0 1 0  " + Number(Distance + Ring) +
           " -10 0  360\nextrude Tube Rim 0 " + Number(LengthOf(degrees) + 20.0) + " 0\n";
}

enum class Surface { Torus, Pipe, Extrusion };

std::string SurfaceLines(Surface surface, double degrees) {
    return surface == Surface::Torus ? Tube("Hoop", 0.0, false, degrees)
                                     : StraightSurface(surface == Surface::Extrusion, degrees);
}

std::string SurfaceName(Surface surface) {
    return surface == Surface::Extrusion ? "Tube" : "Sweep.1";
}

constexpr double GuideDegrees = 300.0;

/// A line tangent to a surface, from a guide above the surface.
std::string TangentLine(Surface surface, int edges) {
    return SurfaceLines(surface, GuideDegrees) +
           Guide("Guide", GuideHeight, GuideDegrees, edges, surface != Surface::Torus) +
           "start surface\nclick MenuBLine\nchoose ComboLine 4\npick Guide\npick " + SurfaceName(surface) + "\n";
}

/// A circle of radius 30 with a guide and a tangency: from the same guide, touching the surface.
std::string TangentCircle(Surface surface) {
    return SurfaceLines(surface, GuideDegrees) +
           Guide("Guide", GuideHeight, GuideDegrees, 1, surface != Surface::Torus) +
           "start surface\nclick MenuBCirc\nchoose ComboCircle 5\npick Guide\npick " + SurfaceName(surface) +
           "\nset FraRadius 30\n";
}

/// A conic from the outer equator of the surface to its top, tangent to it at both.
std::string ConicOn(Surface surface) {
    const bool straight = surface != Surface::Torus;
    const std::string name = SurfaceName(surface);
    return SurfaceLines(surface, 360) + Guide("Equator", 0.0, 360, 1, straight, Distance + Ring) +
           Guide("Top", Ring, 360, 1, straight) + "start surface\nclick MenuBConi\npick Equator\npick " + name +
           "\npick Top\npick " + name + "\n";
}

/// The preview of the set-up's sweep, timed in a fresh application.
double TimePreview(const std::string& setUp, const std::string& sweep) {
    Session session;
    session.Play(setUp);
    const double seconds = session.Time("click Preview");
    session.Play("expect sweep " + sweep + " error = no");
    return seconds;
}

/// Reports the row's own time, and the twin's beside it with the ratio of the two.
void RegisterPair(const std::string& name, const std::string& setUp, const std::string& twinSetUp,
                  const std::string& sweep, const std::string& twinSweep) {
    RegisterTimed("Finished/" + name, [=](benchmark::State& state) {
        double total = 0.0;
        double twinTotal = 0.0;
        for ([[maybe_unused]] auto iteration : state) {
            const double seconds = TimePreview(setUp, sweep);
            state.SetIterationTime(seconds);
            total += seconds;
            twinTotal += TimePreview(twinSetUp, twinSweep);
        }
        constexpr double Milliseconds = 1000.0;
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["twin_ms"] = twinTotal / iterations * Milliseconds;
        state.counters["ratio"] = total / twinTotal;
    });
}

/// Frames at many places of a built line tangent to a surface, as markers ask for them once the sweep is built: the
/// heap before and after them, while the result lives, and the ratio of the two. An extruded surface is cut whole in
/// every plane.
void QueriesAfterBuild(benchmark::State& state, Surface surface) {
    constexpr int Queries = 20'000;
    for ([[maybe_unused]] auto iteration : state) {
        Session session;
        session.Play(TangentLine(surface, 1) + "click Preview\n");
        const VEKIQOMSweep_var sweep =
            session.GetStage().GetElement(surface == Surface::Extrusion ? "Sweep.1" : "Sweep.2");
        const VEKIPGMFrFTopologicalSweep_var built = sweep->GetDiagnosisData()->GetSweepOperator();
        const double before = HeapMegabytes();
        const auto start = std::chrono::steady_clock::now();
        for (int query = 0; query < Queries; ++query)
            benchmark::DoNotOptimize(built->GetFrame((query + 0.5) / Queries));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const double after = HeapMegabytes();
        state.counters["before_MB"] = before;
        state.counters["after_MB"] = after;
        state.counters["ratio"] = after / before;
    }
}

} // namespace

void RegisterFinished() {
    for (const double degrees : {30.0, 300.0})
        RegisterPair("line7-tori:" + Number(degrees), BetweenTubes(degrees, false), BetweenTubes(degrees, true),
                     "Sweep.3", "Sweep.3");
    const std::string oneArc = TangentLine(Surface::Torus, 1);
    for (const int edges : {1000, 3000})
        RegisterPair("line5-torus:arcs" + std::to_string(edges), TangentLine(Surface::Torus, edges), oneArc, "Sweep.2",
                     "Sweep.2");
    RegisterPair("line5-torus:arc", oneArc, TangentLine(Surface::Extrusion, 1), "Sweep.2", "Sweep.1");
    RegisterPair("circle8-torus:arc", TangentCircle(Surface::Torus), TangentCircle(Surface::Extrusion), "Sweep.2",
                 "Sweep.1");
    RegisterPair("conic-torus", ConicOn(Surface::Torus), ConicOn(Surface::Pipe), "Sweep.2", "Sweep.2");
    for (const auto& [name, surface] : {std::pair("torus", Surface::Torus), std::pair("extrusion", Surface::Extrusion)})
        benchmark::RegisterBenchmark(("Queries/line5-" + std::string(name)).c_str(), QueriesAfterBuild, surface)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}
