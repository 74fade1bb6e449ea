// Representations and their graphic primitives: what the viewer shows besides the part itself. Nothing here draws.
#pragma once

#include "geometry/Body.h"
#include "object/Handle.h"
#include "object/Strings.h"

#include <variant>

/// Indexes into the host's palette.
namespace VEKColour {
inline constexpr unsigned Resting = 241;
inline constexpr unsigned Dimension = 243;
inline constexpr unsigned Label = 244;
inline constexpr unsigned Feedback = 245;
inline constexpr unsigned Invertor = 246;
inline constexpr unsigned OtherSolution = 248;
inline constexpr unsigned InError = 249;
inline constexpr unsigned Chosen = 251;
inline constexpr unsigned Default = 253;
inline constexpr unsigned Highest = 255;
} // namespace VEKColour

/// Which point of a text lies on its position: a place on a three by three grid, from 1 at the top left.
enum class VEKAnchorPoint { TopCentre = 2, BottomCentre = 8 };

enum class VEKMarkerSymbol { Cross = 3, Disc = 5 };

struct VEK3DMarkerGP {
    std::vector<VEKMathPoint> points;
    VEKMarkerSymbol symbol;
};

/// A polyline.
struct VEK3DLineGP {
    std::vector<VEKMathPoint> points;
};

/// A square that keeps its size on the screen. Such sizes are millimetres of screen.
struct VEK3DFixedPlanGP {
    VEKMathPoint origin;
    VEKMathDirection first;
    VEKMathDirection second;
    double size;
};

struct VEK3DAnnotationTextGP {
    VEKMathPoint position;
    VEKUnicodeString text;
    VEKAnchorPoint anchor;
};

/// An arrow that keeps its size on the screen.
struct VEKStFixedArrowGP {
    VEKMathPoint origin;
    VEKMathDirection direction;
    int length;
    int headLength;
};

/// A point, a wire or a surface.
struct VEK3DBodyGP {
    VEKBody_var body;
};

using VEKGraphicPrimitive =
    std::variant<VEK3DMarkerGP, VEK3DLineGP, VEK3DFixedPlanGP, VEK3DAnnotationTextGP, VEKStFixedArrowGP, VEK3DBodyGP>;

struct VEKGraphicAttributeSet {
    unsigned colour = VEKColour::Default;
    int thickness = 1;
    /// Seen through the surfaces in front of it; a surface is itself seen through.
    bool transparent = false;

    /// An index beyond the palette gives the default colour.
    void SetColor(unsigned index) { colour = index > VEKColour::Highest ? VEKColour::Default : index; }
    void SetTransparentMode(bool mode) { transparent = mode; }
};

class VEK3DCustomRep : public VEKBaseUnknown {
public:
    struct Item {
        VEKGraphicPrimitive primitive;
        VEKGraphicAttributeSet attributes;
    };

    /// The primitives take the representation's colour instead of their own.
    static constexpr unsigned InheritColour = 0x1004;

    void AddGP(VEKGraphicPrimitive primitive, const VEKGraphicAttributeSet& attributes);
    const std::vector<Item>& GetItems() const { return _items; }
    void Clear() { _items.clear(); }
    void SetInheritanceMode(unsigned mode) { _inheritance = mode; }
    void SetColor(unsigned colour) { _colour = colour; }
    /// The colour in which an item is to be drawn.
    unsigned GetColor(const Item& item) const {
        return _inheritance == InheritColour ? _colour : item.attributes.colour;
    }
    /// The object that a click on the representation reaches: a handle, a manipulator or a preview solution.
    VEKBaseUnknown* GetPickTarget() const { return _pickTarget.Get(); }
    void SetPickTarget(VEKBaseUnknown* target) { _pickTarget = target; }

private:
    std::vector<Item> _items;
    unsigned _inheritance = 0;
    unsigned _colour = VEKColour::Default;
    VEKWeak<VEKBaseUnknown> _pickTarget;
};

/// An element of the interactive set. It owns one representation, and leaves the set when it is destroyed.
class VEKSt3DISO : public VEKBaseUnknown {
public:
    ~VEKSt3DISO() override;

    /// With an empty representation; a failed allocation is fatal.
    static VEKHandle<VEKSt3DISO> Create();
    /// The same, already in the interactive set.
    static VEKHandle<VEKSt3DISO> CreateShown();
    VEK3DCustomRep& GetRep() { return _rep; }
    const VEK3DCustomRep& GetRep() const { return _rep; }

private:
    VEK3DCustomRep _rep;
};

using VEKSt3DISO_var = VEKHandle<VEKSt3DISO>;

/// The interactive set: the representations that are shown. It does not keep its elements.
class VEKISO {
public:
    /// The set of the process's one viewer.
    static VEKISO& Current();

    /// Adding an element twice changes nothing.
    void AddElement(const VEKSt3DISO_var& element);
    void RemoveElement(const VEKSt3DISO* element);
    const std::vector<const VEKSt3DISO*>& GetElements() const { return _elements; }
    bool ShowsText(std::string_view text) const;

private:
    std::vector<const VEKSt3DISO*> _elements;
};

/// Highlights cells for as long as it lives.
class VEKGuiBagRep : public VEKBaseUnknown {
public:
    void SetPointType(VEKMarkerSymbol symbol) { _symbol = symbol; }
    void SetColor(unsigned colour) { _attributes.SetColor(colour); }
    void SetThickness(int thickness) { _attributes.thickness = thickness; }
    void Append(const VEKListOfCells& cells);
    /// Shows the cells appended so far.
    void Update();

private:
    VEKListOfCells _cells;
    VEKMarkerSymbol _symbol = VEKMarkerSymbol::Cross;
    VEKGraphicAttributeSet _attributes{.transparent = true};
    VEKSt3DISO_var _element;
};
