// A part with inputs for every kind of sweep, all 100 mm long along X, and the steps that open each kind.
#pragma once

#include "support/ScenarioTest.h"

#include <algorithm>

/// Seen along X, as (y, z): the rails Left (0, 0), Rising (8, 16), Top (20, 20), Falling (32, 16) and Right (40, 0)
/// lie on one half circle, whose centre is Centre (20, 0). The drums have the radius 30, about (50, 0) and (-50, 0).
class RailsTest : public ScenarioTest {
protected:
    void SetUp() override {
        Play(R"(
            line    Left      0 0 0     100 0 0
            line    Rising    0 8 16    100 8 16
            line    Top       0 20 20   100 20 20
            line    Falling   0 32 16   100 32 16
            line    Right     0 40 0    100 40 0
            line    Centre    0 20 0    100 20 0
            line    Above     0 0 10    100 0 10
            line    Post      0 0 0     0 0 20
            plane   Floor     0 0 0     0 0 1
            plane   LeftWall  0 0 0     0 1 0
            plane   RightWall 0 40 0    0 1 0
            arc     Rim       0 50 0    1 0 0   0 80 0    360
            arc     FarRim    0 -50 0   1 0 0   0 -80 0   360
            extrude Drum      Rim       100 0 0
            extrude FarDrum   FarRim    100 0 0
        )");
    }

    /// Plays steps that are parted by semicolons, as the rows of a table hold them.
    void Take(std::string steps, const Place& place = Place::current()) {
        std::ranges::replace(steps, ';', '\n');
        Play(steps, place);
    }

    // A subtype is a line of the kind's combo.
    static std::string Explicit(int subtype) { return Open("MenuBExpl", "ComboExpl", subtype); }
    static std::string Line(int subtype) { return Open("MenuBLine", "ComboLine", subtype); }
    static std::string Circle(int subtype) { return Open("MenuBCirc", "ComboCircle", subtype); }
    static std::string Conic(int subtype) { return Open("MenuBConi", "ComboConic", subtype); }

    VEKMathVector AskVector(std::string_view query) {
        VEKMathVector vector;
        std::istringstream(Ask(query)) >> vector.x >> vector.y >> vector.z;
        return vector;
    }

    double DistanceTo(const VEKMathPoint& point) {
        std::ostringstream query;
        query << "distance Sweep.1 " << point.x << ' ' << point.y << ' ' << point.z;
        return AskNumber(query.str());
    }

    static constexpr double AreaShare = 0.005;
    static constexpr double PointTolerance = 0.03;

private:
    static std::string Open(const std::string& radio, const std::string& combo, int subtype) {
        return "start surface; click " + radio + "; choose " + combo + ' ' + std::to_string(subtype) + ';';
    }
};
