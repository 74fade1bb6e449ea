// Measures the pointer's distance from each shape of a scene.
#include "window/scene/Picking.h"

#include <QLineF>
#include <QPolygonF>

#include <ranges>

namespace {

/// Pixels.
constexpr double Reach = 8.0;
/// Pixels. Distances are compared no finer than this.
constexpr double Grain = 0.5;

// The order of the names is the order of preference, as GetHits sorts by rank before anything
// else. A point 7 pixels away thus beats a curve right under the pointer.
enum class Rank { Control, Point, Curve, Plane, Surface };

struct Candidate {
    Rank rank;
    int priority;
    double distance;
    Hit hit;
};

class Picker {
public:
    Picker(const Camera& camera, QPointF position) : _camera(camera), _position(position) {}

    // A point is a segment without length, which TrySegment allows for.
    void Try(const Scene::Marker& marker) { TrySegment(marker.point, marker.point, Rank::Point, marker.style); }
    void Try(const Scene::Arrow& arrow) { TrySegment(arrow.origin, arrow.tip, Rank::Point, arrow.style); }

    void Try(const Scene::Stroke& stroke) {
        for (std::size_t index = 1; index < stroke.points.size(); ++index)
            TrySegment(stroke.points[index - 1], stroke.points[index], Rank::Curve, stroke.style);
    }

    /// Its sides count too, for a plane that is seen edge on.
    void Try(const Scene::Square& square) {
        QPolygonF outline;
        for (std::size_t index = 0; index < square.corners.size(); ++index) {
            outline << _camera.Project(square.corners[index]);
            // The remainder leads from the last corner back to the first and closes the outline.
            TrySegment(square.corners[index], square.corners[(index + 1) % square.corners.size()], Rank::Plane,
                       square.style);
        }
        // Inside the outline the distance is 0, so this beats any side that is further off. The
        // hit lies at the plane's centre, not under the pointer.
        if (outline.containsPoint(_position, Qt::OddEvenFill))
            Add(Rank::Plane, 0.0, {square.style.target, square.centre});
    }

    void Try(const Scene::Face& face) {
        const VEKMathLine ray = _camera.GetRay(_position);
        // The ray points towards the person, so the last depth is taken as the visible one.
        // Negated, a depth of 30 sorts before one of 10.
        if (const std::vector<double> depths = face.body->GetSurface()->Cross(ray); !depths.empty())
            Add(Rank::Surface, -depths.back(), {face.style.target, ray.origin + ray.direction * depths.back()});
    }

    std::vector<Hit> GetHits() {
        // A stable sort leaves equal candidates in the order in which they were tried, which
        // FindHits relies on.
        std::ranges::stable_sort(_candidates, {}, [](const Candidate& candidate) {
            return std::tuple(candidate.rank, -candidate.priority, candidate.distance);
        });
        std::vector<Hit> hits;
        // A target hit several times, as by neighbouring segments of a stroke, is reported once,
        // with its best candidate.
        for (const Candidate& candidate : _candidates)
            if (std::ranges::find(hits, candidate.hit.target, &Hit::target) == hits.end())
                hits.push_back(candidate.hit);
        return hits;
    }

private:
    void TrySegment(const VEKMathPoint& from, const VEKMathPoint& to, Rank rank, const Style& style) {
        const QLineF line(_camera.Project(from), _camera.Project(to));
        const QPointF along = line.p2() - line.p1();
        const double square = QPointF::dotProduct(along, along);
        // Where the pointer falls along the segment, from 0 at its start to 1 at its end. The test
        // avoids dividing by zero when both ends share a pixel.
        const double share =
            square > 0.0 ? std::clamp(QPointF::dotProduct(_position - line.p1(), along) / square, 0.0, 1.0) : 0.0;
        // Rounding makes near ties equal: 2.9 and 3.1 both become 3.0. A parallel projection keeps
        // shares along a line, so the same share finds the point in the model.
        if (const double distance = QLineF(line.pointAt(share), _position).length(); distance <= Reach)
            Add(rank, std::round(distance / Grain) * Grain, {style.target, VEKInterpolate(from, to, share)});
    }

    void Add(Rank rank, double distance, const Hit& hit) {
        const auto* handle = dynamic_cast<const VEKAuiBasicHandle*>(hit.target);
        // The target decides here, not the shape: whatever draws a handle or manipulator ranks as
        // a control. Priority is 0 for all but handles.
        const bool control = handle || dynamic_cast<const VEKManipulator*>(hit.target);
        _candidates.push_back({control ? Rank::Control : rank, handle ? handle->GetPriority() : 0, distance, hit});
    }

    const Camera& _camera;
    QPointF _position;
    std::vector<Candidate> _candidates;
};

} // namespace

std::vector<Hit> FindHits(const Scene& scene, const Camera& camera, QPointF position) {
    Picker picker(camera, position);
    // Of shapes in the same place, such as a join and its pieces, the one drawn last is the one seen.
    const auto tryEach = [&](const auto& shapes) {
        for (const auto& shape : shapes | std::views::reverse)
            if (shape.style.target)
                picker.Try(shape);
    };
    // Markers and arrows share a rank, so at equal priority and distance the marker wins by being
    // tried first.
    tryEach(scene.markers);
    tryEach(scene.arrows);
    tryEach(scene.strokes);
    tryEach(scene.squares);
    tryEach(scene.faces);
    return picker.GetHits();
}
