#include "draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace guide::drawing {

namespace {
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// Whole pixels around the area, with one to spare for the filtering at its edges.
SDL_Rect outward(const SDL_FRect& r) {
    int left = int(std::floor(r.x)) - 1, top = int(std::floor(r.y)) - 1;
    int right = int(std::ceil(r.x + r.w)) + 1, bottom = int(std::ceil(r.y + r.h)) + 1;
    return {left, top, right - left, bottom - top};
}

bool touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

bool sameLook(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || a.context != b.context) return false;
    if (a.kind == DrawItem::Kind::endLayer) return a.alpha == b.alpha;
    if (a.kind == DrawItem::Kind::beginLayer) return true;
    if (a.texture != b.texture || a.source != b.source) return false;
    for (int i = 0; i < 4; ++i)
        if (!sameVertex(a.corners[i], b.corners[i])) return false;
    return true;
}

void finishDrawList(std::vector<DrawItem>& items) {
    std::vector<std::size_t> open;
    // The opacities of the open layers are known only at their ends: walk back from each end.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == DrawItem::Kind::beginLayer) open.push_back(i);
        if (items[i].kind != DrawItem::Kind::endLayer || open.empty()) continue;
        std::size_t begin = open.back();
        open.pop_back();
        SDL_FRect covered{};
        for (std::size_t k = begin + 1; k < i; ++k) {
            items[k].context *= items[i].alpha;
            if (items[k].kind == DrawItem::Kind::quad) covered = unite(covered, items[k].bounds);
        }
        items[begin].bounds = items[i].bounds = covered;
    }
}

std::vector<SDL_Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    std::vector<bool> matched(before.size(), false);
    std::vector<SDL_Rect> areas;
    auto add = [&areas](const SDL_FRect& r) {
        if (r.w > 0 && r.h > 0) areas.push_back(outward(r));
    };
    for (const DrawItem& item : after) {
        bool found = false;
        for (std::size_t k = 0; k < before.size() && !found; ++k)
            if (!matched[k] && sameLook(before[k], item)) matched[k] = found = true;
        if (!found) add(item.bounds);
    }
    for (std::size_t k = 0; k < before.size(); ++k)
        if (!matched[k]) add(before[k].bounds);
    // Overlapping areas become one; many scattered areas become their common box.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (touch(areas[i], areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    constexpr std::size_t mostAreas = 8;
    if (areas.size() > mostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& r : areas) SDL_UnionRect(&all, &r, &all);
        areas.assign(1, all);
    }
    return areas;
}

}  // namespace guide::drawing
