#pragma once
#include <algorithm>
#include <cmath>

#include "app/start.hpp"

namespace guide::drawing {

// Where the stage stands in a target of the given pixel size: as large as fits, centred, letterboxed in black.
struct StageFit {
    double scale = 1;
    double x = 0;
    double y = 0;

    static StageFit of(int pixelWidth, int pixelHeight) {
        double scale = std::min(pixelWidth / app::stageSize.width, pixelHeight / app::stageSize.height);
        // Whole pixels for the offset keep the letterboxed stage sharp.
        return {scale, std::floor((pixelWidth - app::stageSize.width * scale) / 2),
                std::floor((pixelHeight - app::stageSize.height * scale) / 2)};
    }
};

}  // namespace guide::drawing
