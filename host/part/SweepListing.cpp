// The sweep feature: how the part's listing shows it. What is empty or off is left out.
#include "part/Sweep.h"

namespace {

class Listing {
public:
    explicit Listing(std::string heading) : _text(std::move(heading)) {}

    void Add(const std::string& label, const std::string& value) { _text += "\n  " + label + " " + value; }
    void AddCode(const std::string& label, auto code) {
        if (static_cast<int>(code) != 0)
            Add(label, std::to_string(static_cast<int>(code)));
    }
    void AddName(const std::string& label, const VEKISpecObject_var& element) {
        if (element)
            Add(label, element->GetName());
    }
    void AddDescription(const std::string& label, const VEKISpecObject_var& object) {
        if (object)
            Add(label, object->Describe());
    }

    /// Only the members that the law's type reads.
    void AddLaw(const std::string& label, const VEKQOMLawDefinition& law) {
        if (law.type == VEKQOMBasicLawType::Feature)
            AddName(label + " law", law.law);
        else if (law.start)
            Add(label, law.start->Describe() + (law.start->IsActive() ? "" : " inactive"));
        if (!VEKIsVarying(law.type))
            return;
        if (law.type != VEKQOMBasicLawType::Feature)
            AddDescription(label + " end", law.end);
        AddCode(label + " law type", law.type);
        AddCode(label + " inverted", law.inverted);
    }

    void AddPairs(const std::string& label, const VEKQOMCuttingPairs& pairs) {
        for (const VEKQOMCuttingPair& pair : pairs)
            Add(label, pair.before->Describe() + ", " + pair.after->Describe());
    }

    const std::string& GetText() const { return _text; }

private:
    std::string _text;
};

std::string Numbered(const char* label, std::size_t index) {
    return label + std::to_string(index + 1);
}

void AddInputs(Listing& listing, const VEKSweepState& state) {
    listing.AddName("profile", state.profile);
    for (std::size_t index = 0; index < state.guides.size(); ++index) {
        listing.AddName(Numbered("guide", index), state.guides[index].curve);
        listing.AddName(Numbered("tangency", index), state.guides[index].tangency);
        listing.AddLaw(Numbered("tangency", index) + " angle", state.guides[index].tangencyAngle);
    }
    listing.AddName("spine", state.spine);
    for (std::size_t index = 0; index < 2; ++index) {
        listing.AddName(Numbered("reference", index), state.references.at(index));
        listing.AddName(Numbered("anchor", index), state.anchors.at(index));
        listing.AddCode(Numbered("trim", index), state.trims.at(index));
        listing.AddCode(Numbered("limit", index) + " type", state.draftLengths.at(index).type);
        listing.AddName(Numbered("limit", index), state.draftLengths.at(index).element);
    }
    listing.AddName("direction", state.direction);
    listing.AddDescription("position", state.position);
    listing.AddName("relimiter1", state.relimiters.first);
    listing.AddCode("relimiter1 reversed", state.relimiters.firstReversed);
    listing.AddName("relimiter2", state.relimiters.second);
    listing.AddCode("relimiter2 reversed", state.relimiters.secondReversed);
}

} // namespace

std::string VEKIQOMSweep::Describe() const {
    constexpr std::array LawLabels{"angle", "second angle", "length1", "length2", "radius", "conic parameter"};
    const VEKSweepState& state = Stored();
    Listing listing("sweep " + GetName() + " kind " + std::to_string(static_cast<int>(state.kind)) + " type " +
                    std::to_string(GetTypeCode()) + (state.volume ? " volume" : ""));
    AddInputs(listing, state);
    for (std::size_t index = 0; index < state.laws.size(); ++index)
        listing.AddLaw(LawLabels.at(index), state.laws[index]);
    for (const VEKQOMDraftAngleLocation& location : state.draftAngles)
        listing.AddDescription("draft angle at " + location.element->GetName(), location.angle);
    listing.AddCode("draft mode", state.draftMode);
    listing.AddCode("guide projection", state.guideProjection);
    listing.AddCode("solution", GetSolutionNumber());
    listing.AddDescription(state.smoothAngleActive ? "smoothing on" : "smoothing off", state.smoothAngle);
    listing.AddDescription(state.deviationActive ? "deviation on" : "deviation off", state.deviation);
    listing.AddCode("canonical mode", state.canonicalMode);
    listing.Add("tolerance", VEKFormatNumber(state.tolerance));
    listing.Add("setback", VEKFormatNumber(state.setback));
    listing.AddCode("fill mode", state.fillMode);
    listing.AddCode("C0 vertices", state.c0VerticesMode);
    listing.AddPairs("cut pair", state.cutPairs);
    listing.AddPairs("fill pair", state.fillPairs);
    return listing.GetText();
}
