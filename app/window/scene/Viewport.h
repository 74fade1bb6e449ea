// The viewer on the screen: draws the scene, and turns the mouse into picks, drags and moves of the camera.
#pragma once

#include "window/scene/Picking.h"
#include "window/scene/Renderer.h"

#include <QOpenGLWidget>

class Viewport : public QOpenGLWidget {
public:
    explicit Viewport(Controller& controller);
    ~Viewport() override;

    const Camera& GetCamera() const { return _camera; }
    void FitAll();
    /// Highlights what the pointer rests on; null for nothing.
    void SetHovered(VEKBaseUnknown* target, std::optional<VEKMathPoint> point = std::nullopt);

private:
    /// From the press of a button to its release.
    struct Gesture {
        Qt::MouseButton button;
        QPointF start;
        QPointF last;
        VEKMathPoint pivot;
        /// Whether it began on a manipulator, and so leaves the camera alone.
        bool holds = false;
        VEKWeak<VEKManipulator> manipulator;
        /// From the manipulator's origin to the pointer.
        QPointF grip;
        bool moved = false;
    };

    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

    Scene MakeScene() const { return BuildScene(_controller, _camera, _hovered.Get()); }
    /// The first thing under the pointer that a click would act on.
    std::optional<Hit> FindTarget(QPointF position) const;
    void HoverAt(QPointF position);
    void Click(QPointF position);
    void OpenMenu(QPointF position);
    void DragManipulator(VEKManipulator& manipulator, QPointF position);

    Controller& _controller;
    Camera _camera;
    /// Until the person moves the camera, the view is fitted again whenever its size changes.
    bool _fitted = true;
    std::unique_ptr<Renderer> _renderer;
    VEKWeak<VEKBaseUnknown> _hovered;
    /// Where the pointer met the hovered element, when it did so in the viewer. Its name shows there.
    std::optional<VEKMathPoint> _hoverPoint;
    std::optional<Gesture> _gesture;
};
