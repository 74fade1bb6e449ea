// The part's record of changes, and the rules of the sweep feature that the module relies on.
#include "part/Container.h"
#include "part/Sweep.h"
#include "workbench/Services.h"

#include <gtest/gtest.h>

namespace {

// A fresh part and a factory serve each test here, which acts through interface handles and then
// checks which of them have gone null. Line and Sweep put what they make into the part, while
// Length hands its parameter to the caller without attaching it to anything. Deletion, restoring
// and rollback are thus seen from outside, by handles that the test took beforehand and never
// fetches again.
class Part : public testing::Test {
protected:
    // The line runs 100 along x at the height y, so two of them bound a flat strip of 100 times
    // their distance: at y = 0 and y = 10 that is 1000.
    VEKISpecObject_var Line(const VEKString& name, double y) {
        const auto wire = VEKWire::Create({VEKCreateLine({0, y, 0}, {100, y, 0})});
        VEKISpecObject_var line = VEKGeometricElement::Create(name, VEKBody::FromWire(wire));
        part->AddElement(line);
        return line;
    }
    // Nothing uses the new parameter yet, so DeleteLiteralIfUnused would delete it until a sweep
    // takes it.
    VEKINuvParm_var Length(double value) const { return factory.CreateParameter(VEKNuvMagnitude::Length, "L", value); }
    VEKIQOMSweep_var Sweep(VEKSweepKind kind) {
        VEKIQOMSweep_var sweep = factory.CreateSweep(kind);
        part->Insert(sweep);
        return sweep;
    }

    VEKHandle<VEKIPrtContainer> part = VEKMake<VEKIPrtContainer>();
    VEKIQOMFactory factory;
};

TEST_F(Part, RestoringBringsDeletedParametersBackAndTakesNewOnesAway) {
    const VEKINuvParm_var old = Length(1);
    part->BeginCommand();
    const VEKIPrtContainer::Snapshot before = part->TakeSnapshot();
    // The comparison looks at values, not at the number of writes: 1 to 2 and back to 1 counts as
    // no change.
    old->SetValue(2);
    old->SetValue(1);
    EXPECT_FALSE(part->HasChangedSince(before));

    old->SetValue(3);
    // No feature uses the parameter, so it is deleted and the handle turns null, yet the first
    // snapshot can still bring it back.
    DeleteLiteralIfUnused(old);
    // Made between the two snapshots, so restoring the first must take it away and restoring the
    // second must return it.
    const VEKINuvParm_var fresh = Length(4);
    const VEKIPrtContainer::Snapshot after = part->TakeSnapshot();
    EXPECT_TRUE(!old && fresh);

    // The handles held here come back to life themselves. The value is the 1 of the snapshot, not
    // the 3 that the parameter had when it was deleted.
    part->Restore(before);
    ASSERT_TRUE(old && !fresh);
    EXPECT_EQ(old->GetValue(), 1);
    part->Restore(after);
    ASSERT_TRUE(!old && fresh);
    EXPECT_EQ(fresh->GetValue(), 4);
}

TEST_F(Part, ARolledBackCreationGivesItsNumberBackButElementsAddedMeanwhileStay) {
    part->BeginCommand();
    EXPECT_EQ(Sweep(VEKSweepKind::Line)->GetName(), "Sweep.1");
    // Line goes through AddElement and Sweep through Insert. Both happen within the command, but
    // the rollback takes back just the inserted sweep.
    const VEKISpecObject_var line = Line("Meanwhile", 0);
    part->RollBackCommand();
    EXPECT_EQ(part->GetFeatures(), VEKListValVEKISpecObject_var{line});
    EXPECT_EQ(part->GetNextName("Sweep"), "Sweep.1");
}

TEST_F(Part, AChangedElementRebuildsTheSweepsOnIt) {
    const VEKIQOMSweepSegment_var sweep = Sweep(VEKSweepKind::Line);
    // This line type needs two guides, so with one the build leaves neither a body nor an error.
    sweep->SetLineType(VEKLineType::TwoLimits);
    sweep->SetGuide(Line("Near", 0), 1);
    sweep->Build();
    EXPECT_FALSE(sweep->GetBody() || sweep->GetUpdateError()) << "an incomplete sweep fails quietly";

    const VEKHandle<VEKGeometricElement> second = Line("Second", 10);
    sweep->SetGuide(second, 2);
    part->Update();
    EXPECT_NEAR(sweep->GetBody()->GetSurface()->GetMesh().GetArea(), 1000, 1);
    // The guide stays the same object and gets another body. Update must notice that and rebuild
    // the sweep: 100 times 30 gives 3000.
    second->SetBody(Line("Moved", 30)->GetBody());
    part->Update();
    EXPECT_NEAR(sweep->GetBody()->GetSurface()->GetMesh().GetArea(), 3000, 1);
}

TEST_F(Part, AKindChangeReleasesTheInputsAndKeepsTheTwistedAreaModes) {
    const VEKIQOMSweep_var sweep = Sweep(VEKSweepKind::Circle);
    const VEKINuvParm_var radius = Length(5);
    sweep->SetGuide(Line("Path", 0), 1);
    // Roles and parameters pair up by position. From here the sweep uses the radius, so the
    // deletion below leaves it alone.
    sweep->SetLaw({VEKQOMLawRole::Radius}, {radius});
    sweep->SetSetback(0.05);
    DeleteLiteralIfUnused(radius);
    EXPECT_TRUE(radius);
    // Converting to the interface of a kind that the sweep does not have gives a null handle.
    EXPECT_FALSE(VEKIQOMSweepUnspec_var(sweep));

    sweep->BeginKindChange();
    sweep->SetSweepKind(VEKSweepKind::Explicit);
    // The kind change has dropped the law, so nothing uses the radius any more and the same call
    // that spared it now deletes it.
    DeleteLiteralIfUnused(radius);
    EXPECT_FALSE(radius || sweep->GetFirstGuide());
    EXPECT_EQ(sweep->GetSetback(), 0.05);
}

TEST_F(Part, TheKindSetterGivesBackTheExplicitTypeThatTheSweepLastHadAndNoneOfItsOwn) {
    const VEKIQOMSweep_var sweep = Sweep(VEKSweepKind::Circle);
    // The interface is asked for anew at each call, since it is to be had just while the sweep is
    // explicit.
    const auto explicitType = [&] { return VEKIQOMSweepUnspec_var(sweep)->GetExplicitType(); };
    sweep->SetSweepKind(VEKSweepKind::Explicit);
    EXPECT_EQ(explicitType(), VEKExplicitType::Unset) << "the sweep never was explicit";

    VEKIQOMSweepUnspec_var(sweep)->SetExplicitType(VEKExplicitType::PullingDirection);
    for (const VEKSweepKind other : {VEKSweepKind::Line, VEKSweepKind::Conic}) {
        sweep->BeginKindChange();
        sweep->SetSweepKind(other);
        sweep->BeginKindChange();
        sweep->SetSweepKind(VEKSweepKind::Explicit);
        EXPECT_EQ(explicitType(), VEKExplicitType::PullingDirection);
    }
}

TEST_F(Part, RemovingAConicGuideRenumbersTheRestWithTheirTangencies) {
    const VEKIQOMSweepConic_var conic = Sweep(VEKSweepKind::Conic);
    const VEKISpecObject_var support = Line("Support", 50);
    // A tangency may be set before its guide exists, and it does not count as a guide.
    conic->SetTangency(support, 3);
    EXPECT_EQ(conic->GetNbGuides(), 0);
    for (int guide = 1; guide <= 3; ++guide)
        conic->SetGuide(Line("G" + std::to_string(guide), guide), guide);

    // G3 moves from place 3 to place 2 and takes its tangency along, which leaves place 3 empty.
    conic->RemoveGuide(2);
    EXPECT_EQ(conic->GetNbGuides(), 2);
    EXPECT_EQ(conic->GetGuide(2)->GetName(), "G3");
    EXPECT_TRUE(conic->GetTangency(2) == support && !conic->GetTangency(3));
}

TEST_F(Part, RemovingADraftLocationSparesAParameterThatAnotherUses) {
    const VEKIQOMSweepSegment_var draft = Sweep(VEKSweepKind::Line);
    const VEKINuvParm_var shared = Length(5);
    draft->AddDraftAngleLocation(Line("A", 0), shared);
    draft->AddDraftAngleLocation(Line("B", 1), shared);
    // There are two locations, so number 3 is out of range and must remove nothing; otherwise the
    // parameter would be gone too early.
    draft->RemoveDraftAngleLocation(3);
    draft->RemoveDraftAngleLocation(1);
    EXPECT_TRUE(shared);
    // B has moved up to number 1. With it goes the last use of the parameter, and the removal
    // itself deletes it.
    draft->RemoveDraftAngleLocation(1);
    EXPECT_FALSE(shared);
}

} // namespace
