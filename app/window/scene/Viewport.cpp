// Painting, and what each mouse button does in the viewer.
#include "window/scene/Viewport.h"

#include "window/ContextMenu.h"
#include "window/Look.h"
#include "window/scene/Overlay.h"

#include <QMouseEvent>
#include <QOpenGLPaintDevice>

namespace {

/// Pixels that the pointer may move during a click.
constexpr double ClickTolerance = 4.0;
// The factor for one notch of the wheel; wheelEvent raises it to the number of notches.
constexpr double ZoomPerNotch = 1.2;
constexpr QSize SmallestSize{320, 240};
/// Keeps a drag calm where the manipulator's direction points almost at the person.
constexpr double LeastForeshortening = 0.1;

// Null both when there is no hit and when the target is of another type, so callers need only one
// test.
template <class T>
T* TargetAs(const std::optional<Hit>& hit) {
    return hit ? dynamic_cast<T*>(hit->target) : nullptr;
}

VEKPathElement PathTo(const Hit& hit) {
    if (const VEKISpecObject_var feature = hit.target)
        return VEKUser::PathTo(feature, hit.point);
    return VEKPathElement(hit.target, hit.point);
}

// A handle that cannot be picked is refused outright and not offered to the command. Manipulators
// are accepted regardless of the command, and anything else only if the user's current step would
// take it.
bool WouldActOn(const VEKUser& user, const Hit& hit) {
    if (const auto* handle = TargetAs<VEKAuiBasicHandle>(hit))
        return handle->IsPickable();
    return TargetAs<VEKManipulator>(hit) || user.WouldTake(PathTo(hit));
}

// The hits come likeliest first, so a shape that would do nothing does not block a useful one
// behind it.
std::optional<Hit> FirstActedOn(const VEKUser& user, const std::vector<Hit>& hits) {
    for (const Hit& hit : hits)
        if (WouldActOn(user, hit))
            return hit;
    return std::nullopt;
}

} // namespace

Viewport::Viewport(Controller& controller) : _controller(controller) {
    // Without tracking, moves arrive only while a button is down, and nothing would light up under
    // the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Right presses then arrive as ordinary mouse events, so that a release can tell a click,
    // which opens the menu, from a drag, which pans.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumSize(SmallestSize);
}

Viewport::~Viewport() {
    // The renderer frees OpenGL objects, so the context must be current, and it must go before the
    // base class takes the context down.
    makeCurrent();
    _renderer.reset();
}

void Viewport::FitAll() {
    _camera.Fit(MakeScene().GetPoints());
    // While this holds, resizing fits the view again. Orbiting, panning and zooming clear it, so a
    // view chosen by hand survives a resize.
    _fitted = true;
    update();
}

void Viewport::SetHovered(VEKBaseUnknown* target, std::optional<VEKMathPoint> point) {
    // Moving about within one target changes nothing, so the name stays where the pointer entered.
    if (target == _hovered.Get())
        return;
    _hoverPoint = point;
    const VEKWeak<VEKBaseUnknown> left = std::exchange(_hovered, target);
    // The old manipulator hears that it was left before the new one hears that it was entered.
    // Other objects, and null, fail the cast and are skipped.
    for (const auto& [object, over] : {std::pair{left, false}, {_hovered, true}})
        if (auto* manipulator = dynamic_cast<VEKManipulator*>(object.Get()))
            _controller.Do([manipulator, over = over](VEKUser& user) { user.Hover(*manipulator, over); });
    update();
}

void Viewport::initializeGL() {
    _renderer = std::make_unique<Renderer>();
}

void Viewport::resizeGL(int, int) {
    _camera.SetSize(size());
    if (_fitted)
        FitAll();
}

void Viewport::paintGL() {
    Scene scene = MakeScene();
    if (const VEKISpecObject_var feature = _hovered.Get(); feature && _hoverPoint)
        scene.labels.push_back({*_hoverPoint, Look::Text(feature->GetName()), VEKAnchorPoint::BottomCentre, Qt::white});
    // A painter on the widget itself would miss the frame buffer while a screenshot is taken.
    QOpenGLPaintDevice device(size() * devicePixelRatio());
    device.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&device);
    painter.setFont(QFont(font(), this));
    PaintBackground(painter, _camera);
    // The renderer issues its own OpenGL calls between the background and the overlay. These two
    // calls make the painter flush what it has queued and then restore its state, so the three
    // layers keep their order.
    painter.beginNativePainting();
    _renderer->Draw(scene, _camera);
    painter.endNativePainting();
    PaintOverlay(painter, scene, _camera);
}

void Viewport::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a gesture is ignored. If this button is the only one down,
    // the old gesture never saw its release and is replaced.
    if (_gesture && event->buttons() != event->button())
        return;
    const QPointF position = event->position();
    const std::vector<Hit> hits = FindHits(MakeScene(), _camera, position);
    // The pivot is the foremost hit even if a click there would do nothing, so orbiting turns
    // about what is under the pointer.
    _gesture = {event->button(), position, position, hits.empty() ? _camera.GetAxis().origin : hits.front().point};
    auto* manipulator = TargetAs<VEKManipulator>(FirstActedOn(_controller.GetUser(), hits));
    if (manipulator && event->button() == Qt::LeftButton) {
        _gesture->holds = true;
        _gesture->manipulator = manipulator;
        // Keeps the manipulator from jumping to the pointer. If it appears at (100, 100) and is
        // gripped at (104, 98), the grip is (4, -2), and moving to (150, 98) takes it to (146,
        // 100).
        _gesture->grip = position - _camera.Project(manipulator->GetPosition().origin);
    }
}

void Viewport::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    if (!_gesture) {
        HoverAt(position);
        return;
    }
    // Once set, this stays set, so a drag that returns to its start is still no click. Moving 3
    // pixels each way is 4.24 in all and counts as a drag.
    _gesture->moved |= QLineF(_gesture->start, position).length() > ClickTolerance;
    if (!_gesture->moved)
        return;
    const QPointF movement = position - std::exchange(_gesture->last, position);
    // Tested apart from the manipulator, so that if that is null by now the drag does nothing
    // rather than turn the camera.
    if (_gesture->holds) {
        if (VEKManipulator* manipulator = _gesture->manipulator.Get())
            DragManipulator(*manipulator, position - _gesture->grip);
        return;
    }
    if (_gesture->button == Qt::LeftButton && !event->modifiers().testFlag(Qt::ShiftModifier))
        _camera.Orbit(movement, _gesture->pivot);
    else
        _camera.Pan(movement);
    _fitted = false;
    update();
}

void Viewport::mouseReleaseEvent(QMouseEvent* event) {
    if (!_gesture || event->button() != _gesture->button)
        return;
    // The gesture is over before anything acts on it, so a menu or command that runs from here
    // finds none in progress.
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    if (gesture.moved && gesture.manipulator) {
        _controller.Do([&](VEKUser& user) { user.Drop(*gesture.manipulator.Get()); });
    } else if (!gesture.moved && gesture.button == Qt::RightButton) {
        OpenMenu(gesture.start);
    } else if (!gesture.moved && gesture.button == Qt::LeftButton && !gesture.holds) {
        Click(gesture.start);
    }
}

/// The first click has picked already, so the second picks nothing more; but it flips an arrow back.
void Viewport::mouseDoubleClickEvent(QMouseEvent* event) {
    const VEKISpecObject_var feature = TargetAs<VEKISpecObject>(FindTarget(event->position()));
    // Qt sends this event in place of the second press, so in the other cases it has to start a
    // gesture itself. After an edit there is none, and the release that follows is ignored.
    if (!feature || event->button() != Qt::LeftButton)
        mousePressEvent(event);
    else
        _controller.Edit(feature);
}

void Viewport::wheelEvent(QWheelEvent* event) {
    // Parts of a notch count too: two notches zoom by 1.44, half a notch by about 1.095, and
    // turning back undoes the zoom exactly but for rounding.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    _camera.Zoom(std::pow(ZoomPerNotch, notches), event->position());
    _fitted = false;
    update();
}

void Viewport::leaveEvent(QEvent*) {
    // An open menu or a running gesture keeps its highlight when the pointer leaves.
    if (!_gesture && !_controller.GetUser().GetOpenMenu())
        SetHovered(nullptr);
}

std::optional<Hit> Viewport::FindTarget(QPointF position) const {
    return FirstActedOn(_controller.GetUser(), FindHits(MakeScene(), _camera, position));
}

void Viewport::HoverAt(QPointF position) {
    const std::optional<Hit> hit = FindTarget(position);
    setCursor(!hit ? Qt::ArrowCursor : TargetAs<VEKManipulator>(hit) ? Qt::SizeAllCursor : Qt::PointingHandCursor);
    if (hit)
        SetHovered(hit->target, hit->point);
    else
        SetHovered(nullptr);
}

void Viewport::Click(QPointF position) {
    // What was hit shows its new state, not the pointer's highlight.
    SetHovered(nullptr);
    // Searched for only now, since ending the hover may have run a step, and a scene does not
    // outlast one. With no hit, an empty path is picked.
    const std::optional<Hit> hit = FindTarget(position);
    if (auto* handle = TargetAs<VEKAuiBasicHandle>(hit))
        _controller.Take([handle](VEKUser& user) { return user.Flip(*handle); });
    else
        _controller.Pick(hit ? PathTo(*hit) : VEKPathElement());
}

void Viewport::OpenMenu(QPointF position) {
    auto* manipulator = TargetAs<VEKManipulator>(FindTarget(position));
    _controller.Take([manipulator](VEKUser& user) {
        if (manipulator)
            return user.OpenMenu(*manipulator);
        // That the background has no menu now is not worth a remark.
        user.OpenViewerMenu();
        return VEKRefusal();
    });
    ShowOpenMenu(_controller, *this, position.toPoint());
}

/// The manipulator goes to the point under the position that is nearest to the line along which it is meant to move.
void Viewport::DragManipulator(VEKManipulator& manipulator, QPointF position) {
    const VEKMathPoint origin = manipulator.GetPosition().origin;
    const VEKMathDirection direction = manipulator.GetDirection().Normalized();
    const VEKMathLine ray = _camera.GetRay(position);
    const double rise = direction.Dot(ray.direction);
    const VEKMathVector sideways = direction - ray.direction * rise;
    // How far to go along the direction so that it meets the ray as seen on the screen. For
    // direction (0.6, 0, 0.8), a ray along z and a pointer 3 mm to the right, rise is 0.8 and this
    // is 3 * 0.6 / 0.36 = 5; the point then lies 4 mm deeper. If the direction nearly follows the
    // ray, the lower bound on the divisor limits the step.
    const double advance = (ray.origin - origin).Dot(sideways) / std::max(sideways.SquareNorm(), LeastForeshortening);
    const VEKMathPoint point = ray.origin + ray.direction * (_camera.GetDepth(origin) + advance * rise);
    _controller.Take([&](VEKUser& user) { return user.DragTo(manipulator, point); });
}
