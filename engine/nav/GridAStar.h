#pragma once
#include <cstdint>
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
        uint64_t Key;  // F above H, ordered as the pair is
        int X, Y;      // the cell
    };
    // One cell's search state, kept together so an expansion touches one place per neighbour.
    struct Node {
        float G = 0;
        int Parent = -1;
        unsigned Seen = 0;    // stamp: G and Parent hold this search's values
        unsigned Closed = 0;  // stamp: expanded in this search
    };
    void PrepareGrid(const GridGraph& graph);
    int Padded(int x, int y) const { return (x + 1) + (y + 1) * _stride; }

    // The graph's cells as last seen, and the same inside a blocked ring (indexed by Padded).
    std::vector<uint8_t> _source;
    std::vector<uint8_t> _walkable;
    int _width = -1, _height = -1, _stride = 0;
    std::vector<Node> _nodes;
    std::vector<Open> _open;
    unsigned _stamp = 0;
};

}  // namespace eng
