// The layout of the host's own small dialogs: one row for each input, with its label on the left.
#pragma once

#include "toolkit/Widgets.h"

class VEKLabelledRows {
public:
    explicit VEKLabelledRows(VEKDlgFrame& frame) : _frame(frame) {}

    /// Gives a new widget of the frame the label "Lab<name>". A null widget is fatal.
    template <class Widget>
    Widget* Add(Widget* input) {
        _inputs.push_back(VEKRequire(input));
        _labels.push_back(VEKRequire(new VEKDlgLabel(&_frame, "Lab" + input->GetName())));
        _frame.SetHorizontalAttachment(static_cast<int>(_inputs.size()), VEKDlg::Centre, {_labels.back(), input});
        return input;
    }

    /// Lines the rows up in two columns.
    void Attach() {
        _frame.SetVerticalAttachment(1, VEKDlg::Start, _labels);
        _frame.SetVerticalAttachment(2, VEKDlg::Start, _inputs);
        _frame.SetVerticalAttachment(3, VEKDlg::End, _inputs);
    }

private:
    VEKDlgFrame& _frame;
    VEKDlgWidgets _labels;
    VEKDlgWidgets _inputs;
};
