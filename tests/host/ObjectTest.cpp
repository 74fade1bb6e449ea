// Handles, subscriptions, delayed destruction and catalogs, as the module relies on them.
#include "engine/Command.h"
#include "object/Catalog.h"
#include "object/Error.h"
#include "object/System.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

constexpr VEKEventName Ping = "Ping";

class Speaker : public VEKCommand {
public:
    explicit Speaker(VEKCommand* father = nullptr) : VEKCommand(father, "Speaker") {}
    void Speak() { Notify(Ping); }
};

class Listener : public VEKCommand {
public:
    explicit Listener(VEKCommand* father = nullptr, bool takes = false)
        : VEKCommand(father, "Listener"), _takes(takes) {}

    void Listen(VEKCommand& speaker, int data) { AddAnalyseNotificationCB(&speaker, Ping, &Listener::Hear, data); }

    std::vector<VEKCommandClientData> heard;
    std::function<void()> onHearing = [] {};
    int offered = 0;

protected:
    // Counts each notification offered on its way up; the returned flag decides whether it stops
    // here or goes on to the father.
    bool AnalyseNotification(VEKCommand*, VEKNotification*) override {
        ++offered;
        return _takes;
    }

private:
    void Hear(VEKCommand*, VEKNotification*, VEKCommandClientData data) {
        heard.push_back(data);
        onHearing();
    }

    bool _takes;
};

TEST(Handles, CastOnAssignmentAndKeepTheObjectUntilTheLastGoes) {
    VEKBaseUnknown_var object = VEKMake<Speaker>();
    const VEKWeak<VEKBaseUnknown> watch = object.Get();
    VEKHandle<VEKCommand> command = object;
    EXPECT_TRUE(command == object);
    // The object is a Speaker, so the cast to Listener gives null.
    EXPECT_FALSE(VEKHandle<Listener>(object));

    object = nullptr;
    EXPECT_TRUE(watch);
    command = nullptr;
    EXPECT_FALSE(watch);
}

TEST(Handles, AFailedAllocationGivesNullOnce) {
    // One allocation passes, the next fails, and the third passes again. CancelFailure returns
    // false because the failure has been used up, so none is left over for later tests.
    VEKAllocator::FailAfter(1);
    EXPECT_TRUE(VEKMake<Speaker>());
    EXPECT_FALSE(VEKMake<Speaker>());
    EXPECT_TRUE(VEKMake<Speaker>());
    EXPECT_FALSE(VEKAllocator::CancelFailure());
}

TEST(DelayedDestruction, WaitsForTheEndOfTheStepAndSparesAHeldObject) {
    auto* loose = new Speaker;
    auto* kept = new Speaker;
    const VEKWeak<Speaker> looseWatch = loose;
    const VEKHandle<Speaker> holder = kept;
    // Nothing holds this object, as a weak pointer does not count, so the end of the transaction
    // destroys it. The repeated request must not destroy it twice.
    loose->RequestDelayedDestruction();
    loose->RequestDelayedDestruction();
    kept->RequestDelayedDestruction();
    EXPECT_TRUE(looseWatch);

    VEKCleaner::EndTransaction();
    EXPECT_FALSE(looseWatch);
    EXPECT_EQ(holder->GetName(), "Speaker");
}

TEST(Subscriptions, MayBeMadeTwiceAndOneRemovalEndsThemAllEvenDuringADispatch) {
    Speaker speaker;
    Listener listener;
    listener.Listen(speaker, 1);
    listener.Listen(speaker, 2);
    speaker.Speak();
    EXPECT_THAT(listener.heard, ElementsAre(1, 2));

    // The callback for 1 ends both subscriptions while the dispatch is running: 2 is no longer
    // called in it, and the next Speak reaches nobody.
    listener.onHearing = [&] { listener.RemoveAnalyseNotificationCB(&speaker, Ping); };
    speaker.Speak();
    speaker.Speak();
    EXPECT_THAT(listener.heard, ElementsAre(1, 2, 1));
}

TEST(Subscriptions, EndWithEitherParty) {
    Listener father;
    Speaker speaker(&father);
    {
        Listener shortLived;
        shortLived.Listen(speaker, 0);
        speaker.Speak();
        // A notification that a subscriber hears does not go up to the father; once the subscriber
        // is gone, it does.
        EXPECT_EQ(father.offered, 0);
    }
    speaker.Speak();
    EXPECT_EQ(father.offered, 1);

    // The sanitizers would report a subscriber that still reached for its dead publisher.
    Listener survivor;
    // The handle is a temporary, so the publisher dies at the end of this statement while the
    // subscriber lives on.
    survivor.Listen(*VEKMake<Speaker>(), 0);
    survivor.Listen(speaker, 3);
    speaker.Speak();
    EXPECT_THAT(survivor.heard, ElementsAre(3));
}

TEST(Notifications, GoUpwardsUntilAFatherTakesThem) {
    Listener top;
    Listener taker(&top, true);
    Listener passer(&taker);
    Speaker(&passer).Speak();
    EXPECT_THAT((std::array{passer.offered, taker.offered, top.offered}), ElementsAre(1, 1, 0));
}

TEST(Catalogs, FillInParametersAndSurviveAMalformedLine) {
    const std::filesystem::path folder = VEKGetProgramFolder() / "catalog-test";
    std::filesystem::create_directories(folder);
    // The stream is a temporary too, closed at the end of the statement, so the file is complete
    // before it is read. Both kinds of line ending occur, and the comment counts as a line, which
    // makes the broken one the third.
    std::ofstream(folder / "Errors.texts") << "# comment\r\nFlat = \"/p1 is \\\"flat\\\" at /p2\"\r\nbroken line\n"
                                              "Flat.Advice = \"Bend /p1.\"\n";
    VEKMsgCatalog::SetResourceFolder(folder);

    VEKError error("Flat", "Errors");
    // The first value itself contains /p2, which must come out as it stands and not be filled in
    // with 7.
    error.SetNLSDiagnosticParams({"a/p2", "7"});
    EXPECT_EQ(error.GetNLSMessage(), "a/p2 is \"flat\" at 7\nBend a/p2.");
    EXPECT_EQ(error.GetNLSMessage().GetKey(), "Flat");
    EXPECT_THAT(VEKMsgCatalog::TakeFault(), Optional(HasSubstr("Errors.texts:3")));

    // An unknown key in a catalog that exists gives the key itself and is no fault, and the fault
    // taken above is not reported again. An absent catalog gives the fallback and is a fault.
    EXPECT_EQ(VEKError("Unknown", "Errors").GetNLSMessage(), "Unknown");
    EXPECT_FALSE(VEKMsgCatalog::TakeFault());
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Absent", "Key", {}, "fallback"), "fallback");
    EXPECT_THAT(VEKMsgCatalog::TakeFault(), Optional(HasSubstr("Absent.texts")));
}

} // namespace
