// Representations, the interactive set that shows them, and the highlight of cells.
#include "viewer/Rep.h"

#include <algorithm>

void VEK3DCustomRep::AddGP(VEKGraphicPrimitive primitive, const VEKGraphicAttributeSet& attributes) {
    _items.push_back({std::move(primitive), attributes});
}

VEKSt3DISO::~VEKSt3DISO() {
    VEKISO::Current().RemoveElement(this);
}

VEKSt3DISO_var VEKSt3DISO::Create() {
    return VEKSt3DISO_var::Adopt(VEKRequire(new VEKSt3DISO));
}

VEKSt3DISO_var VEKSt3DISO::CreateShown() {
    VEKSt3DISO_var element = Create();
    VEKISO::Current().AddElement(element);
    return element;
}

VEKISO& VEKISO::Current() {
    static VEKISO set;
    return set;
}

void VEKISO::AddElement(const VEKSt3DISO_var& element) {
    if (element && std::ranges::find(_elements, element.Get()) == _elements.end())
        _elements.push_back(element.Get());
}

void VEKISO::RemoveElement(const VEKSt3DISO* element) {
    std::erase(_elements, element);
}

bool VEKISO::ShowsText(std::string_view text) const {
    for (const VEKSt3DISO* element : _elements)
        for (const VEK3DCustomRep::Item& item : element->GetRep().GetItems())
            if (const auto* label = std::get_if<VEK3DAnnotationTextGP>(&item.primitive); label && label->text == text)
                return true;
    return false;
}

void VEKGuiBagRep::Append(const VEKListOfCells& cells) {
    _cells.insert(_cells.end(), cells.begin(), cells.end());
}

void VEKGuiBagRep::Update() {
    constexpr double Sag = 0.05;
    _element = VEKSt3DISO::CreateShown();
    for (const VEKCell& cell : _cells) {
        if (!cell.edge) {
            _element->GetRep().AddGP(VEK3DMarkerGP{{cell.vertex}, _symbol}, _attributes);
            continue;
        }
        VEK3DLineGP line;
        for (const double abscissa : cell.edge->Sample(Sag))
            line.points.push_back(cell.edge->Evaluate(abscissa).point);
        _element->GetRep().AddGP(std::move(line), _attributes);
    }
}
