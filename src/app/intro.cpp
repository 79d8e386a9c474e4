#include "intro.hpp"

#include <numbers>

#include "engine/motion.hpp"
#include "content/pictures.hpp"

namespace guide::app {

namespace {
using engine::Placement;
using engine::Pose;
using engine::aboutCentre;
using engine::mix;
using engine::progress;

Placement animated(const char* name, int first, engine::Motion motion) {
    return Placement{"", first, Intro::frameCount, content::pictureMaker(name), std::move(motion)};
}
}  // namespace

const engine::ClipDefinition& Intro::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, frameCount);
        const engine::Size star = content::pictureSize("intro_star");
        // A large star turns slowly behind the dome and brightens as it comes in.
        d.place(animated("intro_star", 1, [star](int f) {
            double t = progress(f, 1, 36);
            return aboutCentre({512, 300}, star, mix(1.2, 2.4, t), f * std::numbers::pi / 240, 0.35 * t);
        }));
        // Small stars twinkle in the sky, each on its own beat.
        const engine::Point sky[] = {{150, 110}, {880, 90}, {240, 300}, {800, 280}, {110, 470}, {930, 430}};
        for (int i = 0; i < 6; ++i) {
            engine::Point at = sky[i];
            d.place(animated("intro_star", 1 + 6 * i, [star, at, i](int f) {
                double beat = 0.6 + 0.4 * std::sin((f + 9 * i) * std::numbers::pi / 18);
                return aboutCentre(at, star, 0.22, -f * std::numbers::pi / 90, beat * progress(f, 6 * i, 6 * i + 20));
            }));
        }
        // The shrine rises into its place and stands.
        d.place(animated("intro_dome", 8, [](int f) {
            double t = progress(f, 8, 52);
            return Pose{{302, mix(190, 110, t)}, 1, 0, t};
        }));
        // The emblem settles in above the dome.
        const engine::Size emblem = content::pictureSize("emblem");
        d.place(animated("emblem", 40, [emblem](int f) {
            double t = progress(f, 40, 80);
            return aboutCentre({512, 62}, emblem, mix(0.4, 0.72, t), mix(-0.6, 0, t), t);
        }));
        d.action(frameCount - 1, [](engine::Clip& c) { c.root().gotoAndPlay(content::label::main); });
        return d;
    }();
    return def;
}

Intro::Intro() : Clip(definition()) {}

}  // namespace guide::app
