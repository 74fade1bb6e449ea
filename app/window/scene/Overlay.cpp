// The background, and the symbols and labels that no surface hides.
#include "window/scene/Overlay.h"

namespace {

constexpr QColor SkyColour{0x1c, 0x26, 0x3a};
constexpr QColor GroundColour{0x55, 0x65, 0x80};
/// Sets symbols and labels off from whatever is behind them.
constexpr QColor ShadeColour{0x12, 0x19, 0x27, 0xc0};
constexpr float SquareOpacity = 0.16F;
constexpr double SquareWidthShare = 0.7;
// The head's radius as a share of its length: a head 20 pixels long has a radius of 7.2.
constexpr double HeadSlimness = 0.36;

// Pixels.
constexpr double CrossRadius = 4.0;
constexpr double DiscRadius = 5.0;
constexpr double OutlineWidth = 1.0;
constexpr double CompassLength = 34.0;
constexpr double CompassInset = 58.0;
constexpr double CompassLetterDistance = 9.0;
constexpr double CompassWidth = 2.0;
constexpr QMarginsF LabelPadding{5.0, 1.0, 5.0, 1.0};
constexpr double LabelRounding = 4.0;
constexpr double LabelDistance = 10.0;
constexpr double LabelGap = 2.0;

/// How many lines away from its place a label looks for room.
constexpr int LabelSearchLines = 7;

QPen MakePen(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void PaintLine(QPainter& painter, const QLineF& line, const QColor& colour, double width) {
    painter.setPen(MakePen(colour, width));
    painter.drawLine(line);
}

void Paint(QPainter& painter, const Scene::Square& square, const Camera& camera) {
    QPolygonF outline;
    for (const VEKMathPoint& corner : square.corners)
        outline << camera.Project(corner);
    QColor fill = square.style.colour;
    // The fill is mostly transparent, so that shapes behind the plane stay visible; the outline
    // keeps the full colour.
    fill.setAlphaF(SquareOpacity);
    painter.setPen(MakePen(square.style.colour, square.style.width * SquareWidthShare));
    painter.setBrush(fill);
    painter.drawPolygon(outline);
}

void Paint(QPainter& painter, const Scene::Marker& marker, const Camera& camera) {
    const QPointF centre = camera.Project(marker.point);
    if (marker.symbol == VEKMarkerSymbol::Disc) {
        painter.setPen(MakePen(ShadeColour, OutlineWidth));
        painter.setBrush(marker.style.colour);
        painter.drawEllipse(centre, DiscRadius, DiscRadius);
        return;
    }
    // Each arm is half a diagonal, and adding and subtracting it gives both ends of the stroke.
    for (const QPointF arm : {QPointF(CrossRadius, CrossRadius), QPointF(CrossRadius, -CrossRadius)})
        PaintLine(painter, {centre - arm, centre + arm}, marker.style.colour, marker.style.width);
}

/// The head is a cone: a triangle on an ellipse, which becomes a disc as the arrow turns towards the person.
void Paint(QPainter& painter, const Scene::Arrow& arrow, const Camera& camera) {
    const QLineF shaft(camera.Project(arrow.origin), camera.Project(arrow.tip));
    // The length before foreshortening. The head's radius comes from it, so the head stays as wide
    // while the shaft shortens on the screen.
    const double fullLength = arrow.origin.DistanceTo(arrow.tip) * camera.GetScale();
    const double radius = fullLength * arrow.headShare * HeadSlimness;
    // The cosine between arrow and line of sight: 0 when the arrow lies flat in the screen, 1 when
    // it points at the person or straight away.
    const double tilt = std::abs((arrow.tip - arrow.origin).Normalized().Dot(camera.GetAxis().third));
    // In the turned frame below, x runs along the shaft. With 100 projected pixels and a head
    // share of 0.25, the head starts at 75.
    const QPointF neck(shaft.length() * (1.0 - arrow.headShare), 0.0);

    painter.save();
    painter.translate(shaft.p1());
    // QLineF counts angles anticlockwise and the painter turns clockwise, hence the minus.
    painter.rotate(-shaft.angle());
    // The whole arrow is painted twice, first a little larger in the shade colour, then in its
    // own. A pen of twice the outline width straddles the edge, so one outline width shows on each
    // side.
    for (const auto& [colour, spread] : {std::pair{ShadeColour, 2.0 * OutlineWidth}, {arrow.style.colour, 0.0}}) {
        PaintLine(painter, {QPointF(), neck}, colour, arrow.style.width + spread);
        painter.setPen(spread > 0.0 ? MakePen(colour, spread) : Qt::NoPen);
        painter.setBrush(colour);
        // The base of the cone: a flat line at tilt 0, a full circle at tilt 1.
        painter.drawEllipse(neck, radius * tilt, radius);
        painter.drawPolygon(QPolygonF({{shaft.length(), 0.0}, {neck.x(), radius}, {neck.x(), -radius}}));
    }
    painter.restore();
}

/// Gives each label a place near the one that it asks for, clear of other labels, of arrows and of the preview.
class LabelPlacer {
public:
    LabelPlacer(const Scene& scene, const Camera& camera) : _camera(camera), _preview(scene.preview) {
        // The box of an arrow that points left or up has negative sizes until normalised. The
        // margins also give a level or upright arrow some area, as an empty rectangle would
        // intersect nothing.
        for (const Scene::Arrow& arrow : scene.arrows)
            _taken.push_back(QRectF(camera.Project(arrow.origin), camera.Project(arrow.tip)).normalized() +
                             QMarginsF(DiscRadius, DiscRadius, DiscRadius, DiscRadius));
    }

    // Each box handed out from the search is marked as taken, so earlier labels get the better
    // places and the order of calls matters.
    QRectF Place(QPointF point, QSizeF size, VEKAnchorPoint anchor) {
        const std::vector<QRectF> places = ListPlaces(point, size, anchor);
        // The first sweep also keeps off the preview, and the second gives that up. The view's
        // edges, arrows and other labels count in both.
        for (const bool mayCover : {false, true})
            for (const QRectF& box : places)
                if (IsFree(box) && (mayCover || !CoversPreview(box)))
                    return _taken.emplace_back(box);
        // With no free place, the label takes the one it asked for, even if it overlaps something.
        return places.front();
    }

private:
    /// The nearest first.
    static std::vector<QRectF> ListPlaces(QPointF point, QSizeF size, VEKAnchorPoint anchor) {
        // Positive is downwards on the screen: a label anchored at its top centre hangs below its
        // point, and others stand above.
        const double wantedSide = anchor == VEKAnchorPoint::TopCentre ? 1.0 : -1.0;
        const QPointF reach(size.width() / 2.0 + LabelDistance, size.height() / 2.0 + LabelDistance);
        std::vector<QRectF> places;
        // Each line offers the places straight over or under the point, then to the right, then to
        // the left, on the wanted side before the other. That makes 7 * 3 * 2 = 42 places. A label
        // 20 pixels high has its centre 20, 42, 64 and so on from the point.
        for (int line = 0; line < LabelSearchLines; ++line)
            for (const double shift : {0.0, 1.0, -1.0})
                for (const double side : {wantedSide, -wantedSide}) {
                    const QPointF offset(shift * reach.x(), side * (reach.y() + line * (size.height() + LabelGap)));
                    // The corner is rounded to whole pixels, while the size is kept.
                    places.emplace_back((point + offset - QPointF(size.width(), size.height()) / 2.0).toPoint(), size);
                }
        return places;
    }

    bool IsFree(const QRectF& box) const {
        return QRectF({}, _camera.GetSize()).contains(box) &&
               std::ranges::none_of(_taken, [&](const QRectF& other) { return other.intersects(box); });
    }

    bool CoversPreview(const QRectF& box) const {
        // The centre and the corners stand for the whole box. One of them over the preview's
        // surface is enough to count as covering it.
        const QPointF probes[] = {box.center(), box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
        return _preview && std::ranges::any_of(probes, [&](QPointF probe) {
                   return !_preview->GetSurface()->Cross(_camera.GetRay(probe)).empty();
               });
    }

    const Camera& _camera;
    VEKBody_var _preview;
    std::vector<QRectF> _taken;
};

// Works in two passes. The first finds the places and draws the leader lines, the second paints
// the boxes and texts, so that no line crosses a label painted before it.
void PaintLabels(QPainter& painter, const Scene& scene, const Camera& camera) {
    const QRectF view({}, camera.GetSize());
    // Text wraps at half the width of the view.
    const QRectF textRoom(0.0, 0.0, view.width() / 2.0, view.height());
    LabelPlacer placer(scene, camera);
    std::vector<std::pair<const Scene::Label*, QRectF>> placed;
    for (const Scene::Label& label : scene.labels) {
        const QPointF point = camera.Project(label.position);
        // A label whose point is out of view is dropped, not pushed to the edge.
        if (!view.contains(point))
            continue;
        // Measured with the same wrapping flag as the drawing below, so the text fits its box.
        const QSizeF size = (painter.boundingRect(textRoom, Qt::TextWordWrap, label.text) + LabelPadding).size();
        const QRectF box = placer.Place(point, size, label.anchor);
        // Clamping gives the point of the box closest to the labelled point, where the leader line
        // ends.
        const QPointF nearest(std::clamp(point.x(), box.left(), box.right()),
                              std::clamp(point.y(), box.top(), box.bottom()));
        PaintLine(painter, {point, nearest}, label.colour, OutlineWidth);
        placed.emplace_back(&label, box);
    }
    for (const auto& [label, box] : placed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ShadeColour);
        painter.drawRoundedRect(box, LabelRounding, LabelRounding);
        painter.setPen(label->colour);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, label->text);
    }
}

void PaintCompass(QPainter& painter, const Camera& camera) {
    static constexpr std::tuple<VEKMathDirection, const char*, QColor> Axes[] = {
        {VEKMathI, "X", {0xff, 0x8a, 0x80}}, {VEKMathJ, "Y", {0x9c, 0xe8, 0x8f}}, {VEKMathK, "Z", {0x8f, 0xc4, 0xff}}};
    const QPointF centre(CompassInset, camera.GetSize().height() - CompassInset);
    for (const auto& [direction, name, colour] : Axes) {
        // Dividing by the scale makes the compass independent of zoom. An axis lying flat in the
        // screen gets length 1, and one pointing at the person 0.
        const QPointF along = camera.ProjectVector(direction) / camera.GetScale();
        PaintLine(painter, {centre, centre + along * CompassLength}, colour, CompassWidth);
        const QPointF letter = centre + along * (CompassLength + CompassLetterDistance);
        // Centring in an empty rectangle puts the letter's middle on the point, and TextDontClip
        // lets it be drawn outside. The pen is still the one that PaintLine set.
        painter.drawText(QRectF(letter, QSizeF(0.0, 0.0)), Qt::AlignCenter | Qt::TextDontClip, name);
    }
}

} // namespace

void PaintBackground(QPainter& painter, const Camera& camera) {
    const QRectF view({}, camera.GetSize());
    QLinearGradient gradient(view.topLeft(), view.bottomLeft());
    gradient.setColorAt(0.0, SkyColour);
    gradient.setColorAt(1.0, GroundColour);
    painter.fillRect(view, gradient);
}

void PaintOverlay(QPainter& painter, const Scene& scene, const Camera& camera) {
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paintEach = [&](const auto& shapes) {
        for (const auto& shape : shapes)
            Paint(painter, shape, camera);
    };
    // Later shapes cover earlier ones: planes lie lowest, then arrows, then points, with labels
    // and compass above them.
    paintEach(scene.squares);
    paintEach(scene.arrows);
    paintEach(scene.markers);
    PaintLabels(painter, scene, camera);
    PaintCompass(painter, camera);
}
