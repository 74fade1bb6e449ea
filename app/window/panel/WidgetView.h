// A view keeps one Qt widget in step with one widget of the toolkit, and passes on what the person does with it.
#pragma once

#include "window/Controller.h"

#include <QWidget>

/// It belongs to its Qt widget, which has the toolkit widget's name, and may outlive the toolkit widget.
class WidgetView : public QObject {
public:
    WidgetView(VEKDialog& model, Controller& controller, QWidget* widget);

    /// Null once the toolkit widget is gone.
    VEKDialog* GetModel() const { return _model.Get(); }
    QWidget* GetWidget() const { return _widget; }
    /// The toolkit widget must exist. Whether the Qt widget shows is left to whoever holds it.
    void Synchronise();

protected:
    Controller& GetController() const { return _controller; }
    /// Takes a step on the toolkit widget, unless that is gone.
    void Act(const std::function<VEKRefusal(VEKUser&, VEKDialog&)>& step);
    void Click();
    void Choose(int number);

private:
    virtual void ShowModel() = 0;

    VEKWeak<VEKDialog> _model;
    Controller& _controller;
    QWidget* _widget;
    bool _dimmed = false;
};

template <class Model, class Widget>
class ViewOf : public WidgetView {
public:
    ViewOf(VEKDialog& model, Controller& controller, QWidget* parent)
        : WidgetView(model, controller, new Widget(parent)) {}

protected:
    Widget* Shown() const { return static_cast<Widget*>(GetWidget()); }

private:
    virtual void Show(const Model& model) = 0;
    void ShowModel() final { Show(static_cast<const Model&>(*GetModel())); }
};

/// The views of a changing list of toolkit widgets. A widget that stays keeps its view, and so its focus.
class ViewSet {
public:
    /// Makes, discards and synchronises views, and answers whether any came or went.
    bool Follow(const VEKDlgWidgets& models, Controller& controller, QWidget* parent);
    /// In the order of the models.
    const std::vector<WidgetView*>& GetViews() const { return _views; }
    /// Null when it has no view of that toolkit widget.
    WidgetView* Find(const VEKDialog* model) const;

private:
    std::vector<WidgetView*> _views;
};

// Each creator answers null for a widget of another sort.

/// A label, separator, button, radio, check, combo, list, selector or solution selector.
WidgetView* CreateControlView(VEKDialog& model, Controller& controller, QWidget* parent);
/// A spinner or a slider.
WidgetView* CreateNumberView(VEKDialog& model, Controller& controller, QWidget* parent);
/// A window, frame, tab container or page.
WidgetView* CreateContainerView(VEKDialog& model, Controller& controller, QWidget* parent);
