#include "tour.hpp"

namespace guide::content_tools {

std::string_view tourScript() {
    return R"(# The intro plays with the maker's name, then hands over to the main page by itself.
tick 12
shot 01-intro-start.png
tick 60
shot 02-intro.png
tick 60
# The contents menu plays in and is live from its frame 15.
tick 20
shot 03-main.png
tap btnexit
shot 04-exit-prompt.png
tap tuv.btn2n
tap mvifeh_14.btnemamderu
tick 24
shot 05-shrine.png
swipe -1
tick 30
shot 06-caption.png
page seta
tick 2
shot 07-map.png
tap mvimoghadasscopy7_287.button_2
shot 08-map-go-button.png
tap mvimoghadasscopy7_287.b2
shot 09-biography.png
page dar
tick 20
shot 10-about.png
tap tuvfgh_347.button_5
shot 11-about-company.png
page 143
shot 12-end-of-run.png
tap button_20
shot 13-route.png
)";
}

}  // namespace guide::content_tools
