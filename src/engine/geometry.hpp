#pragma once
#include <algorithm>
#include <cmath>

namespace guide::engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
};

inline Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    double right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// Where a child stands in its parent on one frame: moved, then scaled and turned about its own origin.
struct Pose {
    Point at;
    double scale = 1;
    double rotation = 0;  // radians, clockwise on screen
    double alpha = 1;

    Point toParent(Point local) const {
        double c = std::cos(rotation), s = std::sin(rotation);
        return {at.x + scale * (c * local.x - s * local.y), at.y + scale * (s * local.x + c * local.y)};
    }
    Point toLocal(Point parent) const {
        double dx = (parent.x - at.x) / scale, dy = (parent.y - at.y) / scale;
        double c = std::cos(rotation), s = std::sin(rotation);
        return {c * dx + s * dy, -s * dx + c * dy};
    }
    // The axis-aligned box in the parent around a local rectangle.
    Rect toParent(const Rect& r) const {
        Point corners[] = {toParent(Point{r.x, r.y}), toParent(Point{r.x + r.width, r.y}),
                           toParent(Point{r.x, r.y + r.height}), toParent(Point{r.x + r.width, r.y + r.height})};
        double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
        for (const Point& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }
};

}  // namespace guide::engine
