// What the command's checks and its feedback in the viewer have in common.
#pragma once

#include "object/Error.h"
#include "toolkit/Dialog.h"
#include "viewer/Handles.h"

namespace Feedback {

/// Of the arrows that stand for a choice.
inline constexpr int ArrowThickness = 3;

/// The current part's resolution, or the modeler's default without a part.
double GetResolution();

/// A new invertor in the viewer, to be refreshed once it is set up; null when the allocation fails.
VEKAuiInvertor* CreateInvertor(VEKCommand* command, VEKString name, const VEKMathTangent& arrow, unsigned colour);

/// The attributes of labels and their symbols, which no surface hides.
VEKGraphicAttributeSet GetLabelAttributes(unsigned colour);

VEKDialog* GetMainWindow();
void ShowErrorOnMainWindow(const VEKError& error);
/// Shows an input error's diagnostic, without its advice, in a blocking box.
void ShowWarningBox(const char* key);

} // namespace Feedback
