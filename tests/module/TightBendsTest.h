// The fixture for twisted areas: guides with bends of radius 5, and a pipe of radius 10 along one of them.
#pragma once

#include "support/ScenarioTest.h"

/// The first setback, 2 %, is 2.157 mm of Hook and 4.628 mm of the closed guides.
class TightBendsTest : public ScenarioTest {
protected:
    void SetUp() override {
        Play(R"(
            line In 0 0 0  50 0 0
            arc Bend 50 5 0  0 0 1  50 0 0  90
            line Out 55 5 0  55 55 0
            join Hook In Bend Out
            join Tail In Bend                       # ends in its bend
            line Step 55 5 0  55 15 0
            arc Unbend 60 15 0  0 0 -1  55 15 0  90
            line Away 60 20 0  110 20 0
            join Dogleg In Bend Step Unbend Away

            line On 50 0 0  100 0 0
            arc East 100 5 0  0 0 1  100 0 0  180
            line Back 100 10 0  0 10 0
            arc NorthWest 0 5 0  0 0 1  0 10 0  90
            arc SouthWest 0 5 0  0 0 1  -5 5 0  90
            join Track On East Back NorthWest SouthWest In      # closes half way between two bends
            join Loop SouthWest In On East Back NorthWest       # closes in the middle of a bend
        )");
    }

    /// Starts a pipe and previews it after the further steps.
    void Preview(const std::string& guide, const std::string& steps = "") {
        Play("start surface\n click MenuBCirc\n choose ComboCircle 3\n pick " + guide + "\n set FraRadius 10\n" +
             steps + "\n click Preview");
    }

    /// A marker is given by the end of its name.
    static std::string Marker(const std::string& marker) { return "SweepCutLocation" + marker; }
    void Drag(const std::string& marker, const std::string& point) { Play("drag " + Marker(marker) + " " + point); }
    void Menu(const std::string& marker, const std::string& item) { Play("menu " + Marker(marker) + " " + item); }
    double ColourOf(const std::string& marker) { return AskNumber("marker " + Marker(marker) + " colour"); }
    void ExpectAt(const std::string& marker, const std::string& point, const Place& place = Place::current()) {
        Play("expect marker " + Marker(marker) + " position = " + point + " within 0.01", place);
    }

    void ExpectPairs(int cut, int fill, const Place& place = Place::current()) {
        Play("expect sweep Sweep.1 cutpairs = " + std::to_string(cut) +
                 "\n expect sweep Sweep.1 fillpairs = " + std::to_string(fill),
             place);
    }

    VEKIQOMSweep_var Sweep() { return Feature<VEKIQOMSweep>("Sweep.1"); }
};
