// Withdraws the dimensions of the parameters that the feature holds, going by the feature's own kind and type.
#include "VEKQOMUISweepPanel.h"

namespace {

using Role = VEKQOMLawRole;

/// Which of a law's two parameters lose their dimension.
struct Ends {
    // Both ends are withdrawn unless the caller says otherwise, which is why an Ends built with {}
    // means the whole law.
    bool start = true;
    bool end = true;
};

constexpr Ends Neither{false, false};
constexpr Ends StartOnly{true, false};

// Looks the law up in the feature by its role, so the parameters are those the feature holds and
// not the ones in the panel's list.
void Withdraw(VEKIQOMSweep& sweep, VEKQOMLawId id, Ends ends = {}) {
    const VEKQOMLawDefinition& law = sweep.GetLaw(id);
    if (ends.start)
        sweep.GetDimProvider().RemoveDimension(law.start);
    if (ends.end)
        sweep.GetDimProvider().RemoveDimension(law.end);
}

/// The parameters that a law of this type has no use for.
Ends UnusedBy(VEKQOMBasicLawType type) {
    // A feature law uses neither value, so both go. A varying law uses both, giving {false,
    // false}. Any other type keeps its start and loses its end, giving {false, true}.
    const bool feature = type == VEKQOMBasicLawType::Feature;
    return {feature, feature || !VEKIsVarying(type)};
}

// Each limit's length is withdrawn only if the limit's type uses one, and then just its start. The
// reference angle always loses its start, whatever the caller asked to keep, and the angles at
// locations follow one by one.
void WithdrawDraft(VEKIQOMSweepSegment& sweep, Ends angle) {
    for (int limit = 1; limit <= DraftLimitCount; ++limit) {
        if (UsesLength(sweep.GetDraftLength(limit).type))
            Withdraw(sweep, {PairOf(LimitOf(limit).length).role}, StartOnly);
    }
    Withdraw(sweep, {Role::Angle}, {.start = true, .end = angle.end});
    for (const VEKQOMDraftAngleLocation& location : sweep.GetDraftAngleLocations())
        sweep.GetDimProvider().RemoveDimension(location.angle);
}

// The lengths go whole in each case; the ends passed in govern the angle alone.
void WithdrawLine(VEKIQOMSweepSegment& sweep, Ends angle) {
    using Type = VEKQOMUISweepLineType;
    const Type type = sweep.GetLineType();
    const bool angled = HasReference(type);
    if (angled || type == Type::TwoLimits) {
        Withdraw(sweep, {Role::Length1});
        Withdraw(sweep, {Role::Length2});
    }
    if (angled)
        Withdraw(sweep, {Role::Angle}, angle);
    if (type == Type::Draft)
        WithdrawDraft(sweep, angle);
}

void WithdrawCircle(VEKIQOMSweepCircle& sweep) {
    using Type = VEKQOMUISweepCircleType;
    const Type type = sweep.GetCircleType();
    if (type == Type::CentreAndAngles || type == Type::LimitAndTangency) {
        Withdraw(sweep, {Role::Angle});
        Withdraw(sweep, {Role::SecondAngle});
    }
    // Covers the optional radius of the centre type as well, so switching that option off in the
    // panel also removes its dimension.
    if (type != Type::ThreeGuides && type != Type::TwoGuidesAndTangency)
        Withdraw(sweep, {Role::Radius});
}

// Tangency angles are numbered by guide: the first is 1 and the last has the number of guides, for
// instance 3 with three guides. The lower bound skips the last angle while the sweep still has too
// few guides.
void WithdrawConic(VEKIQOMSweep& sweep) {
    Withdraw(sweep, {Role::TangencyAngle, 1});
    const int guides = sweep.GetNbGuides();
    if (guides >= ConicMinGuides && HasLastTangency(guides))
        Withdraw(sweep, {Role::TangencyAngle, guides});
}

} // namespace

void VEKQOMUISweepPanel::UpdateDimensions(bool afterLawEdit, VEKQOMBasicLawType type) {
    if (!_sweep)
        return;
    // Starts with both ends, the answer when no law was edited. After an edit, the type matters
    // only if the edited law is an angle: changing it to a constant keeps the start and withdraws
    // the end, while editing a length or radius leaves the angle's dimensions in place where the
    // branch heeds these ends.
    Ends angle;
    if (afterLawEdit)
        angle = PairOf(_editedLaw).role == Role::Angle ? UnusedBy(type) : Neither;

    switch (_sweep->GetSweepKind()) {
    case Kind::Explicit: return Withdraw(*_sweep, {Role::Angle}, angle);
    case Kind::Line: return WithdrawLine(*VEKIQOMSweepSegment_var(_sweep), angle);
    case Kind::Circle: return WithdrawCircle(*VEKIQOMSweepCircle_var(_sweep));
    case Kind::Conic: return WithdrawConic(*_sweep);
    }
}
