// What the host reaches from outside: the exports, the dictionary, the extensions, the tie and the journal.
#include "support/ScenarioTest.h"

#include "Notifications.h"
#include "object/Dictionary.h"
#include "part/Settings.h"
#include "workbench/PositioningFrame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These two are handed to the run commands, and the creation test reads them back from the command
// that results.
constexpr VEKDlgEngBehavior Behavior = VEKBehavior::Repeat;
constexpr VEKCommandMode Mode = VEKCommandMode::Undefined;

// The tests call the module as its host does, through exports, dictionary entries and interfaces,
// and use scripts to bring the part and the command into the state they need.
class EntryPoints : public ScenarioTest {
protected:
    void SetUp() override {
        Play(R"(
            arc  Ring 0 0 0  1 0 0  0 10 0  360
            line Path 0 0 0  100 0 0
        )");
    }

    void MakePipe(const std::string& mode) { Play("start " + mode + "\n pick Ring \n pick Path \n click OK"); }
    VEKFrmEditor& Editor() { return Application().GetEditor(); }

    template <class Interface>
    static VEKHandle<Interface> Extension() {
        // The extension is found by late type and interface alone, so the tests name no
        // implementing class. The cast is unchecked and relies on the dictionary returning an
        // object of the interface that was asked for.
        VEKBaseUnknown* extension =
            VEKDictionary::CreateExtension(VEKIQOMSweep::LateType, Interface::MetaObject(), nullptr);
        return VEKHandle<Interface>::Adopt(static_cast<Interface*>(extension));
    }
};

// Reads the base without a check, so it is only for classes that have one.
std::string Describe(const VEKMetaClass& meta) {
    return meta.name + " " + std::to_string(static_cast<int>(meta.kind)) + " " + meta.base->name + " " + meta.lateType +
           " " + meta.framework;
}

} // namespace

TEST_F(EntryPoints, EachLoadRegistersTheExportedCreatorsInOrder) {
    // The second round shows that a reload leaves no entries of the earlier load behind: there
    // would then be more than four.
    for (int load = 1; load <= 2; ++load) {
        const auto exported = [this](const char* name) { return Application().GetModule().FindExport(name); };
        std::vector<void*> creators;
        std::vector<std::string> entries;
        for (const VEKDictionaryEntry& entry : VEKDictionary::GetEntries()) {
            // An entry holds either a named creator or an interface creator. The two have
            // different function types, so both become plain addresses to be compared with the
            // exports, which are looked up afresh in each round.
            creators.push_back(entry.namedCreator ? reinterpret_cast<void*>(entry.namedCreator)
                                                  : reinterpret_cast<void*>(entry.interfaceCreator));
            entries.push_back(entry.namedCreator ? entry.name
                                                 : Describe(*entry.implementation) + ": " + entry.interfaceClass->name);
        }
        EXPECT_THAT(entries, ElementsAre("VEKQOMUISweep 1 VEKQOMUIStateCommand VEKNull QOMUI: VEKIQOMPositioningUser",
                                         "VEKQOMUISweep", "VEKQOMUISweepEdit 2 VEKExtIEdit QOMSweep QOMUI: VEKIEdit",
                                         "VEKQOMUISweepRunCmd 4 VEKIQOMRunCommand QOMSweep QOMUI: VEKIQOMRunCommand"));
        EXPECT_THAT(creators,
                    ElementsAre(exported("CreateTIEVEKIQOMPositioningUserVEKQOMUISweep"),
                                exported("fctCreateVEKQOMUISweep"), exported("CreateBOAVEKIEditVEKQOMUISweepEdit"),
                                exported("CreateBOAVEKIQOMRunCommandVEKQOMUISweepRunCmd")));
        ReloadModule();
    }
}

TEST_F(EntryPoints, TheRunCommandCreatesUnderTheCallersNameAndTakesOnlyIdentifierSixForAVolume) {
    const VEKQOMUIStateCmdInfo volume(VEKQOMUIStateCmdInfo::VolumeFeatureId);
    const VEKQOMUIStateCmdInfo other(VEKQOMUIStateCmdInfo::VolumeFeatureId - 1);
    const std::array<const VEKQOMUIStateCmdInfo*, 3> informations{nullptr, &other, &volume};
    // Only the pointer to the volume information may give a volume; no information and any other
    // identifier both give a surface. The Cancel at the end of each round keeps the name Sweep.1
    // free for the next.
    for (const VEKQOMUIStateCmdInfo* information : informations) {
        Editor().Start(Extension<VEKIQOMRunCommand>()->RunCommand(information, "Nested", Behavior, Mode));
        ASSERT_TRUE(Command());
        EXPECT_EQ(Command()->GetName(), "Nested");
        EXPECT_EQ(Command()->GetBehavior(), Behavior);
        EXPECT_EQ(Command()->GetCommandMode(), Mode);
        EXPECT_EQ(Ask("sweep Sweep.1 volume"), information == &volume ? "1" : "0");
        Play("click Cancel");
    }
}

TEST_F(EntryPoints, BothEditionsOpenTheSweepButOnlyTheEditExtensionSetsTheWorkingPath) {
    MakePipe("surface");
    Editor().Start(Extension<VEKIQOMRunCommand>()->RunEditCommand(Feature("Sweep.1"), "Nested", Behavior, Mode));
    EXPECT_EQ(Ask("widget Profile value"), "Ring");
    EXPECT_FALSE(Editor().GetWorkingPath().CurrentElement());

    Play("click Cancel \n edit Sweep.1");
    EXPECT_EQ(Ask("widget Profile value"), "Ring");
    // The element of the path is brought to the interface of the feature first, so that like is
    // compared with like.
    EXPECT_TRUE(VEKISpecObject_var(Editor().GetWorkingPath().CurrentElement()) == Feature("Sweep.1"));
}

TEST_F(EntryPoints, TheCommandListsItsHandlesInFixedPlacesWithNullForThoseItLacks) {
    Play("plane Level 0 0 0  0 0 1");
    Play("start surface \n click MenuBLine \n choose ComboLine 5 \n pick Path \n pick Level");
    const auto handles = Command()->GiveMyHandles();
    std::vector<std::string> names;
    // A missing handle is kept as an empty name, not skipped, so the comparison checks the place
    // of each handle as well as its presence.
    for (const VEKAuiBasicHandle* handle : *handles)
        names.push_back(handle ? handle->GetName() : "");
    EXPECT_THAT(names, testing::ElementsAre("_pInvertorDraftDir", "", "", "_pSolution1", "_pSolution2", "_pSolution3",
                                            "_pSolution4", ""));
}

TEST_F(EntryPoints, WhatIsNoSweepOfAKnownKindGivesNoCommand) {
    // A value outside the known kinds, so that the third path leads to a real sweep that no panel
    // can edit. The other two are no path at all and a path to a curve.
    constexpr auto UnknownKind = static_cast<VEKSweepKind>(4);
    const VEKPathElement curve(Feature("Ring"));
    const VEKPathElement stranger(VEKIQOMSweep::Create(UnknownKind));
    const std::array<const VEKPathElement*, 3> paths{nullptr, &curve, &stranger};
    for (const VEKPathElement* path : paths)
        EXPECT_EQ(Extension<VEKIEdit>()->Activate(path), nullptr);
    EXPECT_FALSE(Editor().GetWorkingPath().CurrentElement());

    for (const VEKISpecObject_var& object : {Feature("Ring"), VEKISpecObject_var()})
        EXPECT_EQ(Extension<VEKIQOMRunCommand>()->RunEditCommand(object, "Nested", Behavior, Mode), nullptr);
}

// Replaces the application that SetUp has filled with one that has no part.
TEST_F(EntryPoints, WithoutAPartTheCommandOnlySaysSo) {
    StartApplication({.withPart = false});
    Play(R"(
        start surface
        expect state = none
        expect message = NullContainer
    )");
}

TEST_F(EntryPoints, AnEditionWhoseSweepHasGoneShowsTheInternalErrorAndEnds) {
    MakePipe("surface");
    // The order matters: the edition is made while the sweep exists, the undo then removes the
    // sweep, and only after that does the command start.
    VEKCommand* edition = Extension<VEKIQOMRunCommand>()->RunEditCommand(Feature("Sweep.1"), "Nested", Behavior, Mode);
    Play("undo");
    Editor().Start(edition);
    Play(R"(
        expect state = none
        expect message = VEKGuiInternalError.Message
    )");
}

TEST_F(EntryPoints, ThePositioningTieIsSharedAndReachesTheCommand) {
    Play("start surface \n pick Ring");
    const VEKIQOMPositioningUser_var tie(Command());
    ASSERT_TRUE(tie);
    // Asking the same command twice has to give the same tie, not a second one.
    EXPECT_EQ(VEKIQOMPositioningUser_var(Command()).Get(), tie.Get());
    EXPECT_EQ(tie->GetMetaObject()->kind, VEKClassKind::Tie);

    // The answer depends on the command's inputs, which shows that the call gets through: it fails
    // while Path is missing and succeeds once it is picked.
    EXPECT_EQ(tie->UpdateInputsStatus(), E_FAIL);
    Play("pick Path");
    EXPECT_EQ(tie->UpdateInputsStatus(), S_OK);

    tie->RemoveHighlight(Feature("Ring"));
    EXPECT_EQ(Ask("highlighted Ring"), "no");

    // The frame has its own row and state only once the command has rebuilt the panel and added its transitions.
    Play(R"(
        check Positioning on
        click PositioningOrigin
        expect state = statePositioningOrigin
        click Spine
        expect state = stateUN5
    )");
}

TEST_F(EntryPoints, TheUndoTitleFollowsTheVolumeModeInCreationAndInEdition) {
    for (const auto& [mode, title] : {std::pair{"surface", "Sweep"}, {"volume", "Volume Sweep"}}) {
        MakePipe(mode);
        EXPECT_EQ(Container().GetUndoTitle(), title);
        Play("edit Sweep.1");
        EXPECT_EQ(Ask("undotitle"), title);
        // The undo removes the sweep, so that the one of the next mode is called Sweep.1 again, as
        // the edit step expects.
        Play("click Cancel \n undo");
    }
}

TEST_F(EntryPoints, TheJournalGetsEachConfirmedCreationByItsKindAndNothingElse) {
    // Made before the journal is switched on, so it leaves no entry. It takes the name Sweep.1,
    // and the cancelled run uses up no number, so the four recorded creations are Sweep.2 to
    // Sweep.5.
    MakePipe("surface");
    Play(R"(
        line  Left   0 -30 0   100 -30 0
        line  Ridge  0 -10 15  100 -10 15
        plane Inner  0 0 0     0 2 1
        plane Outer  0 -30 0   0 -2 1
        host journal on
        edit Sweep.1
        click OK
        start surface
        click Cancel
    )");
    EXPECT_THAT(VEKQomJournaling::Get().entries, IsEmpty());

    for (const std::string picks :
         {"click MenuBExpl \n pick Ring \n pick Path", //
          "click MenuBLine \n pick Path \n pick Left", "click MenuBCirc \n pick Path \n pick Ridge \n pick Left",
          "click MenuBConi \n pick Path \n pick Inner \n pick Left \n pick Outer"})
        Play("start surface \n" + picks + "\n click OK");
    EXPECT_THAT(VEKQomJournaling::Get().entries,
                ElementsAre("CreationExplicitSweep Sweep.2", "CreationLinearSweep Sweep.3",
                            "CreationCircularSweep Sweep.4", "CreationConicSweep Sweep.5"));
}

TEST(RelimiterClearNotification, NamesNoRelimiterUntilItIsToldOne) {
    // Built over used memory, where an index that was left unset would show.
    using Notification = VEKQOMUISweepRelimiterClearNotif;
    alignas(Notification) std::array<std::byte, sizeof(Notification)> memory{};
    // Writing through volatile keeps the compiler from dropping the fill as a dead store ahead of
    // the construction.
    std::fill_n(static_cast<volatile std::byte*>(memory.data()), memory.size(), std::byte{1});
    // Without parentheses the object is default-initialized. Empty parentheses could zero the
    // memory first and hide an index that the constructor does not set.
    auto* notification = ::new (memory.data()) Notification;
    EXPECT_EQ(notification->GetRelimiterIndex(), 0);
    // An object built by placement new is not destroyed with the array that holds it, so this is
    // done by hand.
    std::destroy_at(notification);
}
