// The arrows of the anchor direction, the draft direction and the relimiter, and the highlight of a draft angle's
// place.
#include "Feedback.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

using namespace VEKZylUtilitiesBody;
using VEKZylUtilitiesServices::GetSpecDisplayName;

namespace {

// Builds the command's direction arrows and the highlight of the cells that a draft angle applies
// to, from what the feature holds at that moment. The Create methods first remove what they showed
// before, so a later return leaves nothing outdated on screen; only the draft arrow may be kept
// instead. The anchor and draft arrows just display, whereas a change to the relimiter arrow comes
// back through InvertOrientationCB, which writes the side to the feature and updates the input
// status.
constexpr const char* RelimiterOffCurveError = "QOMUIINTERNAL_ERR_300";
constexpr int HighlightThickness = 5;

/// The first cell of that dimension of the location on a list's line, which may be none of them.
std::optional<VEKCell> GetLocationCell(const VEKQOMDraftAngleLocations& locations, int line, VEKDimension dimension) {
    if (line < 0 || line >= std::ssize(locations))
        return std::nullopt;
    return GetFirstCellFromSpec(locations[line].element, dimension);
}

/// One relimiter leaves a side to choose; two do so only on a closed curve.
bool LeavesAChoice(const VEKQOMRelimiters& relimiters, const VEKISpecObject_var& curve) {
    // Equal relimiters leave nothing to choose, and that covers both being empty.
    if (relimiters.first == relimiters.second)
        return false;
    return !relimiters.first || !relimiters.second || IsAClosedWire(curve);
}

// Gives the curve's tangent at the point. A point that has no position or lies off the curve is
// reported in an error panel, and no arrow results.
std::optional<VEKMathTangent> GetArrowAtPoint(const VEKISpecObject_var& point, const VEKISpecObject_var& curve) {
    const auto position = EstimateFirstCellCenter(point);
    if (!position || !IsThisPointOnThatCurve(GetFirstBody(point), GetFirstBody(curve))) {
        VEKGuiInternalError error(RelimiterOffCurveError);
        error.SetNLSDiagnosticParams({GetSpecDisplayName(point), GetSpecDisplayName(curve)});
        Feedback::ShowErrorOnMainWindow(error);
        return std::nullopt;
    }
    auto arrow = GetTangent(GetFirstBody(curve), *position);
    // The arrow starts at the point's own position, whatever place on the curve the tangent was
    // computed for.
    if (arrow)
        arrow->point = *position;
    return arrow;
}

/// Along the curve, towards the side of the surface's normal.
std::optional<VEKMathTangent> GetArrowAtSurface(const VEKBody_var& surface, const VEKBody_var& curve) {
    if (!curve)
        return std::nullopt;
    const std::vector<VEKMathPoint> crossings = VEKIntersect(*surface, *curve);
    // Where the curve crosses the surface several times, the arrow stands at the first crossing
    // returned; without a crossing there is none.
    auto arrow = crossings.empty() ? std::nullopt : GetTangent(curve, crossings.front());
    // A negative dot product means that the tangent runs against the normal: tangent (1,0,0) with
    // normal (-1,0,0) gives -1, so the arrow becomes (-1,0,0). The normal is taken at the centre
    // of gravity, and VEKMathI replaces it if there is none.
    if (arrow && arrow->direction.Dot(VEKQOMGetNormale(surface, surface->GetCenterOfGravity()).value_or(VEKMathI)) < 0)
        arrow->direction = -arrow->direction;
    return arrow;
}

std::optional<VEKMathTangent> GetRelimiterArrow(const VEKISpecObject_var& relimiter, const VEKISpecObject_var& curve) {
    switch (GetHigherDimFromSpec(relimiter)) {
    case VEKDimension::Point: return GetArrowAtPoint(relimiter, curve);
    case VEKDimension::Surface: return GetArrowAtSurface(GetFirstBody(relimiter), GetFirstBody(curve));
    // Relimiters of other dimensions get no arrow and no error.
    default: return std::nullopt;
    }
}

} // namespace

void VEKQOMUISweep::CreateProfileDirectionInvertor() {
    // Removed before any test, so the old arrow also goes when the feature is of another kind or
    // has changed its anchoring mode.
    RemoveThirdHandle();
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    if (!sweep || sweep->GetAnchoringMode() != VEKAnchoringMode::PointAndDirection)
        return;
    const VEKIQOMDirection_var anchorDirection = sweep->GetAnchorDirection();
    const auto direction = anchorDirection ? anchorDirection->GetCoordinates() : std::nullopt;
    const auto position = EstimateFirstCellCenter(sweep->GetAnchorPoint());
    if (!direction || !position)
        return;
    _pInvertorProfileDir =
        Feedback::CreateInvertor(this, "_pInvertorProfileDir", {*position, *direction}, VEKColour::Invertor);
    if (_pInvertorProfileDir) {
        _pInvertorProfileDir->SetThickness(Feedback::ArrowThickness);
        _pInvertorProfileDir->SetUnpickable();
        _pInvertorProfileDir->RefreshRep();
    }
}

void VEKQOMUISweep::RemoveThirdHandle() {
    VEKGiveUp(_pInvertorProfileDir);
}

void VEKQOMUISweep::CreateDraftDirectionInvertor(bool force) {
    // An existing highlight stands for feedback that is already in place, and ordinary updates
    // leave it alone. After a change to the direction, the guide or the selected line, only force
    // redraws it.
    if (_cellHighlight && !force)
        return;
    RemoveLocationReps();
    const VEKIQOMSweepSegment_var sweep = _sweep;
    const DraftAnglePage page = _panel ? _panel->GetDraftAnglePage() : DraftAnglePage::None;
    if (!sweep || page == DraftAnglePage::None || !sweep->GetDraftDirection())
        return;
    const auto direction = sweep->GetDraftDirection()->GetCoordinates();
    const VEKBody_var guide = GetFirstBody(sweep->GetFirstGuide());
    if (!direction || !guide)
        return;

    // The direction has no place of its own, so the arrow is put at the guide's centre of gravity.
    const VEKMathTangent arrow{guide->GetCenterOfGravity(), *direction};
    _pInvertorDraftDir = Feedback::CreateInvertor(this, "_pInvertorDraftDir", arrow, VEKColour::Invertor);
    if (_pInvertorDraftDir) {
        _pInvertorDraftDir->SetLabel(GetText("IntituleDraftDirection", "Draft Direction"));
        _pInvertorDraftDir->SetUnpickable();
        _pInvertorDraftDir->RefreshRep();
    }
    // A constant angle holds along the whole guide, so all its curve cells are highlighted; the
    // other pages highlight only the selected line's place.
    if (page == DraftAnglePage::Constant)
        ShowCells(GetAllCellsFromBody(guide, VEKDimension::Curve));
    else
        ShowDraftAngleLocation();
}

void VEKQOMUISweep::ShowDraftAngleLocation() {
    const VEKIQOMSweepSegment_var sweep = _sweep;
    if (!sweep || !_panel)
        return;
    const VEKQOMDraftAngleLocations& locations = sweep->GetDraftAngleLocations();
    const DraftAnglePage page = _panel->GetDraftAnglePage();
    if (page == DraftAnglePage::PerChain) {
        ShowCells(GetSelectedG1Cells(locations));
    } else if (page == DraftAnglePage::AtLocations) {
        // Without a selected vertex ShowCells is not called and _cellHighlight stays empty, so the
        // next unforced call builds the arrow again.
        if (const auto vertex = GetLocationCell(locations, _panel->GetSelectedLocationLine(), VEKDimension::Point))
            ShowCells({*vertex});
    }
}

// Extends the first edge of the selected location along the guide to its whole chain. The result
// is empty if no line is selected. The caller must have tested _panel and _sweep.
VEKListOfCells VEKQOMUISweep::GetSelectedG1Cells(const VEKQOMDraftAngleLocations& locations) {
    VEKListOfCells chain;
    if (const auto edge = GetLocationCell(locations, _panel->GetSelectedG1Line(), VEKDimension::Curve))
        ComputePropagatedWire(GetFirstBody(_sweep->GetFirstGuide()), *edge, chain);
    return chain;
}

void VEKQOMUISweep::ShowCells(const VEKListOfCells& cells) {
    _cellHighlight = VEKMake<VEKGuiBagRep>();
    VEKGuiBagRep* highlight = VEKRequire(_cellHighlight.Get());
    highlight->SetPointType(VEKMarkerSymbol::Cross);
    highlight->SetColor(VEKColour::Invertor);
    highlight->SetThickness(HighlightThickness);
    highlight->Append(cells);
    highlight->Update();
}

void VEKQOMUISweep::RemoveLocationReps() {
    _cellHighlight = nullptr;
    VEKGiveUp(_pInvertorDraftDir);
}

// A draft reports no relimiters even if the feature still stores some, which keeps the arrow away
// for that type.
VEKQOMRelimiters VEKQOMUISweep::GetRelimitersInUse() const {
    const VEKIQOMSweepSegment_var line = _sweep;
    if (!_sweep || (line && line->GetLineType() == VEKQOMUISweepLineType::Draft))
        return {};
    return _sweep->GetRelimiters();
}

void VEKQOMUISweep::CreateRelimiterInvertors() {
    RemoveRelimiterInvertor();
    if (!_sweep)
        return;
    const VEKQOMRelimiters relimiters = GetRelimitersInUse();
    const VEKISpecObject_var curve = _sweep->GetSpineOrFirstGuide();
    if (!curve || !LeavesAChoice(relimiters, curve))
        return;
    // The first relimiter takes precedence, and the second is used only if there is no first. The
    // reversed flag below and InvertOrientationCB choose in the same order; if one of them
    // differed, the arrow would show one flag while a click changed the other.
    auto arrow = GetRelimiterArrow(relimiters.first ? relimiters.first : relimiters.second, curve);
    if (!arrow)
        return;
    if (relimiters.first ? relimiters.firstReversed : relimiters.secondReversed)
        arrow->direction = -arrow->direction;

    _pInvertorRelim = Feedback::CreateInvertor(this, "_pInvertorRelim", *arrow, VEKColour::Invertor);
    if (_pInvertorRelim) {
        _pInvertorRelim->SetThickness(Feedback::ArrowThickness);
        _pInvertorRelim->RefreshRep();
        // The callback belongs to this handle alone, so it is registered again each time the arrow
        // is rebuilt.
        AddAnalyseNotificationCB(_pInvertorRelim, VEKAuiBasicHandle::GetModifyNotification(),
                                 &VEKQOMUISweep::InvertOrientationCB);
    }
}

void VEKQOMUISweep::FollowRelimiters() {
    // Only moves an arrow that is already shown; a pick on a relimiter line does not make the
    // first one appear here.
    if (_pInvertorRelim)
        CreateRelimiterInvertors();
}

void VEKQOMUISweep::RemoveRelimiterInvertor() {
    // The callback is taken off while the handle still exists, before it is given up.
    if (_pInvertorRelim)
        RemoveAnalyseNotificationCB(_pInvertorRelim, VEKAuiBasicHandle::GetModifyNotification());
    VEKGiveUp(_pInvertorRelim);
}

void VEKQOMUISweep::InvertOrientationCB() {
    if (_pInvertorRelim) {
        // The arrow is turned in place, since an update with complete inputs does not rebuild it.
        _pInvertorRelim->ReverseDirection();
        _pInvertorRelim->RefreshRep();
    }
    if (_sweep) {
        VEKQOMRelimiters relimiters = _sweep->GetRelimiters();
        // The flag that the arrow shows turns over, and the other becomes its opposite.
        if (relimiters.first)
            relimiters.secondReversed = std::exchange(relimiters.firstReversed, !relimiters.firstReversed);
        else if (relimiters.second)
            relimiters.firstReversed = std::exchange(relimiters.secondReversed, !relimiters.secondReversed);
        // With a first relimiter and firstReversed false, the feature receives firstReversed true
        // and secondReversed false, whatever the second flag was before.
        _sweep->SetRelimiters(std::move(relimiters));
    }
    UpdateInputsStatus();
}
