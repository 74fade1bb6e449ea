// One end of the cut around a twisted area: a marker that the person drags along the sweep.
#pragma once

#include "Notifications.h"
#include "SweepTypes.h"
#include "engine/Agent.h"
#include "part/Container.h"
#include "viewer/Handles.h"

/// Cut locations work in pairs and form a chain in the order of the sweep. They answer to their command only through
/// two notifications. One that a handle holds stays usable after its delayed destruction, unseen until activated again.
class VEKGuiSweepCutLocation : public VEKDialogAgent {
public:
    /// Of the area. A location rests one offset away from the bound that the area's core sets it.
    enum class Side { After = 0, Before = 1 };
    enum class PointMode { MovePoint = 0, TakeRatio = 1 };
    enum class RangeTest { Below = 0, Inside = 1, Above = 2 };

    /// All that the person's steps can change.
    struct State {
        double ratio;
        double offset;
        VEKQOMUISweepConnectionStrategy initialStrategy;
        VEKIQOMPoint_var cuttingPoint;
        bool moved = false;
    };

    /// On a closed guide, a lower bound above the upper one means a range through the closure point.
    VEKGuiSweepCutLocation(VEKCommand* command, VEKString name, VEKIQOMSweep_var sweep,
                           VEKIPGMFrFTopologicalSweep_var sweepOperator, Side side, double ratio, double offset,
                           double lowerBound, double upperBound, bool closedGuide,
                           VEKQOMUISweepConnectionStrategy strategy);
    ~VEKGuiSweepCutLocation() override;

    void RequestDelayedDestruction() override;
    const char* GetResourceFilename(int index) const override;
    const char* GetResourceClass(int index) const override;
    bool IsOtherResourceFile(int index) const override;

    // The place along the sweep: CutLocation.cpp.

    void SetPrevious(VEKGuiSweepCutLocation* previous) { _previous = previous; }
    void SetNext(VEKGuiSweepCutLocation* next) { _next = next; }
    /// For a pair that is not chained. Otherwise the neighbours tell the partner.
    void SetPartner(VEKGuiSweepCutLocation* partner) { _partner = partner; }
    /// The strategy that the menu shows while the pair has none of its own; with None the menu offers none.
    void SetInitialConnectionStrategy(VEKQOMUISweepConnectionStrategy strategy) { _state.initialStrategy = strategy; }
    /// The location follows, unless the person has moved it.
    void SetOffset(double offset);
    double GetRatio() const { return _state.ratio; }
    /// E_FAIL, and no change, for the present ratio and for one out of range.
    HRESULT SetRatio(double ratio);
    /// The bounds as the neighbours narrow them.
    double GetLowerBound() const { return Narrow(_lowerBound, _previous.Get()); }
    double GetUpperBound() const { return Narrow(_upperBound, _next.Get()); }
    /// What lies outside a range through the closure point counts as below it.
    RangeTest CheckRatio(double ratio, bool staticRange) const;
    /// The guide's point at the ratio; nothing without an operator.
    std::optional<VEKMathPoint> GetPosition() const;
    const State& GetState() const { return _state; }
    /// For a part that undo or redo has put back as it was in that state: nothing is written to it.
    void RestoreState(State state);

    // The cutting point: CutLocation.cpp.

    const VEKIQOMPoint_var& GetCuttingPoint() const { return _state.cuttingPoint; }
    /// E_FAIL when the position, or the point's ratio, cannot be computed.
    HRESULT SetCuttingPoint(VEKIQOMPoint_var point, PointMode mode);
    /// Takes the other point of the partner's fill pair, or adds a new fill pair for the two of them.
    void CreateCuttingPoint();
    /// E_FAIL when nothing was written.
    HRESULT UpdatePointFeature(const VEKMathPoint& position);
    /// Hands out the sweep's first guide, if there is a sweep.
    bool IsGuideClosed(VEKISpecObject_var& guide) const;

    // The marker: Marker.cpp.

    void ActivateManipulator();

private:
    static constexpr int StrategyCount = 3;

    double Narrow(double bound, const VEKGuiSweepCutLocation* neighbour) const;
    RangeTest CheckRatio(double ratio, double lower, double upper) const;
    /// Whether the partner is one that keeps the ratio out of range, as each location of a pair made on a picked point
    /// keeps the other's resting place.
    bool IsRefusedByPartner(double ratio) const;
    double GetRestingRatio() const;
    HRESULT TakeRatioFromPoint();
    VEKGuiSweepCutLocation* GetPartner() const;

    void OnManipulatorEvent(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData event);
    void FollowManipulator();
    /// The nearer bound, less the margin, for a ratio out of range. In a plain range the bound nearer to the place
    /// given decides, so that a drag that jumps over the far bound ends at the bound that it came from.
    double Clamp(double ratio, double from) const;
    void Drop();
    void SetHighlighted(bool highlighted);
    void DestroyManipulator();
    void BuildRep();
    void RemoveRep();
    void Recolour();
    VEKMathDirection GetSweepingDirection() const;

    // The contextual menu: Menu.cpp.

    void FillMenu(VEKDlgSubMenu& menu);
    void AddStrategyMenu(VEKDlgSubMenu& menu);
    /// The point on which the pair keeps its connection strategy: that of its first location.
    VEKIQOMPoint_var GetStrategyPoint() const;
    void ResetToInitialPosition();
    void OnRemoveItem();
    void OnConnectionStrategyItem(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData strategy);

    VEKIQOMSweep_var _sweep;
    /// Shared, because a location may outlive the result that it was made for.
    VEKIPGMFrFTopologicalSweep_var _operator;
    Side _side;
    State _state;
    double _lowerBound;
    double _upperBound;
    bool _closedGuide;
    VEKWeak<VEKGuiSweepCutLocation> _previous;
    VEKWeak<VEKGuiSweepCutLocation> _next;
    VEKWeak<VEKGuiSweepCutLocation> _partner;
    bool _active = false;
    bool _highlighted = false;

    /// How far inside its bounds a drag beyond them leaves the location.
    double _margin = 0.0;
    VEKISO* _interactiveSet = nullptr;
    VEK3DManipulator* _manipulator = nullptr;
    /// The arrow with its point, then the section wire if there is one.
    std::vector<VEKSt3DISO_var> _elements;
    std::array<VEKWeak<VEKDlgCheckItem>, StrategyCount> _strategyItems;
    NotificationSet<VEKGuiSweepCutLocationModifyManipulatorNotif, VEKGuiSweepCutLocationRemoveNotif> _notifications;
};
