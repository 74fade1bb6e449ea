// Lit faces, and strokes as smooth-edged ribbons that show faintly where a face hides them.
#include "window/scene/Renderer.h"

#include <QMatrix4x4>

namespace {

// W stays 1, so the projection is parallel and a shape keeps its size at every depth. The normal
// goes in with a fourth component of 0, so that the matrix turns it without shifting it.
constexpr const char* FaceVertexShader = R"(
    attribute highp vec3 position;
    attribute highp vec3 normal;
    uniform highp mat4 toView;
    uniform highp vec3 viewScale;
    varying highp vec3 viewNormal;
    void main() {
        viewNormal = (toView * vec4(normal, 0.0)).xyz;
        gl_Position = vec4((toView * vec4(position, 1.0)).xyz * viewScale, 1.0);
    })";

/// Both sides are lit alike, by a key light from the upper left, a fill light from the lower right and a headlight.
constexpr const char* FaceFragmentShader = R"(
    uniform lowp vec4 colour;
    varying highp vec3 viewNormal;
    void main() {
        highp vec3 n = normalize(gl_FrontFacing ? viewNormal : -viewNormal);
        highp vec3 key = normalize(vec3(-0.4, 0.65, 0.65));
        highp vec3 fill = normalize(vec3(0.75, -0.3, 0.4));
        highp float light = 0.34 + 0.5 * max(dot(n, key), 0.0) + 0.16 * max(dot(n, fill), 0.0) + 0.2 * abs(n.z);
        highp float gloss = 0.25 * pow(max(dot(n, normalize(key + vec3(0.0, 0.0, 1.0))), 0.0), 48.0);
        gl_FragColor = vec4(colour.rgb * light + gloss, colour.a);
    })";

constexpr const char* StrokeVertexShader = R"(
    attribute highp vec3 position;
    attribute highp vec3 ribbon;
    attribute lowp vec3 colour;
    varying highp vec3 fragmentRibbon;
    varying lowp vec3 fragmentColour;
    void main() {
        fragmentRibbon = ribbon;
        fragmentColour = colour;
        gl_Position = vec4(position, 1.0);
    })";

constexpr const char* StrokeFragmentShader = R"(
    uniform bool hidden;
    varying highp vec3 fragmentRibbon;
    varying lowp vec3 fragmentColour;
    void main() {
        highp float cover = clamp(fragmentRibbon.y - abs(fragmentRibbon.x), 0.0, 1.0);
        gl_FragColor = vec4(fragmentColour, hidden ? cover * fragmentRibbon.z : cover);
    })";

/// Pixels by which a stroke is brought forward, so that a face on which it lies does not hide it.
constexpr double StrokeLift = 3.0;
/// Pixels over which the edge of a stroke fades out.
constexpr double StrokeFeather = 1.0;
constexpr double DepthMargin = 1.1;

// Fill copies these byte for byte, so the order of the fields must match the names that DrawFaces
// gives to VertexLayout.
struct FaceVertex {
    QVector3D position;
    QVector3D normal;
};

struct StrokeVertex {
    QVector3D position;
    /// The distance from the centre line and the half width, in pixels, and the opacity where hidden.
    QVector3D ribbon;
    QVector3D colour;
};

QVector3D ToSingle(const VEKMathVector& vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

void Link(QOpenGLShaderProgram& program, const char* vertexShader, const char* fragmentShader) {
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader);
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader);
    // A binding takes effect only at the next link, so it has to come before that.
    program.bindAttributeLocation("position", 0);
    program.link();
}

template <class Item>
void Fill(QOpenGLBuffer& buffer, const std::vector<Item>& items) {
    // Creating a buffer that exists already changes nothing, so the stroke buffer is reused from
    // frame to frame while allocate replaces its contents. It stays bound, and DrawStrokes counts
    // on that.
    buffer.create();
    buffer.bind();
    buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(Item)));
}

/// While it lives, the program reads the named vectors, one after the other, from the bound vertex buffer.
class VertexLayout {
public:
    VertexLayout(QOpenGLShaderProgram& program, std::vector<const char*> names)
        : _program(program), _names(std::move(names)) {
        constexpr int Components = 3;
        constexpr int Size = sizeof(QVector3D);
        for (int index = 0; const char* name : _names) {
            program.enableAttributeArray(name);
            // The stride is 24 bytes for the two vectors of a face vertex and 36 for the three of
            // a stroke vertex. The call records the buffer bound at this moment, so the right one
            // must be bound before a layout is made.
            program.setAttributeBuffer(name, GL_FLOAT, Size * index++, Components,
                                       Size * static_cast<int>(_names.size()));
        }
    }
    ~VertexLayout() {
        for (const char* name : _names)
            _program.disableAttributeArray(name);
    }

private:
    QOpenGLShaderProgram& _program;
    std::vector<const char*> _names;
};

/// The triangles, each turning anticlockwise about its normals, so that the shader can tell which side it sees.
std::vector<std::array<std::uint32_t, 3>> OrientTriangles(const VEKMesh& mesh) {
    auto triangles = mesh.triangles;
    for (auto& [a, b, c] : triangles) {
        const VEKMathVector turn = (mesh.points[b] - mesh.points[a]).Cross(mesh.points[c] - mesh.points[a]);
        // The cross product points to the side from which the triangle turns anticlockwise. With a
        // at (0,0,0), b at (0,1,0), c at (1,0,0) and normals (0,0,1) it is (0,0,-1), the product
        // is -3, and b and c change places.
        if (turn.Dot(mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0.0)
            std::swap(b, c);
    }
    return triangles;
}

/// From millimetres along the camera's axes to the cube that OpenGL shows.
VEKMathVector GetViewScale(const Camera& camera, double depthRange) {
    // At 4 pixels per millimetre and a width of 800, x is scaled by 0.01, so a point 100 mm to the
    // right lands on the edge at 1. Depth changes sign because the camera's third axis points at
    // the viewer, while OpenGL's smaller depths are the nearer ones.
    return {2.0 * camera.GetScale() / camera.GetSize().width(), 2.0 * camera.GetScale() / camera.GetSize().height(),
            -1.0 / depthRange};
}

// Takes vertices stored relative to the given origin to the camera's axes. The two origins are
// subtracted before the result is cut to single precision, so a part far from the model's origin
// loses no detail.
QMatrix4x4 GetViewMatrix(const VEKMathAxis& view, const VEKMathPoint& origin) {
    QMatrix4x4 matrix;
    for (int row = 0; const VEKMathDirection& direction : {view.first, view.second, view.third})
        matrix.setRow(row++, {ToSingle(direction), static_cast<float>(direction.Dot(origin - view.origin))});
    return matrix;
}

void AddRibbon(const Scene::Stroke& stroke, const Camera& camera, const VEKMathVector& viewScale,
               std::vector<StrokeVertex>& vertices) {
    const VEKMathAxis& view = camera.GetAxis();
    const double pixel = 1.0 / camera.GetScale();
    const double halfWidth = (stroke.style.width + StrokeFeather) / 2.0;
    const QColor& colour = stroke.style.colour;
    // Each segment gives six vertices, two triangles. Fewer than two points give none.
    for (std::size_t index = 1; index < stroke.points.size(); ++index) {
        const VEKMathPoint from = view.ToLocal(stroke.points[index - 1] - view.origin);
        const VEKMathPoint to = view.ToLocal(stroke.points[index] - view.origin);
        // Perpendicular to both the segment and the line of sight, so the ribbon turns its full
        // width to the viewer.
        const VEKMathVector across = VEKMathK.Cross(to - from).Normalized();
        const auto add = [&](const VEKMathPoint& end, double side) {
            // Side and lift are in pixels, and pixel turns them into millimetres. At 4 pixels per
            // millimetre a half width of 1.5 becomes 0.375 mm, and the lift 0.75 mm towards the
            // viewer.
            const VEKMathPoint corner = end + (across * side + VEKMathK * StrokeLift) * pixel;
            vertices.push_back({ToSingle({corner.x * viewScale.x, corner.y * viewScale.y, corner.z * viewScale.z}),
                                ToSingle({side, halfWidth, stroke.style.hiddenOpacity}),
                                {colour.redF(), colour.greenF(), colour.blueF()}});
        };
        for (const auto& [end, side] : {std::pair{from, -1}, {from, 1}, {to, 1}, {to, 1}, {to, -1}, {from, -1}})
            add(end, side * halfWidth);
    }
}

} // namespace

Renderer::Renderer() {
    initializeOpenGLFunctions();
    Link(_faceProgram, FaceVertexShader, FaceFragmentShader);
    Link(_strokeProgram, StrokeVertexShader, StrokeFragmentShader);
}

void Renderer::Draw(const Scene& scene, const Camera& camera) {
    // MeasureDepth and DrawFaces read the buffers that this call brings up to date, so it comes
    // first.
    KeepMeshesOf(scene);
    const double depthRange = MeasureDepth(scene, camera);
    // Clearing obeys the depth mask, which the previous frame left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    // The second pair leaves the alpha of the frame buffer as it was, so translucent shapes do not
    // make the picture itself translucent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawFaces(scene, camera, depthRange, false);
    // Translucent faces are tested against the opaque ones but leave no depth, so neither strokes
    // nor other translucent faces behind them are hidden.
    glDepthMask(GL_FALSE);
    DrawFaces(scene, camera, depthRange, true);
    DrawStrokes(scene, camera, depthRange);
    glDisable(GL_DEPTH_TEST);
    QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    QOpenGLBuffer::release(QOpenGLBuffer::IndexBuffer);
}

Renderer::MeshBuffers Renderer::Upload(const VEKBody& body) {
    MeshBuffers buffers{.box = body.GetBox()};
    const VEKMesh& mesh = body.GetSurface()->GetMesh();
    std::vector<FaceVertex> vertices;
    for (std::size_t index = 0; index < mesh.points.size(); ++index)
        vertices.push_back({ToSingle(mesh.points[index] - buffers.box.GetCenter()), ToSingle(mesh.normals[index])});
    Fill(buffers.vertices, vertices);
    Fill(buffers.triangles, OrientTriangles(mesh));
    return buffers;
}

void Renderer::KeepMeshesOf(const Scene& scene) {
    // Buffers are kept by body, so moving the camera or changing a colour uploads nothing. This
    // relies on a body's mesh staying the same while the body is in the scene.
    std::erase_if(_meshes, [&](const auto& entry) {
        return std::ranges::find(scene.faces, entry.first, &Scene::Face::body) == scene.faces.end();
    });
    for (const Scene::Face& face : scene.faces)
        if (!_meshes.contains(face.body))
            _meshes.emplace(face.body, Upload(*face.body));
}

/// How far the scene reaches in front of the camera's origin, or behind it.
double Renderer::MeasureDepth(const Scene& scene, const Camera& camera) const {
    double depth = 0.0;
    // Half the diagonal bounds the box from every direction, so the vertices need not be visited
    // in each frame.
    for (const auto& [body, buffers] : _meshes)
        depth = std::max(depth, std::abs(camera.GetDepth(buffers.box.GetCenter())) + buffers.box.GetDiagonal() / 2.0);
    for (const Scene::Stroke& stroke : scene.strokes)
        for (const VEKMathPoint& point : stroke.points)
            depth = std::max(depth, std::abs(camera.GetDepth(point)));
    // The lift is added because strokes are brought forward by it. It also keeps the range above
    // zero for an empty scene, and GetViewScale divides by the range.
    return (depth + StrokeLift / camera.GetScale()) * DepthMargin;
}

void Renderer::DrawFaces(const Scene& scene, const Camera& camera, double depthRange, bool translucent) {
    _faceProgram.bind();
    _faceProgram.setUniformValue("viewScale", ToSingle(GetViewScale(camera, depthRange)));
    // Pushes faces back slightly in depth, in addition to the lift of the strokes, so that lines
    // on a face win the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0F, 1.0F);
    for (const Scene::Face& face : scene.faces) {
        if ((face.style.colour.alphaF() < 1.0F) != translucent)
            continue;
        MeshBuffers& buffers = _meshes.at(face.body);
        buffers.vertices.bind();
        buffers.triangles.bind();
        const VertexLayout layout(_faceProgram, {"position", "normal"});
        _faceProgram.setUniformValue("toView", GetViewMatrix(camera.GetAxis(), buffers.box.GetCenter()));
        _faceProgram.setUniformValue("colour", face.style.colour);
        // The size is in bytes and is asked of the bound buffer: 12 triangles take 144 bytes,
        // which makes 36 indices.
        glDrawElements(GL_TRIANGLES, buffers.triangles.size() / static_cast<int>(sizeof(std::uint32_t)),
                       GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawStrokes(const Scene& scene, const Camera& camera, double depthRange) {
    std::vector<StrokeVertex> vertices;
    for (const Scene::Stroke& stroke : scene.strokes)
        AddRibbon(stroke, camera, GetViewScale(camera, depthRange), vertices);
    _strokeProgram.bind();
    Fill(_strokeVertices, vertices);
    const VertexLayout layout(_strokeProgram, {"position", "ribbon", "colour"});
    // Strokes write no depth, so each fragment passes exactly one of the two tests: behind an
    // opaque face it is drawn with the stroke's hidden opacity, elsewhere in full. Within a pass
    // later strokes cover earlier ones, so the order in the scene counts.
    for (const bool hidden : {true, false}) {
        _strokeProgram.setUniformValue("hidden", hidden);
        glDepthFunc(hidden ? GL_GREATER : GL_LEQUAL);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
}
