// What the command's checks and its feedback in the viewer have in common.
#include "Feedback.h"

#include "workbench/Application.h"
#include "workbench/Services.h"

namespace {

// Supplies the command with arrows, label attributes, a length resolution, and error or warning
// panels that belong to the application's main window. The functions keep no state between calls:
// the frame and the factory are looked up again whenever one of them is needed.
constexpr int InvertorSize = 8;

} // namespace

VEKDialog* Feedback::GetMainWindow() {
    return VEKRequire(VEKApplicationFrame::GetFrame())->GetMainWindow();
}

double Feedback::GetResolution() {
    const VEKGeoFactory* factory = VEKGuiUtilitiesServices::GetCurrentGeoFactory();
    // Without a current factory the general VEKResolution stands in, so callers need not test for
    // one.
    return factory ? factory->GetResolution() : VEKResolution;
}

VEKAuiInvertor* Feedback::CreateInvertor(VEKCommand* command, VEKString name, const VEKMathTangent& arrow,
                                         unsigned colour) {
    auto* invertor = new VEKAuiInvertor(command, std::move(name), arrow.point, arrow.direction, InvertorSize);
    if (invertor) {
        invertor->Initialize();
        invertor->SetColor(colour);
    }
    return invertor;
}

VEKGraphicAttributeSet Feedback::GetLabelAttributes(unsigned colour) {
    VEKGraphicAttributeSet attributes;
    attributes.SetColor(colour);
    attributes.SetTransparentMode(true);
    return attributes;
}

void Feedback::ShowErrorOnMainWindow(const VEKError& error) {
    VEKQOMUIPanelError(error, GetMainWindow());
}

void Feedback::ShowWarningBox(const char* key) {
    if (auto* box = VEKCreateWidget<VEKDlgNotify>(GetMainWindow(), "WarningPanelNoButton", VEKDlg::WarningBox)) {
        box->DisplayBlocked(VEKGuiInputError(key).GetNLSDiagnostic(), "None");
        // A new box is made for every warning, so it has to be asked to go once it has been
        // displayed.
        box->RequestDelayedDestruction();
    }
}
