// A nearly straight stretch of an edge: short enough for a search on the true curve to have one answer.
#pragma once

#include "geometry/Curve.h"

/// The zero of a function between two arguments at which its values, given, differ in sign.
template <class Function>
double VEKFindRoot(Function function, double a, double valueA, double b, double valueB) {
    constexpr int MaxSteps = 60;
    constexpr double Accuracy = 1e-12;
    for (int step = 0; step < MaxSteps && std::abs(valueB) > Accuracy && std::abs(b - a) > Accuracy; ++step) {
        const double next = b - valueB * (b - a) / (valueB - valueA);
        const double value = function(next);
        if ((value < 0.0) != (valueB < 0.0)) {
            a = b;
            valueA = valueB;
        } else {
            // Shrinking the value at the end that stays keeps false position from creeping up from one side.
            const double shrink = 1.0 - value / valueB;
            valueA *= shrink > 0.0 ? shrink : 0.5;
        }
        b = next;
        valueB = value;
    }
    return b;
}

/// The best place that a search along a wire has found.
struct VEKNearest {
    double abscissa = 0.0;
    double squareDistance = HUGE_VAL;

    /// Takes a candidate that is nearer, and says whether it did.
    bool Improve(const VEKNearest& candidate) {
        const bool nearer = candidate.squareDistance < squareDistance;
        if (nearer)
            *this = candidate;
        return nearer;
    }
};

/// Abscissae are those of the wire, which owns the edge.
struct VEKSpan {
    const VEKCurve* edge = nullptr;
    double edgeStart = 0.0;
    double from = 0.0;
    double to = 0.0;
    VEKMathTangent start;
    VEKMathTangent end;

    VEKMathTangent Evaluate(double abscissa) const { return edge->Evaluate(abscissa - edgeStart); }

    /// How far the span may stray from its chord, which its length limits, plus the resolution.
    double GetSlack() const {
        const double excess = (to - from) * (to - from) - (end.point - start.point).SquareNorm();
        return std::sqrt(std::fmax(excess, 0.0)) / 2.0 + VEKResolution;
    }

    VEKMathBox GetBox() const {
        VEKMathBox box{start.point, start.point};
        box.Add(end.point);
        return box.Inflated(GetSlack());
    }

    /// Where the span is nearest to a target. offset(point) is the vector to a point from the target's nearest point.
    template <class Offset>
    VEKNearest Approach(Offset offset) const {
        const VEKMathVector first = offset(start.point);
        const VEKMathVector last = offset(end.point);
        VEKNearest nearest{from, first.SquareNorm()};
        nearest.Improve({to, last.SquareNorm()});

        const double firstRate = first.Dot(start.direction);
        const double lastRate = last.Dot(end.direction);
        if (firstRate < 0.0 && lastRate > 0.0) {
            const auto rate = [&](double abscissa) {
                const VEKMathTangent at = Evaluate(abscissa);
                return offset(at.point).Dot(at.direction);
            };
            const double foot = VEKFindRoot(rate, from, firstRate, to, lastRate);
            nearest.Improve({foot, offset(Evaluate(foot).point).SquareNorm()});
        }
        return nearest;
    }

    VEKNearest Project(const VEKMathPoint& target) const {
        return Approach([&](const VEKMathPoint& point) { return point - target; });
    }
};
