// What the viewer shows at one moment, as a few sorts of shape that can be drawn and picked.
#pragma once

#include "window/Controller.h"
#include "window/scene/Camera.h"

#include <QColor>
#include <QString>

struct Style {
    QColor colour;
    /// Pixels.
    double width = 1.0;
    /// How much of a line shows where a surface hides it, from 0 to 1.
    double hiddenOpacity = 0.0;
    /// What a click reaches: a feature, a handle, a manipulator or a preview solution. Null for nothing.
    VEKBaseUnknown* target = nullptr;
};

/// It points into the application, so it is good only until the next step. Colours may be translucent.
struct Scene {
    struct Face {
        VEKBody_var body;
        Style style;
    };
    struct Stroke {
        std::vector<VEKMathPoint> points;
        Style style;
    };
    /// The piece that stands for a plane.
    struct Square {
        VEKMathPoint centre;
        std::vector<VEKMathPoint> corners;
        Style style;
    };
    struct Marker {
        VEKMathPoint point;
        VEKMarkerSymbol symbol;
        Style style;
    };
    struct Arrow {
        VEKMathPoint origin;
        VEKMathPoint tip;
        /// The head's share of the length.
        double headShare;
        Style style;
    };
    struct Label {
        VEKMathPoint position;
        QString text;
        VEKAnchorPoint anchor;
        QColor colour;
    };

    std::vector<Face> faces;
    std::vector<Stroke> strokes;
    std::vector<Square> squares;
    std::vector<Marker> markers;
    std::vector<Arrow> arrows;
    std::vector<Label> labels;
    /// The running command's result, which labels keep off where they can. Null for none.
    VEKBody_var preview;

    /// The points that the view must hold to show everything.
    std::vector<VEKMathPoint> GetPoints() const;
};

/// The part's shown features and the interactive set. The camera sizes what keeps its size on the screen.
Scene BuildScene(const Controller& controller, const Camera& camera, const VEKBaseUnknown* hovered);
