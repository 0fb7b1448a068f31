#include "engine/nav/GridAStar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {
constexpr float Diagonal = 1.41421356f;

float Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return static_cast<float>(std::max(dx, dy) - std::min(dx, dy)) + Diagonal * static_cast<float>(std::min(dx, dy));
}

// Smallest F first; among equals the one nearer the goal, which keeps the search narrow. Both are
// never negative, and such floats order as their bit patterns do, so one integer holds the order.
uint64_t KeyOf(float f, float h) {
    return (static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32) | std::bit_cast<uint32_t>(h);
}

// A binary heap of entries with a Key, smallest on top. It moves entries exactly as the standard
// library's push_heap and pop_heap do with a greater-than comparison (so entries of equal keys come
// out in the same order, and with them the same paths), with the child chosen without a branch.
template <class T>
void SiftUp(T* heap, size_t hole, T value) {
    while (hole > 0) {
        size_t parent = (hole - 1) / 2;
        if (!(heap[parent].Key > value.Key)) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = value;
}

template <class T>
void HeapPush(std::vector<T>& heap, T value) {
    heap.push_back(value);
    SiftUp(heap.data(), heap.size() - 1, value);
}

template <class T>
T HeapPop(std::vector<T>& heap) {
    T top = heap.front();
    T value = heap.back();
    heap.pop_back();
    const size_t len = heap.size();
    if (len == 0) return top;
    T* first = heap.data();
    size_t hole = 0, child = 0;
    while (child < (len - 1) / 2) {
        child = 2 * (child + 1);
        child -= first[child].Key > first[child - 1].Key ? 1 : 0;
        first[hole] = first[child];
        hole = child;
    }
    if ((len & 1) == 0 && child == (len - 2) / 2) {
        child = 2 * (child + 1);
        first[hole] = first[child - 1];
        hole = child - 1;
    }
    SiftUp(first, hole, value);
    return top;
}

// The neighbours in the order they are tried (that order settles ties, so it stays).
constexpr int Steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
}  // namespace

void GridAStar::PrepareGrid(const GridGraph& graph) {
    // The cells with a blocked ring around them, so neighbours need no bounds test. Rebuilt only
    // when the graph's cells differ from the last search's.
    const int width = graph.Width(), height = graph.Height();
    if (width == _width && height == _height && graph.Cells() == _source) return;
    _width = width;
    _height = height;
    _source = graph.Cells();
    _stride = width + 2;
    size_t padded = static_cast<size_t>(_stride) * static_cast<size_t>(height + 2);
    _walkable.assign(padded, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) _walkable[Padded(x, y)] = _source[static_cast<size_t>(x + y * width)];
    if (_nodes.size() != padded) {
        _nodes.assign(padded, Node{});
        _stamp = 0;
    }
}

GridPath GridAStar::FindPath(const GridGraph& graph, GridCell start, GridCell goal) {
    GridPath out;
    if (!graph.IsWalkable(start)) return out;
    PrepareGrid(graph);
    if (++_stamp == 0) {  // wrapped: start the stamps afresh
        for (Node& n : _nodes) n.Seen = n.Closed = 0;
        _stamp = 1;
    }
    const int stride = _stride;
    const uint8_t* walkable = _walkable.data();
    Node* nodes = _nodes.data();
    int offsets[8];
    for (int i = 0; i < 8; ++i) offsets[i] = Steps[i][0] + Steps[i][1] * stride;

    int startIndex = Padded(start.X, start.Y);
    nodes[startIndex].G = 0;
    nodes[startIndex].Parent = -1;
    nodes[startIndex].Seen = _stamp;
    _open.clear();
    float h0 = Octile(start.X - goal.X, start.Y - goal.Y);
    _open.push_back({KeyOf(h0, h0), start.X, start.Y});

    int best = startIndex;
    float bestH = h0;
    bool reached = false;
    const int goalIndex = graph.IsWalkable(goal) ? Padded(goal.X, goal.Y) : -1;

    while (!_open.empty()) {
        Open cur = HeapPop(_open);
        const int curIndex = Padded(cur.X, cur.Y);
        Node& node = nodes[curIndex];
        const float curH = std::bit_cast<float>(static_cast<uint32_t>(cur.Key));
        if (node.Closed == _stamp) continue;  // a stale, costlier entry
        node.Closed = _stamp;
        if (curH < bestH || (curH == bestH && node.G < nodes[best].G)) {
            best = curIndex;
            bestH = curH;
        }
        if (curIndex == goalIndex) {
            reached = true;
            best = curIndex;
            break;
        }
        const float g0 = node.G;
        // The straight neighbours first: a diagonal step needs both of the straight ones beside it.
        bool open[4];
        for (int i = 0; i < 4; ++i) open[i] = walkable[curIndex + offsets[i]] != 0;
        const bool diagonalOpen[4] = {open[0] && open[2], open[0] && open[3], open[1] && open[2], open[1] && open[3]};
        for (int i = 0; i < 8; ++i) {
            bool diagonal = i >= 4;
            if (diagonal ? !diagonalOpen[i - 4] || !walkable[curIndex + offsets[i]] : !open[i]) continue;
            int ni = curIndex + offsets[i];
            Node& next = nodes[ni];
            if (next.Closed == _stamp) continue;
            float g = g0 + (diagonal ? Diagonal : 1.0f);
            if (next.Seen == _stamp && g >= next.G) continue;
            next.Seen = _stamp;
            next.G = g;
            next.Parent = curIndex;
            int nx = cur.X + Steps[i][0], ny = cur.Y + Steps[i][1];
            float h = Octile(nx - goal.X, ny - goal.Y);
            HeapPush(_open, Open{KeyOf(g + h, h), nx, ny});
        }
    }

    size_t length = 0;
    for (int i = best; i != -1; i = nodes[i].Parent) ++length;
    out.Cells.resize(length);
    for (int i = best; i != -1; i = nodes[i].Parent) out.Cells[--length] = {i % stride - 1, i / stride - 1};
    out.Complete = reached;
    out.Cost = nodes[best].G;
    return out;
}

}  // namespace eng
