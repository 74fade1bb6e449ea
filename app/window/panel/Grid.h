// Turns a frame's tabulations into the cells of a grid.
#pragma once

#include "toolkit/Dialog.h"

struct GridCell {
    const VEKDialog* widget;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    /// The last widget of a row spans the remaining columns.
    int columnSpan = 1;
    /// It reaches the right edge of its cell, instead of keeping its own width.
    bool stretched = false;
    /// It starts at the top of its row, instead of lying on the row's centre line.
    bool atTop = false;

    bool operator==(const GridCell&) const = default;
};

/// A cell for each of the given children of the frame, in reading order. No two cells overlap.
std::vector<GridCell> DeriveGrid(const VEKDlgFrame& frame, const VEKDlgWidgets& children);
