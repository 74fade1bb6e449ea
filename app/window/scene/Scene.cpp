// Turns features and representations into shapes, and gives them their colours.
#include "window/scene/Scene.h"

#include "part/Elements.h"
#include "window/Look.h"

namespace {

constexpr QColor CurveColour{0xee, 0xf2, 0xf8};
constexpr QColor PlaneColour{0xd9, 0xd2, 0x9a};
constexpr QColor SurfaceColour{0x8f, 0xa3, 0xbd};
constexpr QColor SweepColour{0xd8, 0xc6, 0x9c};
constexpr QColor PreviewColour{0x4f, 0xb8, 0xa8};
constexpr QColor HighlightColour{0xff, 0x9a, 0x2e};
constexpr QColor HoverColour{0xff, 0xe9, 0x5c};

// Chosen shares the highlight colour, so chosen representations match highlighted features. An
// index that is not listed gets DefaultColour.
constexpr std::pair<unsigned, QColor> Palette[] = {
    {VEKColour::Resting, {0x8d, 0xf0, 0x6a}},  {VEKColour::Dimension, {0xb9, 0xf2, 0xb0}},
    {VEKColour::Label, {0xff, 0xd9, 0xa6}},    {VEKColour::Feedback, {0x7f, 0xd4, 0xff}},
    {VEKColour::Invertor, {0xff, 0x6f, 0xb5}}, {VEKColour::OtherSolution, {0xa9, 0xa4, 0xf0}},
    {VEKColour::InError, {0xff, 0x4d, 0x4d}},  {VEKColour::Chosen, HighlightColour},
};
constexpr QColor DefaultColour{0xff, 0xff, 0xff};

// Widths and sizes, in pixels.
constexpr double BorderWidth = 1.2;
constexpr double CurveWidth = 2.0;
constexpr double HighlightWidth = 3.0;
// Added to a base of 1 pixel: thickness 0 gives a width of 1, and thickness 2 gives 2.6.
constexpr double WidthPerThickness = 0.8;
constexpr double PlaneSide = 56.0;
constexpr double AxisLength = 42.0;
// Representations give the sizes of planes and arrows in millimetres on the screen, not in the
// model, so zooming leaves them alone. A plane of size 10 is 42 pixels wide.
constexpr double PixelsPerScreenMillimetre = 4.2;
/// Arrows are drawn larger than they ask for, to be easy to hit.
constexpr double ArrowMagnification = 1.5;

constexpr double HiddenCurveOpacity = 0.3;
constexpr double SeenThroughOpacity = 0.55;
constexpr float TranslucentOpacity = 0.22F;
constexpr double LargestHeadShare = 0.33;
constexpr int BorderLightness = 120;

QColor GetPaletteColour(unsigned index) {
    const auto* found = std::ranges::find(Palette, index, &std::pair<unsigned, QColor>::first);
    return found == std::end(Palette) ? DefaultColour : found->second;
}

// Collects one scene in its member and gives it away at the end, so a builder serves for a single
// Build. The overloads of Add sort each primitive into the list of shapes it belongs to.
class SceneBuilder {
public:
    SceneBuilder(const Controller& controller, const Camera& camera, const VEKBaseUnknown* hovered)
        : _controller(controller), _pixel(1.0 / camera.GetScale()), _hovered(hovered) {}

    Scene Build() {
        // Features that are hidden or have no body are passed over.
        for (const VEKISpecObject_var& feature : GetPart().GetFeatures())
            if (const VEKBody_var body = feature->GetBody(); body && feature->IsShown())
                AddFeature(feature, body);
        // A highlighted curve covers a plain one in the same place.
        std::ranges::stable_sort(_scene.strokes, {}, [](const Scene::Stroke& stroke) { return stroke.style.width; });
        // Added after the sort, so the strokes of representations keep their own order and are
        // drawn over those of features, whatever their width.
        for (const VEKSt3DISO* element : VEKISO::Current().GetElements())
            AddRepresentation(element->GetRep());
        return std::move(_scene);
    }

private:
    const VEKIPrtContainer& GetPart() const { return *_controller.GetApplication().GetContainer(); }

    QColor GetPlainColour(const VEKISpecObject_var& feature, const VEKBody& body) const {
        // Asked first, because a sweep's body may have a surface too and would otherwise get the
        // plain surface colour.
        if (VEKIQOMSweep_var(feature))
            return SweepColour;
        if (body.GetSurface())
            return body.IsInfinite() ? PlaneColour : SurfaceColour;
        return CurveColour;
    }

    // The first case that holds wins: being edited, under the pointer, highlighted, plain. So the
    // feature being edited keeps its preview colour even under the pointer. The target is the
    // feature in each case, which keeps it open to picking.
    Style GetStyle(const VEKISpecObject_var& feature, const VEKBody& body) const {
        if (feature == GetPart().GetEditedFeature())
            return {PreviewColour, CurveWidth, HiddenCurveOpacity, feature.Get()};
        if (feature.Get() == _hovered)
            return {HoverColour, HighlightWidth, SeenThroughOpacity, feature.Get()};
        if (_controller.IsHighlighted(feature))
            return {HighlightColour, HighlightWidth, SeenThroughOpacity, feature.Get()};
        return {GetPlainColour(feature, body), CurveWidth, HiddenCurveOpacity, feature.Get()};
    }

    void AddFeature(const VEKISpecObject_var& feature, const VEKBody_var& body) {
        const Style style = GetStyle(feature, *body);
        if (feature == GetPart().GetEditedFeature() && body->GetSurface())
            _scene.preview = body;
        // The handle is null unless the feature is an axis system, which is shown by its three
        // arrows instead of its body.
        if (const VEKHandle<VEKAxisSystem> system = feature)
            AddAxisSystem(system->GetAxis(), style);
        else
            Add(VEK3DBodyGP{body}, style);
    }

    // The style is taken by value because its width is changed here. For unit directions each
    // arrow is 42 pixels long: at 2 pixels per millimetre that is 21 mm of the model. All three
    // carry the same target, so any of them stands for the whole system.
    void AddAxisSystem(const VEKMathAxis& axis, Style style) {
        style.width = BorderWidth;
        for (const VEKMathDirection& direction : {axis.first, axis.second, axis.third}) {
            const VEKMathPoint tip = axis.origin + direction * (AxisLength * _pixel);
            _scene.arrows.push_back({axis.origin, tip, LargestHeadShare / 2.0, style});
        }
    }

    void AddRepresentation(const VEK3DCustomRep& representation) {
        VEKBaseUnknown* target = representation.GetPickTarget();
        // A manipulator hears of the pointer, and chooses its colours itself.
        const bool hovered = target && target == _hovered && !dynamic_cast<VEKManipulator*>(target);
        for (const VEK3DCustomRep::Item& item : representation.GetItems()) {
            // What can be picked shows more strongly through a face than mere decoration does,
            // 0.55 against 0.3.
            Style style{hovered ? HoverColour : GetPaletteColour(representation.GetColor(item)),
                        1.0 + item.attributes.thickness * WidthPerThickness,
                        item.attributes.transparent || target ? SeenThroughOpacity : HiddenCurveOpacity, target};
            const auto* shape = std::get_if<VEK3DBodyGP>(&item.primitive);
            // Only surfaces get an alpha below 1, which moves them to the renderer's translucent
            // pass. For other transparent items just the hidden opacity is raised.
            if (shape && shape->body && shape->body->GetSurface() && item.attributes.transparent)
                style.colour.setAlphaF(TranslucentOpacity);
            // The type of the primitive chooses the overload of Add, so a new sort of primitive
            // does not compile until it is handled.
            std::visit([&](const auto& primitive) { Add(primitive, style); }, item.primitive);
        }
    }

    void Add(const VEK3DMarkerGP& marker, const Style& style) {
        for (const VEKMathPoint& point : marker.points)
            _scene.markers.push_back({point, marker.symbol, style});
    }

    void Add(const VEK3DLineGP& line, const Style& style) { _scene.strokes.push_back({line.points, style}); }

    void Add(const VEK3DFixedPlanGP& plane, const Style& style) {
        AddSquare(plane.origin, {plane.first, plane.second}, plane.size * PixelsPerScreenMillimetre, style);
    }

    // A label takes only the colour from the style, so it carries no target.
    void Add(const VEK3DAnnotationTextGP& text, const Style& style) {
        if (!text.text.empty())
            _scene.labels.push_back({text.position, Look::Text(text.text).trimmed(), text.anchor, style.colour});
    }

    void Add(const VEKStFixedArrowGP& arrow, const Style& style) {
        // A length of 10 gives 10 * 4.2 * 1.5 = 63 pixels, which is 31.5 mm of the model at 2
        // pixels per millimetre.
        const double length = arrow.length * PixelsPerScreenMillimetre * ArrowMagnification * _pixel;
        // The head is kept as a share of the length, so magnifying the arrow enlarges both alike.
        // A head of 4 on a length of 10 would be 0.4 and is cut to 0.33.
        const double headShare = std::min(static_cast<double>(arrow.headLength) / arrow.length, LargestHeadShare);
        _scene.arrows.push_back({arrow.origin, arrow.origin + arrow.direction.Normalized() * length, headShare, style});
    }

    void Add(const VEK3DBodyGP& shape, const Style& style) {
        if (!shape.body)
            return;
        const VEKBody& body = *shape.body;
        // A body is taken as a point, then as a wire. One that is neither must have a surface,
        // which the last two cases use without asking.
        if (body.GetPoint())
            _scene.markers.push_back({*body.GetPoint(), VEKMarkerSymbol::Cross, style});
        else if (body.GetWire())
            _scene.strokes.push_back({body.GetWire()->GetPolyline(), style});
        else if (const std::optional<VEKMathPlane> plane = body.GetSurface()->GetInfinitePlane())
            AddSquare(plane->GetOrigin(), plane->GetDirections(), PlaneSide, style);
        else
            AddFace(shape.body, style);
    }

    void AddFace(const VEKBody_var& body, const Style& style) {
        _scene.faces.push_back({body, style});
        // The border has no target and a hidden opacity of 0, so picking reaches the face rather
        // than its edge, and edges behind an opaque face vanish. Taking rgb drops the alpha of a
        // translucent face.
        const QColor border = style.colour.lighter(BorderLightness).rgb();
        for (const VEKWire_var& wire : body->GetSurface()->GetBoundary())
            _scene.strokes.push_back({wire->GetPolyline(), {border, BorderWidth}});
    }

    void AddSquare(const VEKMathPoint& centre, const std::pair<VEKMathDirection, VEKMathDirection>& directions,
                   double side, const Style& style) {
        const VEKMathVector u = directions.first.Normalized() * (side * _pixel / 2.0);
        const VEKMathVector v = directions.second.Normalized() * (side * _pixel / 2.0);
        // The corners run round the square, so that joining them in order gives its outline. With
        // a side of 56 pixels at 2 pixels per millimetre, u and v are each 14 mm long.
        _scene.squares.push_back({centre, {centre + u + v, centre - u + v, centre - u - v, centre + u - v}, style});
    }

    const Controller& _controller;
    /// Millimetres of the model for each pixel.
    double _pixel;
    const VEKBaseUnknown* _hovered;
    Scene _scene;
};

} // namespace

// Squares, markers and arrows give one point each, since their extent is set in pixels and would
// change with the very scale that is being fitted. Labels are left out.
std::vector<VEKMathPoint> Scene::GetPoints() const {
    std::vector<VEKMathPoint> points;
    const auto append = [&](const auto& more) { points.insert(points.end(), more.begin(), more.end()); };
    for (const Face& face : faces)
        append(face.body->GetSurface()->GetMesh().points);
    for (const Stroke& stroke : strokes)
        append(stroke.points);
    for (const Square& square : squares)
        points.push_back(square.centre);
    for (const Marker& marker : markers)
        points.push_back(marker.point);
    for (const Arrow& arrow : arrows)
        points.push_back(arrow.origin);
    return points;
}

Scene BuildScene(const Controller& controller, const Camera& camera, const VEKBaseUnknown* hovered) {
    return SceneBuilder(controller, camera, hovered).Build();
}
