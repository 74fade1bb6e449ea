// Turns the pieces into triangles with normals, and caps them in volume mode.
#include "geometry/sweep/Caps.h"
#include "geometry/sweep/Pieces.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

bool HasLength(const VEKMathVector& chord) {
    return chord.SquareNorm() > MinSeparation * MinSeparation;
}

/// Along the circle through two chords, at the point between them.
VEKMathVector TangentBetween(const VEKMathVector& first, const VEKMathVector& second) {
    return first * second.SquareNorm() + second * first.SquareNorm();
}

/// Along the same circle, at the far end of the first chord.
VEKMathVector TangentBeyond(const VEKMathVector& first, const VEKMathVector& second) {
    if (!HasLength(second))
        return first;
    const VEKMathVector middle = TangentBetween(first, second);
    return first * (2.0 * middle.Dot(first) / first.SquareNorm()) - middle;
}

/// The direction of a line of points at one of them; two equal points are a crease. Nothing where the line stands
/// still.
template <class PointAt>
std::optional<VEKMathVector> TangentAt(std::size_t index, std::size_t count, PointAt pointAt) {
    // An index below 0 wraps round to one above the count.
    const auto chordTo = [&](std::size_t to) {
        return to > 0 && to < count ? pointAt(to) - pointAt(to - 1) : VEKMathVector{};
    };
    const VEKMathVector before = chordTo(index);
    const VEKMathVector after = chordTo(index + 1);
    if (HasLength(before))
        return HasLength(after) ? TangentBetween(before, after) : TangentBeyond(before, chordTo(index - 1));
    return HasLength(after) ? std::optional(TangentBeyond(after, chordTo(index + 2))) : std::nullopt;
}

VEKMathDirection NormalAt(const Rows& rows, std::size_t row, std::size_t column) {
    const auto acrossOn = [&](const Row& line) {
        return TangentAt(column, line.points.size(), [&](std::size_t index) { return line.points[index]; });
    };
    std::optional<VEKMathVector> across = acrossOn(rows[row]);
    if (!across)
        across = acrossOn(rows[row > 0 ? row - 1 : 1]);
    const auto along = TangentAt(row, rows.size(), [&](std::size_t index) { return rows[index].points[column]; });
    return across.value_or(VEKMathVector{}).Cross(along.value_or(rows[row].tangent)).Normalized();
}

/// Appends a triangle unless it has no area. Taken into the loop over a strip's cells, where the compiler would leave
/// it out of line: the sweep of the bench's Finished/circle8-torus:arc takes 3.5 % more instructions so.
[[gnu::always_inline]] inline void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, VEKMesh& mesh) {
    const VEKMathVector ab = mesh.points[b] - mesh.points[a];
    const VEKMathVector ac = mesh.points[c] - mesh.points[a];
    if (HasLength(ab) && HasLength(ac) && HasLength(ac - ab) && HasLength(ab.Cross(ac) / VEKResolution))
        mesh.triangles.push_back({a, b, c});
}

void AddStrip(const Rows& rows, VEKMesh& mesh) {
    const auto width = static_cast<std::uint32_t>(rows.front().points.size());
    VEKMeshGrid& grid = mesh.grids.emplace_back();
    grid.firstPoint = static_cast<std::uint32_t>(mesh.points.size());
    grid.rows = static_cast<std::uint32_t>(rows.size());
    grid.columns = width;
    grid.firstTriangle = static_cast<std::uint32_t>(mesh.triangles.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::uint32_t column = 0; column < width; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.points.size());
            mesh.points.push_back(rows[row].points[column]);
            mesh.normals.push_back(NormalAt(rows, row, column));
            if (row > 0 && column > 0) {
                AddTriangle(corner - width - 1, corner - width, corner, mesh);
                AddTriangle(corner - width - 1, corner, corner - 1, mesh);
            }
        }
    }
    grid.lastTriangle = static_cast<std::uint32_t>(mesh.triangles.size());
}

/// The two outlines that a piece of a volume leaves open, both in the order of their rows or columns: a closed section
/// at each end, or the two rims of a draft.
std::array<std::vector<VEKMathPoint>, 2> FindOpenings(const Piece& piece, bool draft) {
    if (!draft)
        return {piece.strips.front().front().points, piece.strips.back().back().points};
    std::array<std::vector<VEKMathPoint>, 2> rims;
    for (const Rows& strip : piece.strips) {
        for (const Row& row : strip) {
            rims[0].push_back(row.points.back());
            rims[1].push_back(row.points.front());
        }
    }
    return rims;
}

void AddCaps(const Track& track, const Columns& columns, const Piece& piece, VEKMesh& mesh) {
    const VEKSweepDefinition& definition = track.GetDefinition();
    const VEKSweepInput& guide = track.GetWalk().GetGuide();
    const bool draft = IsType(definition, VEKLineType::Draft);
    if (draft && !piece.closed)
        Fail("DraftOpen", {guide});
    if (!draft && !columns.AreClosed())
        Fail("SectionOpen", {definition.kind == VEKSweepKind::Explicit ? definition.profile : guide});
    if (!draft && piece.closed)
        return;
    auto openings = FindOpenings(piece, draft);
    std::ranges::reverse(openings.front());
    for (const std::vector<VEKMathPoint>& outline : openings)
        if (!AddCap(outline, mesh))
            Fail("CapCrossesItself", {guide}, outline.front());
}

/// Positive when the triangles of a solid face outwards.
double SignedVolumeOf(const VEKMesh& mesh) {
    constexpr double TetrahedraPerBox = 6.0;
    double volume = 0.0;
    const VEKMathPoint& apex = mesh.points.front();
    for (const auto& [a, b, c] : mesh.triangles)
        volume += (mesh.points[a] - apex).Dot((mesh.points[b] - apex).Cross(mesh.points[c] - apex));
    return volume / TetrahedraPerBox;
}

void TurnInsideOut(VEKMesh& mesh) {
    for (auto& triangle : mesh.triangles)
        std::swap(triangle[1], triangle[2]);
    for (VEKMathDirection& normal : mesh.normals)
        normal = -normal;
}

VEKMesh ReserveMesh(const std::vector<Piece>& pieces, const Columns& columns) {
    std::size_t rows = 0;
    for (const Piece& piece : pieces)
        for (const Rows& strip : piece.strips)
            rows += strip.size();
    // The caps have about as many points as two rows for each piece, or as two columns.
    const std::size_t points = (rows + 2 * pieces.size()) * columns.GetCount() + 2 * rows;
    VEKMesh mesh;
    mesh.points.reserve(points);
    mesh.normals.reserve(points);
    mesh.triangles.reserve(2 * points);
    return mesh;
}

} // namespace

VEKBody_var BuildBody(const Track& track, const Columns& columns, const std::vector<Piece>& pieces) {
    const bool solid = track.GetDefinition().volume;
    VEKMesh mesh = ReserveMesh(pieces, columns);
    for (const Piece& piece : pieces) {
        for (const Rows& strip : piece.strips)
            AddStrip(strip, mesh);
        if (solid)
            AddCaps(track, columns, piece, mesh);
    }
    const double volume = solid ? SignedVolumeOf(mesh) : 0.0;
    if (volume < 0.0)
        TurnInsideOut(mesh);

    const VEKSweepInput& guide = track.GetWalk().GetGuide();
    // A surface only has to reach the least area, which its first triangles mostly do.
    constexpr double LeastArea = VEKResolution * VEKResolution;
    const auto solidVanishes = [&] {
        const double area = mesh.GetArea();
        return area < LeastArea || std::abs(volume) < area * MinSeparation;
    };
    const bool vanishes = solid ? solidVanishes() : !mesh.Reaches(LeastArea);
    if (vanishes)
        Fail("SectionVanishes", {guide}, pieces.front().strips.front().front().origin);
    VEKBody_var body =
        VEKBody::FromSurface(VEKCreateMeshSurface(std::move(mesh)), static_cast<int>(pieces.size()), solid);
    if (!body)
        Fail("TooLarge", {guide});
    return body;
}

} // namespace VEKSweeping
