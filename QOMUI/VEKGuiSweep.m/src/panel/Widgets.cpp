// Making, setting and laying out widgets, any of which may be missing.
#include "PanelWidgets.h"

namespace {

// Attachment lines count from 1. Labels start at 1, inputs start at 2, and the line after that is
// the right edge.
constexpr int LeftEdge = 1;
constexpr int InputColumn = 2;

// The widget must not be null, since its kind is read directly.
bool KeepsItsWidth(const VEKDialog* widget) {
    return widget->GetKind() == VEKDlgKind::Check || widget->GetKind() == VEKDlgKind::Solutions;
}

void Stack(VEKDlgFrame& frame, VEKDlgWidgets stretched) {
    // Every child starts at the left edge, but only those in the stretched list also reach the
    // right one.
    frame.SetVerticalAttachment(LeftEdge, VEKDlg::Start, frame.GetChildren());
    frame.SetVerticalAttachment(LeftEdge + 1, VEKDlg::End, std::move(stretched));
}

} // namespace

VEKDlgFrame* AddFrame(VEKDialog* parent, const char* name) {
    return VEKCreateWidget<VEKDlgFrame>(parent, name, VEKDlg::NoBorder);
}

VEKDlgLabel* AddLabel(VEKDialog* parent, const char* name) {
    return VEKCreateWidget<VEKDlgLabel>(parent, name);
}

void SetSensitive(VEKDialog* widget, bool sensitive) {
    // Null is accepted here and in the helpers below, so a caller can pass on the result of a
    // creation that failed.
    if (widget)
        widget->SetSensitivity(VEKDlg::SensitiveIf(sensitive));
}

void SetChecked(VEKDlgToggle* toggle, bool checked) {
    if (toggle)
        toggle->SetState(VEKDlg::CheckedIf(checked));
}

bool IsChecked(const VEKDlgToggle* toggle) {
    // A missing toggle counts as unchecked.
    return toggle && toggle->IsChecked();
}

void NameInViewer(VEKQOMUISelector* selector, const VEKDialog* label) {
    if (!selector || !label)
        return;
    VEKUnicodeString text = label->GetTitle();
    // Each colon is removed, so a label "Guide:" becomes "Guide" in the viewer. Only the copy
    // changes, not the label.
    text.ReplaceSubString(":", "");
    selector->Set3DLabelText(std::move(text));
}

void LayOutRow(VEKDlgFrame* frame, VEKDlgWidgets widgets, int row) {
    if (frame)
        frame->SetHorizontalAttachment(row, VEKDlg::Centre, std::move(widgets));
}

void StackChildren(VEKDlgFrame* frame) {
    if (frame)
        Stack(*frame, frame->GetChildren());
}

void StackOptions(VEKDlgFrame* frame) {
    if (!frame)
        return;
    VEKDlgWidgets stretched = frame->GetChildren();
    // Erases from a copy. Stack asks the frame for its children again, so check buttons and
    // solution widgets still line up on the left.
    std::erase_if(stretched, KeepsItsWidth);
    Stack(*frame, std::move(stretched));
}

void FillWithChildren(VEKDlgFrame* frame) {
    // A single child fills all four sides. No child, several children or a null frame go to
    // StackChildren, which tests for null itself.
    if (frame && frame->GetChildren().size() == 1)
        frame->Attach4Sides(frame->GetChildren().front());
    else
        StackChildren(frame);
}

void InputRow::SetLongHelp(const VEKUnicodeString& help) const {
    for (VEKDialog* widget : {label, input}) {
        if (widget)
            widget->SetLongHelp(help);
    }
}

void InputRows::LayOut() const {
    if (!_frame)
        return;
    VEKDlgWidgets labels;
    VEKDlgWidgets inputs;
    VEKDlgWidgets stretched;
    // A row joins the right edge only if it asks to fill the width. The others keep their own
    // width.
    for (const InputRow& row : _rows) {
        labels.push_back(row.label);
        inputs.push_back(row.input);
        if (row.fillsWidth)
            stretched.push_back(row.input);
    }
    _frame->SetVerticalAttachment(LeftEdge, VEKDlg::Start, std::move(labels));
    _frame->SetVerticalAttachment(InputColumn, VEKDlg::Start, std::move(inputs));
    _frame->SetVerticalAttachment(InputColumn + 1, VEKDlg::End, std::move(stretched));

    int number = 0;
    // Rows are counted only if they have an input, so a missing one leaves no gap: with the second
    // of three inputs missing, the first and third get rows 1 and 2.
    for (const InputRow& row : _rows) {
        if (row.input)
            LayOutRow(_frame, {row.label, row.input}, ++number);
    }
}

void LayOutValue(VEKDlgFrame* frame, const ValueRow& value, int row) {
    LayOutRow(frame, {value.label, value.editor, value.lawButton}, row);
}

void LayOutValues(VEKDlgFrame* frame, const ValueRow& first, const ValueRow& second) {
    if (!frame)
        return;
    LayOutValue(frame, first, 1);
    LayOutValue(frame, second, 2);
    // The law buttons take part in their rows only, and are not aligned with each other.
    frame->SetVerticalAttachment(LeftEdge, VEKDlg::Start, {first.label, second.label});
    frame->SetVerticalAttachment(InputColumn, VEKDlg::Start, {first.editor, second.editor});
}
