// The sections of a draft: segments at an angle to the draft direction, each side with its own kind of length.
#include "geometry/sweep/Solver.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

// The constructor gathers what holds for the whole guide, its heights and its angles, so that a
// call needs only a station. It keeps references to the job and the guide, so both have to outlive
// it.
class Draft {
public:
    explicit Draft(const Job& job)
        : _job(job), _guide(job.walk.GetRatioWire()), _direction(*VEKDirectionOf(*job.definition.direction)) {
        for (const double abscissa : _guide.Sample(VEKResolution)) {
            const double height = _guide.Evaluate(abscissa).point.Dot(_direction);
            _heights = {std::min(_heights.low, height), std::max(_heights.high, height)};
        }
        ReadAngles();
    }

    Shape operator()(const Station& station, const Section* /*neighbour*/) const {
        const VEKMathPoint& point = station.points[0];
        // Along the draft direction the tangent has no part across it, which leaves no axis to
        // turn the arrow about.
        if (AreParallel(station.tangent, _direction))
            Fail("AlongDirection", {_job.walk.GetGuide()}, point);
        // Solution 1 points against the draft direction at angle 0, and turns left-handed about the guide.
        const double turn = TurnOfSolution(_job.definition, AngleAt(station));
        // The axis is the tangent's part across the draft direction, so the angle is measured from
        // that direction even where the guide climbs.
        const VEKMathDirection arrow = Turned(-_direction, Across(station.tangent, _direction), -turn);
        return SegmentThrough(point, arrow, LengthAt(station, 0, arrow), LengthAt(station, 1, -arrow));
    }

private:
    void ReadAngles() {
        // Two corners part an open guide into three chains. A chain whose slot stays empty takes
        // the general angle law.
        _chainAngles.resize(_guide.GetCorners().size() + 1);
        for (const auto& [location, degrees] : _job.definition.draftAngles) {
            if (!location)
                continue;
            if (const VEKMathPoint* point = location.body->GetPoint()) {
                _locationAngles.points.emplace_back(_guide.Project(*point) / _guide.GetLength(), degrees);
            } else if (const VEKWire* edge = location.body->GetWire()) {
                // Halfway along the first edge, clear of its ends, since an end may lie on a
                // corner and so between two chains.
                const VEKMathPoint middle = edge->Evaluate(edge->GetEdgeStart(1) / 2.0).point;
                _chainAngles[ChainAt(_guide.Project(middle))] = VEKSweepLaw{.start = degrees};
            }
        }
        auto& points = _locationAngles.points;
        std::ranges::sort(points);
        if (_guide.IsClosed() && !points.empty()) {
            // Copies, as the insertion shifts the elements. With 10 degrees at 0.2 and 20 at 0.8,
            // the law gains 20 at -0.2 and 10 at 1.2, and so runs on through the closure.
            const auto [first, last] = std::pair(points.front(), points.back());
            points.insert(points.begin(), {last.first - 1.0, last.second});
            points.emplace_back(first.first + 1.0, first.second);
        }
    }

    /// The number of the tangent-continuous chain that holds an abscissa.
    std::size_t ChainAt(double abscissa) const {
        const std::vector<double>& corners = _guide.GetCorners();
        const std::size_t passed = std::ranges::upper_bound(corners, abscissa) - corners.begin();
        // On a closed guide the stretch after the last corner continues into the one before the
        // first. With corners at 2 and 5, abscissa 6 is in chain 0 there, but in chain 2 on an
        // open guide.
        return _guide.IsClosed() && passed == corners.size() ? 0 : passed;
    }

    // A single angle given at a point rules the whole guide: the angles of chains and the general
    // law then go unread.
    double AngleAt(const Station& station) const {
        if (!_locationAngles.points.empty())
            return _job.walk.ValueOf(_locationAngles, station);
        const std::optional<VEKSweepLaw>& ofChain = _chainAngles[ChainAt(station.feet[0])];
        return _job.walk.ValueOf(ofChain ? *ofChain : _job.definition.angles[0], station);
    }

    /// How far the segment reaches on one side, which lies in the given direction from the guide.
    double LengthAt(const Station& station, std::size_t side, const VEKMathDirection& outwards) const {
        const VEKSweepDraftLimit& limit = _job.definition.draftLimits[side];
        const VEKMathLine ray{station.points[0], outwards};
        const auto length = [&] { return _job.walk.ValueOf(_job.definition.lengths[side], station); };
        switch (limit.type) {
        case VEKDraftLengthType::FromCurve: return 0.0;
        case VEKDraftLengthType::UpTo: return ReachElement(ray, limit.element);
        case VEKDraftLengthType::Extremum: return ReachExtremum(ray, length());
        default: return length();
        }
    }

    std::optional<double> ReachHeight(const VEKMathLine& ray, double height) const {
        const double climb = ray.direction.Dot(_direction);
        if (std::abs(climb) < ParallelSine)
            return std::nullopt;
        // From height 2, a ray that climbs 0.5 per unit reaches height 5 at length 6. A height
        // behind the ray gives a negative length.
        return (height - ray.origin.Dot(_direction)) / climb;
    }

    double ReachExtremum(const VEKMathLine& ray, double length) const {
        const bool upwards = ray.direction.Dot(_direction) > 0.0;
        // The length counts from the extreme height of the whole guide, not from the station. With
        // heights from 0 to 10 and a length of 5, rising segments end at 15 and falling ones at
        // -5.
        const std::optional<double> reach = ReachHeight(ray, upwards ? _heights.high + length : _heights.low - length);
        if (!reach)
            Fail("ExtremumMissed", {_job.walk.GetGuide()}, ray.origin);
        return *reach;
    }

    /// A point stands for the plane through it across the draft direction. An element that lies only behind the guide
    /// is reached with a negative length.
    double ReachElement(const VEKMathLine& ray, const VEKSweepInput& element) const {
        std::optional<double> reach;
        if (const VEKMathPoint* point = element.body->GetPoint()) {
            reach = ReachHeight(ray, point->Dot(_direction));
        } else if (const std::vector<double> crossings = SurfaceOf(element).Cross(ray); !crossings.empty()) {
            // The search relies on rising crossings. Of -4, 2 and 7 it takes 2; of -4 and -1, both
            // behind, it takes -1, the nearer. The tolerance keeps a crossing at the guide itself
            // from counting as behind.
            const auto ahead = std::ranges::lower_bound(crossings, -VEKResolution);
            reach = ahead == crossings.end() ? crossings.back() : *ahead;
        }
        // A ray almost parallel to the element may cross it absurdly far away, which counts as a
        // miss too.
        if (!reach || std::abs(*reach) > VEKModelSize)
            Fail("LimitMissed", {_job.walk.GetGuide(), element}, ray.origin);
        return *reach;
    }

    const Job& _job;
    const VEKWire& _guide;
    VEKMathDirection _direction;
    /// Of the guide, along the draft direction.
    Range _heights{HUGE_VAL, -HUGE_VAL};
    VEKSweepLaw _locationAngles{VEKQOMBasicLawType::Feature};
    std::vector<std::optional<VEKSweepLaw>> _chainAngles;
};

} // namespace

Solvers SolveDraft(const Job& job) {
    return {{Draft(job)}};
}

} // namespace VEKSweeping
