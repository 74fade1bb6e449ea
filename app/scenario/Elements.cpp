// The statements that add an element to the part.
#include "scenario/Statements.h"

namespace Scenario {
namespace {

/// Makes the element of that name. Empty for degenerate geometry.
using Maker = std::function<VEKISpecObject_var(const VEKString& name)>;

Maker FromBody(const VEKBody_var& body) {
    // An empty maker is the sign of degenerate geometry. ReadElement turns it into a message.
    if (!body)
        return {};
    // The body is built while the statement is read. The element itself is made only when the
    // maker is called with a name.
    return [body](const VEKString& name) { return VEKGeometricElement::Create(name, body); };
}

Maker FromCurve(const VEKCurve_var& curve) {
    // A null curve becomes a null body, and so an empty maker.
    return FromBody(curve ? VEKPGMCreateTopWire({curve}) : nullptr);
}

VEKWire_var ReadCurve(const Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a curve");
    const VEKBody_var body = stage.GetElement(name)->GetBody();
    // An element without a body, or whose body has no wire, is refused here, so the callers can
    // use the wire directly.
    if (!body || !body->GetWire())
        throw Malformed(Quote(name) + " is not a curve");
    return body->GetGuideWire();
}

Maker Point(const Stage&, Words& words) {
    return FromBody(VEKBody::FromPoint(words.Vector("the point")));
}

Maker Line(const Stage&, Words& words) {
    // Kept in a variable because C++ does not fix the order in which arguments are evaluated. Two
    // reads in one call could swap the start and the end. The makers below do the same.
    const VEKMathPoint from = words.Vector("the start");
    return FromCurve(VEKCreateLine(from, words.Vector("the end")));
}

Maker Arc(const Stage&, Words& words) {
    const VEKMathPoint centre = words.Vector("the centre");
    const VEKMathVector axis = words.Vector("the axis");
    const VEKMathPoint start = words.Vector("the start");
    return FromCurve(VEKCreateArc(centre, axis, start, words.Number("the degrees")));
}

Maker Spline(const Stage&, Words& words) {
    constexpr std::size_t FewestPoints = 3;
    std::vector<VEKMathPoint> points;
    // Keeps asking until there are three points, whether or not the words have run out, then takes
    // points up to the end of the statement.
    while (points.size() < FewestPoints || !words.AtEnd())
        points.push_back(words.Vector("point " + std::to_string(points.size() + 1)));
    return FromCurve(VEKCreateSpline(points));
}

Maker Join(const Stage& stage, Words& words) {
    VEKListPtrVEKCurve edges;
    // At least two curves are asked for, then as many as there are words.
    for (int curves = 0; curves < 2 || !words.AtEnd(); ++curves) {
        const VEKWire_var wire = ReadCurve(stage, words);
        edges.insert(edges.end(), wire->GetEdges().begin(), wire->GetEdges().end());
    }
    // Joining a closed curve to itself, again and again, would double the edges each time.
    VEKListPtrVEKCurve sorted = edges;
    // Sorting brings equal edges together, so that adjacent_find sees them: a, b, a becomes a, a,
    // b. It works on a copy because the wire needs the edges in the order given.
    std::ranges::sort(sorted);
    const bool repeated = std::ranges::adjacent_find(sorted) != sorted.end();
    return FromBody(repeated ? nullptr : VEKPGMCreateTopWire(edges));
}

Maker Plane(const Stage&, Words& words) {
    const VEKMathPoint origin = words.Vector("the origin");
    return FromBody(VEKBody::FromSurface(VEKCreatePlane(origin, words.Vector("the normal"))));
}

Maker Extrude(const Stage& stage, Words& words) {
    const VEKWire_var wire = ReadCurve(stage, words);
    return FromBody(VEKBody::FromSurface(VEKCreateExtrusion(wire, words.Vector("the vector"))));
}

Maker Axis(const Stage&, Words& words) {
    constexpr double SmallestSine = 1e-6;
    const VEKMathPoint origin = words.Vector("the origin");
    const std::optional<VEKMathDirection> x = VEKDirectionOf(words.Vector("the x direction"));
    const std::optional<VEKMathDirection> y = VEKDirectionOf(words.Vector("the y direction"));
    // The length of the cross product of two unit directions is the sine of the angle between
    // them, so it is near 0 for parallel and for opposite ones. The optionals are tested first
    // because the product reads both.
    if (!origin.IsInModel() || !x || !y || x->Cross(*y).Norm() < SmallestSine)
        return {};
    // The x direction is kept, z is made perpendicular to both, and y is rebuilt from z and x.
    // With x = (1, 0, 0) and y along (1, 1, 0), z is (0, 0, 1) and the final y is (0, 1, 0).
    const VEKMathDirection z = x->Cross(*y).Normalized();
    return [axis = VEKMathAxis{origin, *x, z.Cross(*x), z}](const VEKString& name) {
        return VEKMake<VEKAxisSystem>(name, axis);
    };
}

Maker Law(const Stage&, Words& words) {
    std::vector<std::pair<double, double>> points;
    while (points.size() < 2 || !words.AtEnd()) {
        const double ratio = words.Ratio();
        // Ratios must rise strictly: 0.5 after 0.5 is refused, as is 0.4.
        if (!points.empty() && ratio <= points.back().first)
            throw Malformed("the ratios of a law must rise");
        points.emplace_back(ratio, words.Number("the law's value"));
    }
    // Never an empty maker, which is why the law's row in the table has no text for what it needs.
    return [points](const VEKString& name) { return VEKMake<VEKINuvLaw>(VEKLawState{name, points}); };
}

// The last field completes the message for an empty maker, so a reader that can return one needs a
// text here.
struct ElementRow {
    std::string_view word;
    Maker (*read)(const Stage&, Words&);
    std::string_view needs;
};

// clang-format off
constexpr ElementRow Elements[] = {
    {"point",   Point,   "coordinates"},
    {"line",    Line,    "two different ends"},
    {"arc",     Arc,     "an axis, a start off that axis, and more than 0 and at most 360 degrees"},
    {"spline",  Spline,  "points that each differ from the one before and do not turn straight back"},
    {"join",    Join,    "different curves that each start where the one before ends"},
    {"plane",   Plane,   "a normal that is not zero"},
    {"extrude", Extrude, "a vector that is not zero and leads away from the curve"},
    {"axis",    Axis,    "two directions that are neither zero nor parallel"},
    {"law",     Law,     {}},
};
// clang-format on

bool IsSweepName(std::string_view name) {
    constexpr std::string_view Stem = "Sweep.";
    // "Sweep.12" is kept, while "Sweep." and "Sweep.1a" are free. The size test is needed because
    // a search that starts at the end finds no other character and would accept the bare stem.
    return name.starts_with(Stem) && name.size() > Stem.size() &&
           name.find_first_not_of("0123456789", Stem.size()) == std::string_view::npos;
}

std::string ReadNewName(const Stage& stage, Words& words) {
    std::string name = words.Word("the element's name");
    if (name.empty())
        throw Malformed("an element's name cannot be empty");
    if (IsSweepName(name))
        throw Malformed("the name " + Quote(name) + " is kept for a sweep");
    // Looked up while the statement is read, not when its action runs.
    if (stage.FindElement(name))
        throw Malformed("there is already an element " + Quote(name));
    return name;
}

} // namespace

Action ReadElement(std::string_view first, Stage& stage, Words& words) {
    const ElementRow* row = FindRow(Elements, first);
    // An unknown word gives an empty action before any words are taken, so another reader can try
    // the statement.
    if (!row)
        return {};
    const std::string name = ReadNewName(stage, words);
    const Maker make = row->read(stage, words);
    // Checked before the maker, so that surplus words are reported ahead of degenerate geometry.
    words.ExpectEnd();
    if (!make)
        throw Malformed(std::string(first) + " " + Quote(name) + " is degenerate: it needs " + std::string(row->needs) +
                        ", within " + VEKFormatNumber(VEKModelSize) + " mm of the origin");
    // The part changes only when the action runs. The name and the maker are copied into it, but
    // the stage is held by reference and must outlive it.
    return [&stage, name, make] { stage.GetPart().AddElement(VEKRequire(make(name).Get())); };
}

} // namespace Scenario
