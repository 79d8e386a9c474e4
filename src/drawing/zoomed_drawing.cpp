#include "zoomed_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "app/start.hpp"

namespace guide::drawing {

StageFit zoomedFit(const StageFit& fit, const ViewTransform& view) {
    double scale = fit.scale * view.scale();
    return {scale, fit.x - std::round(view.offset().x * scale), fit.y - std::round(view.offset().y * scale)};
}

void showView(cairo_t* cr, int pixelWidth, int pixelHeight, const ViewTransform& view) {
    if (!view.zoomed()) return;
    StageFit zoomed = zoomedFit(StageFit::of(pixelWidth, pixelHeight), view);
    cairo_identity_matrix(cr);
    cairo_translate(cr, zoomed.x, zoomed.y);
    cairo_scale(cr, zoomed.scale, zoomed.scale);
}

double zoomedRasterScale(engine::Size size, double wanted, double stageScale, double zoom) {
    if (zoom <= 1 || wanted <= stageScale) return wanted;
    double area = std::max(1.0, size.width * size.height);
    double limit = std::sqrt(2 * app::stageSize.width * app::stageSize.height / area) * stageScale;
    return std::max(std::min(wanted, limit), std::min(wanted, stageScale));
}

}  // namespace guide::drawing
