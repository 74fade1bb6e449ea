// The cubic spline of continuous curvature through given points, measured by its true length.
#include "geometry/Curve.h"

#include <algorithm>
#include <array>

namespace {

/// Gauss-Legendre nodes and weights on the interval from 0 to 1.
constexpr std::array<std::pair<double, double>, 5> Quadrature{{{0.046910077030668004, 0.11846344252809454},
                                                               {0.23076534494715845, 0.23931433524968324},
                                                               {0.5, 0.28444444444444444},
                                                               {0.76923465505284155, 0.23931433524968324},
                                                               {0.95308992296933200, 0.11846344252809454}}};

/// A cubic in Hermite form over the parameters from 0 to 1.
class Cubic {
public:
    Cubic(const VEKMathPoint& from, const VEKMathVector& fromVelocity, const VEKMathPoint& to,
          const VEKMathVector& toVelocity)
        : _constant(from), _linear(fromVelocity), _square((to - from) * 3.0 - fromVelocity * 2.0 - toVelocity),
          _cube((from - to) * 2.0 + fromVelocity + toVelocity) {}

    VEKMathPoint Point(double t) const { return _constant + (_linear + (_square + _cube * t) * t) * t; }
    VEKMathVector Velocity(double t) const { return _linear + (_square * 2.0 + _cube * (3.0 * t)) * t; }
    VEKMathVector Acceleration(double t) const { return _square * 2.0 + _cube * (6.0 * t); }

    double LengthTo(double t) const {
        double meanSpeed = 0.0;
        for (const auto& [node, weight] : Quadrature)
            meanSpeed += weight * Velocity(node * t).Norm();
        return meanSpeed * t;
    }

    /// The half that starts at parameter 0 or 0.5. It is cut from the coefficients, since a difference of points
    /// would lose the shape of a small piece far from the origin.
    Cubic Half(double t) const {
        Cubic half = *this;
        half._constant = Point(t);
        half._linear = Velocity(t) / 2.0;
        half._square = Acceleration(t) / 8.0;
        half._cube = _cube / 8.0;
        return half;
    }

    /// The acceleration is linear, so that its largest value is at an end.
    double PeakAcceleration() const { return std::max(Acceleration(0.0).Norm(), Acceleration(1.0).Norm()); }

    /// Whether the velocity changes so little that the quadrature is exact and one chord may stand for the cubic.
    bool IsEven() const { return PeakAcceleration() < VEKMaxChordTurn * Velocity(0.5).Norm(); }

private:
    VEKMathPoint _constant;
    VEKMathVector _linear;
    VEKMathVector _square;
    VEKMathVector _cube;
};

class Spline final : public VEKCurve {
public:
    /// Adds a cubic as even pieces. False when it has a cusp, around which no piece is ever even.
    bool Append(const Cubic& cubic, int depth = 0) {
        constexpr int MaxDepth = 24;
        if (depth > 0 && cubic.IsEven()) {
            _pieces.push_back(cubic);
            _abscissae.push_back(_abscissae.back() + cubic.LengthTo(1.0));
            return _abscissae.back() > _abscissae[_pieces.size() - 1];
        }
        return depth < MaxDepth && Append(cubic.Half(0.0), depth + 1) && Append(cubic.Half(0.5), depth + 1);
    }

    double GetLength() const override { return _abscissae.back(); }

    VEKMathTangent Evaluate(double abscissa) const override {
        // On an even piece the first guess is within a hundredth, and each step squares the error.
        constexpr int NewtonSteps = 2;
        const auto next = std::upper_bound(_abscissae.begin() + 1, _abscissae.end() - 1, abscissa);
        const Cubic& piece = _pieces[next - _abscissae.begin() - 1];
        const double length = abscissa - next[-1];
        double t = std::clamp(length / (next[0] - next[-1]), 0.0, 1.0);
        for (int step = 0; step < NewtonSteps; ++step)
            t = std::clamp(t - (piece.LengthTo(t) - length) / piece.Velocity(t).Norm(), 0.0, 1.0);
        return {piece.Point(t), piece.Velocity(t).Normalized()};
    }

    std::vector<double> Sample(double sag) const override {
        const double maxChords = std::ceil(VEKMaxChords / static_cast<double>(_pieces.size()));
        std::vector<double> abscissae;
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            const double needed = std::ceil(std::sqrt(_pieces[piece].PeakAcceleration() / (8.0 * sag)));
            const double chords = std::fmin(std::fmax(needed, 1.0), maxChords);
            for (int chord = 0; chord < chords; ++chord)
                abscissae.push_back(std::lerp(_abscissae[piece], _abscissae[piece + 1], chord / chords));
        }
        abscissae.push_back(GetLength());
        return abscissae;
    }

private:
    std::vector<Cubic> _pieces;
    std::vector<double> _abscissae{0.0};
};

/// The derivatives by chord length at the points that make the curvature continuous, and zero at free ends.
/// Each round of relaxation at least halves the error, on an open and a closed spline alike.
std::vector<VEKMathVector> SolveSlopes(const std::vector<VEKMathPoint>& points, bool closed) {
    constexpr int Rounds = 50;
    const std::size_t last = points.size() - 1;
    std::vector<double> weights;
    std::vector<VEKMathVector> pulls;
    for (std::size_t chord = 0; chord < last; ++chord) {
        weights.push_back(1.0 / points[chord].DistanceTo(points[chord + 1]));
        pulls.push_back((points[chord + 1] - points[chord]) * (3.0 * weights.back()));
    }

    std::vector<VEKMathVector> slopes(points.size());
    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t point = 0; point <= last; ++point) {
            const std::size_t before = point > 0 ? point - 1 : last - 1;
            const std::size_t after = point < last ? point : 0;
            const double weightBefore = closed || point > 0 ? weights[before] : 0.0;
            const double weightAfter = closed || point < last ? weights[after] : 0.0;
            slopes[point] =
                ((pulls[before] - slopes[before]) * weightBefore + (pulls[after] - slopes[after + 1]) * weightAfter) /
                (2.0 * (weightBefore + weightAfter));
        }
    }
    return slopes;
}

} // namespace

VEKCurve_var VEKCreateSpline(const std::vector<VEKMathPoint>& points) {
    constexpr std::size_t MinPoints = 3;
    if (points.size() < MinPoints || !std::ranges::all_of(points, &VEKMathPoint::IsInModel))
        return nullptr;
    const auto same = [](const VEKMathPoint& a, const VEKMathPoint& b) { return a.DistanceTo(b) < VEKResolution; };
    std::vector<VEKMathPoint> knots = points;
    const bool closed = same(knots.front(), knots.back());
    if (closed)
        knots.back() = knots.front();
    if (std::ranges::adjacent_find(knots, same) != knots.end())
        return nullptr;

    const std::vector<VEKMathVector> slopes = SolveSlopes(knots, closed);
    const auto spline = std::make_shared<Spline>();
    for (std::size_t knot = 0; knot + 1 < knots.size(); ++knot) {
        const double chord = knots[knot].DistanceTo(knots[knot + 1]);
        if (!spline->Append({knots[knot], slopes[knot] * chord, knots[knot + 1], slopes[knot + 1] * chord}))
            return nullptr;
    }
    return spline;
}
