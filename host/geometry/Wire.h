// A wire: curves that follow one another end to start, measured by one abscissa.
#pragma once

#include "geometry/BoxTree.h"
#include "geometry/Span.h"

#include <optional>

class VEKWire;
using VEKWire_var = std::shared_ptr<const VEKWire>;

class VEKWire {
public:
    /// Null unless there is at least one edge and each starts where the one before ends.
    static VEKWire_var Create(VEKListPtrVEKCurve edges);

    const VEKListPtrVEKCurve& GetEdges() const;
    /// The abscissa at which an edge starts; the edge count gives the length.
    double GetEdgeStart(std::size_t edge) const;
    /// Radians by which the tangent jumps where an edge starts; the first edge follows the last.
    double GetTurnAt(std::size_t edge) const;
    /// The index of the edge that holds an abscissa; a vertex belongs to the edge that starts there.
    std::size_t GetEdgeAt(double abscissa) const;
    double GetLength() const;
    bool IsClosed() const;
    bool IsStraight() const;
    /// Whether the wire is a single point as seen along the vector.
    bool LiesAlong(const VEKMathVector& vector) const;
    /// The abscissae of the vertices at which the tangent jumps, rising; 0 is one when a closed wire has a corner
    /// there.
    const std::vector<double>& GetCorners() const;

    /// The abscissa is clamped on an open wire and wraps round a closed one.
    VEKMathTangent Evaluate(double abscissa) const;
    /// The abscissa of the wire's nearest point. Logarithmic in the size of the wire.
    double Project(const VEKMathPoint& point) const;
    double DistanceTo(const VEKMathPoint& point) const;
    /// The abscissae, rising, at which the wire crosses or touches the plane; an end within the resolution counts.
    /// A stretch that lies in the plane gives none, but for an end at which the wire leaves the plane.
    std::vector<double> Cross(const VEKMathPlane& plane) const;
    /// Of those crossings, the one nearest to a point. Logarithmic in the size of the wire.
    std::optional<double> CrossNear(const VEKMathPlane& plane, const VEKMathPoint& point) const;

    /// Rising abscissae from 0 to the length, every vertex among them, whose chords stay within the sag.
    std::vector<double> Sample(double sag) const;
    /// Points close enough together to draw the wire; the last of a closed wire is its first.
    const std::vector<VEKMathPoint>& GetPolyline() const;
    VEKMathPoint GetCenterOfGravity() const;
    /// The best-fitting plane through the centre of gravity. A straight wire lies in many planes and gets the one
    /// whose normal is nearest to the hint.
    VEKMathPlane GetMeanPlane(const VEKMathVector& normalHint = VEKMathK) const;
    bool IsPlanar() const;
    /// For a planar wire: whether it crosses or touches itself anywhere but at its closure.
    bool IsSelfIntersecting() const;
    /// The edges of the tangent-continuous chain through an edge, that edge included; empty when it is not this wire's.
    VEKListPtrVEKCurve GetTangentChain(const VEKCurve_var& edge) const;

    /// The whole wire as nearly straight stretches, in order.
    const std::vector<VEKSpan>& GetSpans() const { return _spans; }
    /// Where the nearly straight stretches start when the edges that meet without a turn count as one curve: as many
    /// as the spans of that curve, however many short edges give it.
    const std::vector<double>& GetStretchStarts() const { return _stretchStarts; }
    /// The abscissae, here and on another wire, of places at which the two are within the resolution. One meeting
    /// may be given several times.
    std::vector<std::pair<double, double>> FindContacts(const VEKWire& other) const;

private:
    explicit VEKWire(VEKListPtrVEKCurve edges);

    void FindCorners();
    void FindStretches(double sag);
    bool IsCorner(std::size_t vertex) const;
    void AddCrossings(std::size_t index, const VEKMathPlane& plane, std::vector<double>& abscissae) const;
    /// The abscissa itself, but 0 for the end of a closed wire.
    double Canonical(double abscissa) const;

    VEKListPtrVEKCurve _edges;
    std::vector<double> _edgeStarts;
    std::vector<double> _corners;
    std::vector<VEKSpan> _spans;
    std::vector<double> _stretchStarts;
    std::vector<VEKMathPoint> _polyline;
    VEKBoxTree _tree;
    bool _closed = false;
    bool _straight = false;
};
