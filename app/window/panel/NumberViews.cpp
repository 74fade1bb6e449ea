// The views of spinners and sliders.
#include "window/Look.h"
#include "window/panel/WidgetView.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

namespace {

// The spin box rounds what it holds to this many decimals: 0.12345678 becomes 0.123457.
constexpr int Decimals = 6;
constexpr double LargestNumber = 1e9;
constexpr int SpinnerWidth = 110;
constexpr int SliderWidth = 170;

/// It lets any number be typed, so that one out of range is refused with a reason instead of losing digits.
class NumberBox : public QDoubleSpinBox {
public:
    explicit NumberBox(QWidget* parent) : QDoubleSpinBox(parent) {
        // The C locale reads a point as the decimal separator, whatever the system's language.
        setLocale(QLocale::c());
        setDecimals(Decimals);
        // Qt's own range of 0 to 99.99 would clamp larger and negative numbers before the
        // application sees them.
        setRange(-LargestNumber, LargestNumber);
        // Without tracking, typing 125 reports one value when the entry is finished, not 1, 12 and
        // 125.
        setKeyboardTracking(false);
        setFixedWidth(SpinnerWidth);
    }

private:
    QString textFromValue(double number) const override { return Look::Text(VEKFormatNumber(number)); }

    /// Undo and redo are the application's, not the text field's.
    bool event(QEvent* event) override {
        // Left unaccepted, the key goes on to the application's shortcuts; the base class would
        // claim it for its text field.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
                return false;
        }
        return QDoubleSpinBox::event(event);
    }
};

class SpinnerView : public ViewOf<VEKDlgNumber, NumberBox> {
public:
    SpinnerView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        connect(Shown(), &QDoubleSpinBox::valueChanged, this, [this](double value) {
            Act([value](VEKUser& user, VEKDialog& spinner) { return user.Set(spinner, value); });
        });
    }

private:
    /// Each setter rewrites the text, so none is called needlessly: the person may be typing.
    void Show(const VEKDlgNumber& number) override {
        const QString suffix = number.GetUnit().empty() ? "" : " " + Look::Text(std::string(number.GetUnit()));
        if (Shown()->suffix() != suffix)
            Shown()->setSuffix(suffix);
        if (Shown()->singleStep() != number.GetStep())
            Shown()->setSingleStep(number.GetStep());
        // Comparing the formatted texts ignores differences that the person could not see anyway.
        if (VEKFormatNumber(Shown()->value()) != VEKFormatNumber(number.GetValue()))
            Shown()->setValue(number.GetValue());
    }
};

class SliderView : public ViewOf<VEKDlgSlider, QWidget> {
public:
    SliderView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        _slider->setFixedWidth(SliderWidth);
        // A click beside the handle moves one step, not Qt's default of ten.
        _slider->setPageStep(1);
        _value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* row = new QHBoxLayout(Shown());
        row->setContentsMargins({});
        row->addWidget(_slider);
        row->addWidget(_value);
        connect(_slider, &QSlider::valueChanged, this, &SliderView::Report);
        // A release need not change the value, so it reports by itself. The slider no longer
        // counts as down by then, and the drag ends with Set instead of DragSlider.
        connect(_slider, &QSlider::sliderReleased, this, &SliderView::Report);
    }

private:
    void Report() {
        Act([this](VEKUser& user, VEKDialog& model) {
            auto& slider = static_cast<VEKDlgSlider&>(model);
            // The Qt slider counts whole steps from the lower bound: with bound 10 and step 2.5,
            // position 4 means 20.
            const double value = slider.GetRange().lower + _slider->value() * slider.GetStep();
            return _slider->isSliderDown() ? user.DragSlider(slider, value) : user.Set(slider, value);
        });
    }

    void Show(const VEKDlgSlider& slider) override {
        // The inverse of Report. Rounding matters, as 0.3 / 0.1 falls just below 3 in floating
        // point and truncation would give 2.
        const auto stepsTo = [&](double value) { return qRound((value - slider.GetRange().lower) / slider.GetStep()); };
        // The maximum comes first, because setValue clamps to the range in force.
        _slider->setMaximum(stepsTo(slider.GetRange().upper));
        // During a drag the handle stays under the pointer, while the label below still shows the
        // model's value.
        if (!_slider->isSliderDown())
            _slider->setValue(stepsTo(slider.GetValue()));
        // Room for the upper bound's text keeps the layout still as the value goes from 9 to 10.
        const QString widest = Look::Text(VEKFormatNumber(slider.GetRange().upper));
        _value->setMinimumWidth(_value->fontMetrics().horizontalAdvance(widest) + 1);
        _value->setText(Look::Text(VEKFormatNumber(slider.GetValue())));
    }

    // Shown() already works here, since the base class makes the widget before these initialisers
    // run.
    QSlider* _slider = new QSlider(Qt::Horizontal, Shown());
    QLabel* _value = new QLabel(Shown());
};

} // namespace

WidgetView* CreateNumberView(VEKDialog& model, Controller& controller, QWidget* parent) {
    switch (model.GetKind()) {
    case VEKDlgKind::Spinner: return new SpinnerView(model, controller, parent);
    case VEKDlgKind::Slider: return new SliderView(model, controller, parent);
    default: return nullptr;
    }
}
