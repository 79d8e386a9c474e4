#include "tour.hpp"

namespace guide::platform {

std::string_view tourScript() {
    return R"(# The intro plays, then hands over to the main page by itself.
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
tick 24
shot 06-next-page.png
page dar
tick 24
shot 07-about.png
page 143
shot 08-end-of-run.png
tap button_20
shot 09-route.png
)";
}

}  // namespace guide::platform
