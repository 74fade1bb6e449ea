// The questions that a scenario can put to the command, the panel, the viewer and the part.
#include "part/Settings.h"
#include "scenario/Statements.h"
#include "scenario/WidgetNames.h"

namespace Scenario {
namespace {

// Turns the words of a query into a Query: the shape of the answer and a function that gives it.
// ReadQuery picks a reader by the first word, and the reader takes the remaining words, often
// choosing a row from a table of fields. Reading reports bad words and unknown elements as
// Malformed; asking happens later, against the state of that moment, and may throw Refused. What
// the functions capture must therefore outlive the reading.
constexpr const char* None = "none";

Answer YesNo(bool yes) {
    return yes ? "yes" : "no";
}

Answer OnOff(bool on) {
    return on ? "on" : "off";
}

template <class Integer>
Answer Whole(Integer value) {
    // Answers hold numbers as double, which is exact for whole numbers up to 2^53. A signed -1
    // stays -1.
    return static_cast<double>(static_cast<long long>(value));
}

Answer NameOf(const VEKISpecObject_var& element) {
    return element ? element->GetName() : None;
}

/// One thing that can be asked of a subject.
template <class Subject>
struct Field {
    std::string_view word;
    Shape shape;
    // A plain function pointer, so that the tables can be constexpr. It cannot capture, so all it
    // needs must come with the subject.
    Answer (*ask)(Subject);
};

// Widgets.

Answer WidgetValue(const VEKDialog& widget) {
    // The kind alone decides the cast, and static_cast does not check it: a kind listed here must
    // belong to exactly the class it is cast to. A combo, list, tab container or solution selector
    // answers with a number, not with the text of the line.
    switch (widget.GetKind()) {
    case VEKDlgKind::Selector: return static_cast<const VEKDlgSelector&>(widget).GetText();
    case VEKDlgKind::Radio:
    case VEKDlgKind::Check: return OnOff(static_cast<const VEKDlgToggle&>(widget).IsChecked());
    case VEKDlgKind::Page: return OnOff(static_cast<const VEKDlgTabPage&>(widget).IsSelected());
    case VEKDlgKind::Tabs: return Whole(static_cast<const VEKDlgTabContainer&>(widget).GetSelectedPage());
    case VEKDlgKind::Combo: return Whole(static_cast<const VEKDlgCombo&>(widget).GetSelect());
    case VEKDlgKind::List: return Whole(static_cast<const VEKDlgMultiList&>(widget).GetSelect());
    case VEKDlgKind::Solutions: return Whole(static_cast<const VEKGuiSolutionSelectorFrame&>(widget).GetCurrent());
    case VEKDlgKind::Slider:
    case VEKDlgKind::Spinner: return static_cast<const VEKDlgNumber&>(widget).GetValue();
    // Refused and not Malformed, because the kind is known only once the widget has been found,
    // when the query is asked.
    default: throw Refused(widget.GetName() + " has no value");
    }
}

Answer WidgetLines(const VEKDialog& widget) {
    switch (widget.GetKind()) {
    case VEKDlgKind::Combo: return Whole(static_cast<const VEKDlgCombo&>(widget).GetLineCount());
    case VEKDlgKind::List: return Whole(static_cast<const VEKDlgMultiList&>(widget).GetLineCount());
    case VEKDlgKind::Solutions: return Whole(static_cast<const VEKGuiSolutionSelectorFrame&>(widget).GetTotal());
    default: throw Refused(widget.GetName() + " has no lines");
    }
}

// Lives only for one call of a field, as it refers to the name that the query's function holds.
struct NamedWidget {
    const Stage& stage;
    const std::string& name;

    const VEKDialog& Get() const { return stage.GetWidget(name); }
    // Takes every match and needs none: with no match any_of is false and the answer is "no",
    // whereas Get throws for an unknown name.
    bool IsShown() const { return std::ranges::any_of(MatchWidgets(stage.GetWidgets(), name), &VEKDialog::IsShown); }
};

// "value" cannot promise text or number beforehand, since that depends on the kind of widget found
// when asked.
constexpr Field<NamedWidget> WidgetFields[] = {
    {"value", Shape::TextOrNumber, [](NamedWidget widget) { return WidgetValue(widget.Get()); }},
    {"lines", Shape::Number, [](NamedWidget widget) { return WidgetLines(widget.Get()); }},
    {"sensitive", Shape::Text, [](NamedWidget widget) { return YesNo(widget.Get().IsSensitive()); }},
    {"shown", Shape::Text, [](NamedWidget widget) { return YesNo(widget.IsShown()); }},
};

Query Widget(Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a widget");
    const auto& field = words.OneOf(WidgetFields, "what to ask of the widget");
    // The name is copied and looked up at each asking, so a widget that does not exist yet can be
    // named. The field is kept by reference and must be a row of the static table, not a local
    // copy.
    return {field.shape, [&stage, name, &field] { return field.ask({stage, name}); }};
}

Answer UsableWidgets(Stage& stage) {
    const VEKDlgWidgets all = stage.GetWidgets();
    std::string lines;
    for (const VEKDialog* widget : all)
        if (IsUsable(widget))
            lines.append(GetTypeWord(*widget)).append(" ").append(NameWidget(all, *widget)).append("\n");
    return lines;
}

// Sweeps and their results.

using SweepRef = const VEKIQOMSweep_var&;

Answer Profile(SweepRef sweep) {
    // The conversion gives null for a sweep without this interface, which then answers "none" like
    // a sweep whose profile is not set.
    const VEKIQOMSweepUnspec_var explicitSweep = sweep;
    return NameOf(explicitSweep ? explicitSweep->GetProfile() : nullptr);
}

// The number is a template argument because a field's function takes nothing but the sweep:
// Guide<3> asks for GetGuide(3).
template <int Number>
Answer Guide(SweepRef sweep) {
    return NameOf(sweep->GetGuide(Number));
}

// clang-format off
constexpr Field<SweepRef> SweepFields[] = {
    {"kind",       Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetSweepKind()); }},
    {"type",       Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetTypeCode()); }},
    {"volume",     Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetVolumeMode()); }},
    {"solution",   Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetSolutionNumber()); }},
    {"cutpairs",   Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetCutPairs().size()); }},
    {"fillpairs",  Shape::Number, [](SweepRef sweep) { return Whole(sweep->GetFillPairs().size()); }},
    {"error",      Shape::Text,   [](SweepRef sweep) { return YesNo(sweep->GetUpdateError() != nullptr); }},
    {"profile",    Shape::Text,   Profile},
    {"guide1",     Shape::Text,   Guide<1>},
    {"guide2",     Shape::Text,   Guide<2>},
    {"guide3",     Shape::Text,   Guide<3>},
    {"guide4",     Shape::Text,   Guide<4>},
    {"guide5",     Shape::Text,   Guide<5>},
    {"spine",      Shape::Text,   [](SweepRef sweep) { return NameOf(sweep->GetSpine()); }},
    {"relimiter1", Shape::Text,   [](SweepRef sweep) { return NameOf(sweep->GetRelimiters().first); }},
    {"relimiter2", Shape::Text,   [](SweepRef sweep) { return NameOf(sweep->GetRelimiters().second); }},
};
// clang-format on

Query Sweep(Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a sweep");
    // Unlike a widget, the sweep is found while reading, so a wrong name is Malformed. The
    // function keeps the sweep itself, and each asking reads its fields anew.
    const VEKIQOMSweep_var sweep = stage.GetElement(name);
    if (!sweep)
        throw Malformed(Quote(name) + " is not a sweep");
    const auto& field = words.OneOf(SweepFields, "a field of the sweep");
    return {field.shape, [sweep, &field] { return field.ask(sweep); }};
}

/// A sweep, built or not, or any other bounded surface.
VEKISpecObject_var ReadSurface(const Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a sweep");
    VEKISpecObject_var element = stage.GetElement(name);
    const VEKBody_var body = element->GetBody();
    // A sweep passes even without a body, as it may be built by the time of asking. Anything else
    // needs a body with a finite surface now; the null tests must stay ahead of the calls on the
    // body.
    if (!VEKIQOMSweep_var(element) && (!body || !body->GetSurface() || body->IsInfinite()))
        throw Malformed(Quote(name) + " is neither a sweep nor a bounded surface");
    return element;
}

VEKBody_var GetResult(const VEKISpecObject_var& surface) {
    VEKBody_var body = surface->GetBody();
    // An unbuilt sweep is a matter of state, not of spelling, so it is Refused: exit code 1
    // instead of 2.
    if (!body)
        throw Refused(surface->GetName() + " has no built result");
    return body;
}

Answer Area(const VEKBody& body) {
    return body.GetSurface()->GetMesh().GetArea();
}

Answer Volume(const VEKBody& body) {
    // An open surface encloses nothing and answers 0, so asking for its volume is not refused.
    return body.IsSolid() ? body.GetSurface()->GetMesh().GetVolume() : 0.0;
}

Answer Pieces(const VEKBody& body) {
    return Whole(body.GetPieceCount());
}

template <Answer (*Of)(const VEKBody&)>
Query Measure(Stage& stage, Words& words) {
    // ReadSurface runs in the capture, thus while reading; GetResult runs at each asking and sees
    // the body of that moment.
    return {Shape::Number, [surface = ReadSurface(stage, words)] { return Of(*GetResult(surface)); }};
}

Query Distance(Stage& stage, Words& words) {
    const VEKISpecObject_var surface = ReadSurface(stage, words);
    const VEKMathPoint point = words.Vector("the point");
    // Tested while reading, so a point that is too far away fails the line before the surface's
    // result is looked at.
    if (!point.IsInModel())
        throw Malformed("the point must lie within " + VEKFormatNumber(VEKModelSize) + " mm of the origin");
    return {Shape::Number, [surface, point] { return GetResult(surface)->DistanceTo(point); }};
}

// The viewer.

using Name = std::string_view;

Answer IsHandleShown(Name name) {
    // Uses Find, so that a missing handle is simply not shown. The other handle fields use Get and
    // refuse.
    const VEKAuiBasicHandle* handle = Stage::FindHandle(name);
    return YesNo(handle && handle->IsVisible());
}

constexpr Field<Name> HandleFields[] = {
    {"shown", Shape::Text, IsHandleShown},
    {"colour", Shape::Number, [](Name name) { return Whole(Stage::GetHandle(name).GetColor()); }},
    {"direction", Shape::Vector, [](Name name) { return Answer(Stage::GetHandle(name).GetDirection()); }},
    {"position", Shape::Vector, [](Name name) { return Answer(Stage::GetHandle(name).GetPosition()); }},
};

// The colour can be taken without a test, because GetMarker searches only manipulators that have
// one.
constexpr Field<Name> MarkerFields[] = {
    {"position", Shape::Vector, [](Name name) { return Answer(Stage::GetMarker(name).GetPosition().origin); }},
    {"colour", Shape::Number, [](Name name) { return Whole(Stage::GetMarker(name).GetColor().value()); }},
};

// The table is a template argument, so one reader serves handles and markers. That works only for
// tables with static storage.
template <const auto& Fields>
Query InViewer(Stage&, Words& words) {
    const std::string name = words.Word("a name");
    const auto& field = words.OneOf(Fields, "what to ask of " + Quote(name));
    // The function owns the name as a string; the field receives just a view of it, valid during
    // the call.
    return {field.shape, [name, &field] { return field.ask(name); }};
}

Answer Markers(Stage&) {
    return Whole(Stage::GetMarkers().size());
}

Query Label(Stage&, Words& words) {
    return {Shape::Text, [text = words.Word("a text")] { return YesNo(VEKISO::Current().ShowsText(text)); }};
}

Answer Dimensions(Stage& stage) {
    int count = 0;
    // GetElements lists the running command's own sweep once, whether or not it is in the part
    // yet. Sweeps with 2 and 3 dimensions answer 5; other elements convert to null and are passed
    // over.
    for (const VEKISpecObject_var& element : stage.GetElements())
        if (const VEKIQOMSweep_var sweep = element)
            count += sweep->GetDimProvider().GetCount();
    return Whole(count);
}

Query Highlighted(Stage& stage, Words& words) {
    const VEKISpecObject_var element = stage.GetElement(words.Word("the name of an element"));
    return {Shape::Text,
            [&stage, element] { return YesNo(stage.application.GetEditor().GetHSO()->Contains(element)); }};
}

// The command and the application.

Answer State(Stage& stage) {
    // No command and a command without a current state both answer "none".
    const VEKCustomizableState* state = stage.GetCommand() ? stage.GetCommand()->GetCurrentState() : nullptr;
    return state ? state->GetName() : None;
}

Answer UndoTitle(Stage& stage) {
    return stage.GetCommand() ? stage.GetCommand()->GetUndoTitle() : None;
}

Answer Message(Stage& stage) {
    // Takes in boxes still waiting, so that the answer is the latest message. Asking also clears
    // the key: after messages A and B the first asking gives B and the second "none".
    stage.AcknowledgeMessages();
    return stage.messageKey.empty() ? None : std::exchange(stage.messageKey, {});
}

Answer Journal(Stage&) {
    const std::vector<std::string>& entries = VEKQomJournaling::Get().entries;
    // The newest entry, which stays in the journal, so asking again gives the same answer.
    return entries.empty() ? None : entries.back();
}

Answer Part(Stage& stage) {
    return stage.GetPart().Describe();
}

/// A query of one word.
template <Shape Answering, Answer (*Ask)(Stage&)>
Query Plain(Stage& stage, Words&) {
    // The function to ask is a template argument, which gives each one-word query a reader of the
    // type that the table needs.
    return {Answering, [&stage] { return Ask(stage); }};
}

struct QueryRow {
    std::string_view word;
    Query (*read)(Stage&, Words&);
};

// clang-format off
constexpr QueryRow Queries[] = {
    {"state",       Plain<Shape::Text, State>},
    {"widget",      Widget},
    {"widgets",     Plain<Shape::Text, UsableWidgets>},
    {"sweep",       Sweep},
    {"area",        Measure<Area>},
    {"volume",      Measure<Volume>},
    {"pieces",      Measure<Pieces>},
    {"distance",    Distance},
    {"handle",      InViewer<HandleFields>},
    {"markers",     Plain<Shape::Number, Markers>},
    {"marker",      InViewer<MarkerFields>},
    {"label",       Label},
    {"dimensions",  Plain<Shape::Number, Dimensions>},
    {"highlighted", Highlighted},
    {"message",     Plain<Shape::Text, Message>},
    {"journal",     Plain<Shape::Text, Journal>},
    {"undotitle",   Plain<Shape::Text, UndoTitle>},
    {"part",        Plain<Shape::Text, Part>},
};
// clang-format on

} // namespace

Query ReadQuery(Stage& stage, Words& words) {
    // The row's reader takes just its own words; what follows, such as the "=" of an `expect`, is
    // left to the caller.
    return words.OneOf(Queries, "a query").read(stage, words);
}

} // namespace Scenario
