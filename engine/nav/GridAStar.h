#pragma once
#include <vector>

#include "engine/nav/GridGraph.h"

namespace eng {

// A path of cells from a start to a goal, both included.
struct GridPath {
    std::vector<GridCell> Cells;
    // False when the goal could not be reached: the path then ends at the reached cell nearest to it.
    bool Complete = false;
    float Cost = 0;
};

// A* over a grid graph: eight neighbours, straight steps cost 1 and diagonal ones the square root
// of 2; a diagonal step needs both cells beside it open, so paths never cut a wall's corner.
// One search at a time; the buffers are kept between searches.
class GridAStar {
public:
    // Empty when the start is not walkable.
    GridPath FindPath(const GridGraph& graph, GridCell start, GridCell goal);

private:
    struct Open {
        float F, H;
        int Index;
    };
    std::vector<float> _g;
    std::vector<int> _parent;
    std::vector<unsigned> _seen;    // stamp: _g and _parent hold this search's values
    std::vector<unsigned> _closed;  // stamp: expanded in this search
    std::vector<Open> _open;
    unsigned _stamp = 0;
};

}  // namespace eng
