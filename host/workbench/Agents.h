// The agents that take features from picks, and the tests that transitions put to them.
#pragma once

#include "engine/Agent.h"
#include "workbench/Selector.h"

/// Surfaces include planes, and curves include lines. An edge is taken as a fresh feature of its own.
enum class VEKElementType { Points, Curves, Lines, Edges, Planes, Surfaces, AxisSystems, Laws };

class VEKFeatureAgent : public VEKPathElementAgent {
public:
    explicit VEKFeatureAgent(VEKString name) : VEKPathElementAgent(std::move(name)) {}

    /// The first type that a pick is of decides what the agent takes from it.
    void SetOrderedElementType(VEKElementType type) { _types = {type}; }
    void AddOrderedElementType(VEKElementType type) { _types.push_back(type); }
    /// The element of the last pick, also after the agent was re-armed.
    const VEKISpecObject_var& GetElementValue() const { return _element; }
    /// Takes that element out of the highlighted set, unless it was there before the pick.
    void RemoveFromHSO();
    void Take(const VEKPathElement& path) override;

protected:
    bool Matches(const VEKPathElement& path) const override { return FindType(path).has_value(); }
    virtual bool TakesEdgeFor(VEKElementType type) const { return type == VEKElementType::Edges; }

private:
    std::optional<VEKElementType> FindType(const VEKPathElement& path) const;

    std::vector<VEKElementType> _types;
    VEKISpecObject_var _element;
    bool _highlightedByPick = false;
};

/// Which unbounded elements an agent takes.
enum class VEKInfiniteSelection { Lines = 1, LinesAndPlanes = 3 };

class VEKQOMUIFeatureAgent : public VEKFeatureAgent {
public:
    using VEKFeatureAgent::VEKFeatureAgent;

    void SetOrderedAcquisition(VEKElementType type, VEKDlgEngBehavior behavior);
    /// On: a pick on an edge of a curve takes the whole curve. Off, as at first: it takes that edge.
    void SetImplicitSelectionMode(bool implicit) { _implicit = implicit; }
    void SetInfiniteSelectionMode(VEKInfiniteSelection mode) { _infinite = mode; }
    /// The viewer's contextual menu while this agent waits.
    const VEKGuiContextualMenuData& GetContextualMenu() const { return _menu; }
    void SetContextualMenu(VEKGuiContextualMenuData menu) { _menu = std::move(menu); }
    void RemoveContextualMenu(const VEKGuiContextualMenuData& entries) { _menu = _menu.Without(entries); }
    const VEKISpecObject_var& GetFeature() const { return GetElementValue(); }

protected:
    bool Matches(const VEKPathElement& path) const override;
    bool TakesEdgeFor(VEKElementType type) const override;

private:
    bool _implicit = false;
    VEKInfiniteSelection _infinite = VEKInfiniteSelection::LinesAndPlanes;
    VEKGuiContextualMenuData _menu;
};

enum class VEKMouseAction { None = 0, Click = 2 };

struct VEKStAutoDetectionOper {
    VEKMathPoint position;
    const VEKMathPoint& GetPosition() const { return position; }
};

/// Takes the place at which any element with geometry is clicked.
class VEKStRemoteAcqu : public VEKFeatureAgent {
public:
    using VEKFeatureAgent::VEKFeatureAgent;

    VEKMouseAction GetMouseAction() const { return GetValue() ? VEKMouseAction::Click : VEKMouseAction::None; }
    /// Nothing before a click and after Reset.
    std::optional<VEKStAutoDetectionOper> GetResult() const;
    void ResetAll() { Reset(); }

protected:
    bool Matches(const VEKPathElement& path) const override;
};

/// Whether the agent, a VEKFeatureAgent, is valued with an element of that sort. A test whose name ends in Suivi only
/// answers; the plain form also re-arms the agent when it answers no.
namespace VEKQOMUINewSelectionTests {
bool EdgeSelectionne(void* agent);
bool EdgeSelectionneSuivi(void* agent);
bool FaceSelectionnee(void* agent);
bool FaceSelectionneeSuivi(void* agent);
bool VertexSelectionne(void* agent);
bool VertexSelectionneSuivi(void* agent);
bool PlanSelectionne(void* agent);
bool PlanSelectionneSuivi(void* agent);
bool ConnexeSelectionne(void* agent);
bool ConnexeSelectionneSuivi(void* agent);
bool LineSelectionneeSuivi(void* agent);
} // namespace VEKQOMUINewSelectionTests
