// Draws the shapes that have depth, faces and strokes, with OpenGL.
#pragma once

#include "window/scene/Scene.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <map>

/// Its OpenGL context must be current whenever it is made, used or destroyed.
class Renderer : private QOpenGLFunctions {
public:
    Renderer();

    /// Over what is there already.
    void Draw(const Scene& scene, const Camera& camera);

private:
    struct MeshBuffers {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer triangles{QOpenGLBuffer::IndexBuffer};
        /// Vertices are stored relative to its centre, since they have single precision only.
        VEKMathBox box;
    };

    static MeshBuffers Upload(const VEKBody& body);
    void KeepMeshesOf(const Scene& scene);
    double MeasureDepth(const Scene& scene, const Camera& camera) const;
    void DrawFaces(const Scene& scene, const Camera& camera, double depthRange, bool translucent);
    void DrawStrokes(const Scene& scene, const Camera& camera, double depthRange);

    QOpenGLShaderProgram _faceProgram;
    QOpenGLShaderProgram _strokeProgram;
    QOpenGLBuffer _strokeVertices;
    std::map<VEKBody_var, MeshBuffers> _meshes;
};
