// The sections of a conic sweep.
//
// They are solved in the chord's own coordinates, in which the first guide lies at (0, 0) and the last at (1, 0). A
// conic through both is x (x - 1) + b x y + c y y + e y = 0, and each further guide or tangent is linear in (b, c, e).
#include "geometry/sweep/Solver.h"

namespace VEKSweeping {
namespace {

class ConicProblem {
public:
    ConicProblem(const Job& job, const Station& station)
        : _job(job), _station(station), _last(CountConicGuides(job.definition) - 1),
          _along(station.points[_last] - station.points[0]), _across(station.tangent.Cross(_along)) {
        RequireApart(job, station, _last);
    }

    Conic Solve() const { return _last == 1 ? FromParameter() : FromGuides(); }

private:
    /// factors · (b, c, e) = value
    struct Equation {
        VEKMathVector factors;
        double value;
    };

    VEKMathVector ToChord(const VEKMathVector& vector) const {
        return VEKMathVector{vector.Dot(_along), vector.Dot(_across)} / _along.SquareNorm();
    }

    VEKMathVector MiddleGuide(std::size_t guide) const { return ToChord(_station.points[guide] - _station.points[0]); }

    /// The tangent at the first (0) or last (1) guide, as its run along the chord for each unit of rise.
    double LeanAt(std::size_t end) const {
        const auto& tangencies = _job.definition.tangencies;
        const auto& [support, angle] = tangencies[end];
        const VEKMathPoint& point = _station.points[end * _last];
        VEKMathVector tangent;
        if (support.body->GetSurface()) {
            tangent = _station.tangent.Cross(NormalInPlane(_job, support, {point, _station.tangent}));
        } else {
            const bool followsCurve = end > 0 && !tangencies[0].support.body->GetSurface();
            tangent = _station.points[_last + (followsCurve ? 2 : 1)] - point;
            if (tangent.Norm() < MinSeparation)
                Fail(GuidesMeet, {_job.definition.guides[end * _last], support}, point);
        }
        const VEKMathVector local =
            ToChord(Turned(tangent, _station.tangent, VEKRadians(_job.walk.ValueOf(angle, _station))));
        Require(std::abs(local.y) > ParallelSine * local.Norm());
        return local.x / local.y;
    }

    Conic FromParameter() const {
        const double parameter = _job.walk.ValueOf(_job.definition.conicParameter, _station);
        if (parameter <= 0.0 || parameter >= 1.0)
            Fail("ConicParameter", {InputOf(_job.definition.conicParameter, "The conic parameter")},
                 _station.points[0]);
        const double lean = LeanAt(0);
        const double closing = lean - LeanAt(1);
        Require(std::abs(closing) > ParallelSine);
        const double weight = parameter / (1.0 - parameter);
        return Build(lean, weight / closing, weight);
    }

    Conic FromGuides() const {
        std::vector<Equation> equations;
        for (std::size_t guide = 1; guide < _last; ++guide) {
            const auto [x, y, z] = MiddleGuide(guide);
            Require(std::abs(y) > ParallelSine);
            equations.push_back({{x, y, 1.0}, x * (1.0 - x) / y});
        }
        const std::size_t tangencies = CountConicTangencies(_job.definition);
        if (tangencies > 0)
            equations.push_back({{0.0, 0.0, 1.0}, LeanAt(0)});
        if (tangencies > 1)
            equations.push_back({{1.0, 0.0, 1.0}, -LeanAt(1)});
        const auto [b, c, e] = SolveLinear(equations[0], equations[1], equations[2]);

        // The middle guides have to lie on one arc between the two tangents, which must not run off to infinity.
        const double fullness = c + e * (b + e);
        Require(fullness > ParallelSine * ParallelSine);
        const double rise = SignOf(MiddleGuide(1).y) / (2.0 * std::sqrt(fullness));
        for (std::size_t guide = 1; guide < _last; ++guide) {
            const auto [x, y, z] = MiddleGuide(guide);
            Require(y * rise > 0.0 && x - e * y > 0.0);
        }
        const double weight = rise * (b + 2.0 * e);
        Require(weight > ParallelSine - 1.0);
        return Build(e, rise, weight);
    }

    VEKMathVector SolveLinear(const Equation& p, const Equation& q, const Equation& r) const {
        const double determinant = p.factors.Dot(q.factors.Cross(r.factors));
        Require(std::abs(determinant) > ParallelSine * ParallelSine);
        return (q.factors.Cross(r.factors) * p.value + r.factors.Cross(p.factors) * q.value +
                p.factors.Cross(q.factors) * r.value) /
               determinant;
    }

    /// `rise` is the apex's height above the chord times its weight.
    Conic Build(double lean, double rise, double weight) const {
        return {_station.points[0], _station.points[_last], (_along * lean + _across) * rise, weight};
    }

    void Require(bool condition) const {
        if (!condition)
            Fail("NoConic", {_job.definition.guides[0], _job.definition.guides[_last]}, _station.points[0]);
    }

    const Job& _job;
    const Station& _station;
    std::size_t _last;
    VEKMathVector _along;
    VEKMathVector _across;
};

} // namespace

Solvers SolveConic(const Job& job) {
    return {{[&job](const Station& station, const Section*) { return ConicProblem(job, station).Solve(); }}};
}

} // namespace VEKSweeping
