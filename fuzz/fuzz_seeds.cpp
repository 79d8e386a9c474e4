// Writes the literal of every block the guide registers into a folder, one file each: the seed corpus of
// the markup fuzzer, so that it starts from what the guide itself writes.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/guide_fonts.hpp"
#include "content_tools/content_dump.hpp"
#include "text/markup_options.hpp"
#include "text/text_block_writer.hpp"

namespace {

class SeedWriter final : public guide::text::setup::RegistrationObserver {
public:
    explicit SeedWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void registered(const guide::engine::DisplayObject& owner, const char*, const guide::text::setup::BlockToRegister& block,
                    const guide::text::TextBlockSpec& spec) override {
        std::ofstream file(folder_ / (owner.className() + "." + block.name + ".xml"), std::ios::binary);
        guide::text::ScopedMarkupOptions options(guide::text::keepEveryCharacter);
        file << guide::text::writeTextBlock(spec);
        if (!file.flush()) throw std::runtime_error("cannot write into " + folder_.string());
        ++written;
    }
    int written = 0;

private:
    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: guide_fuzz_seeds DIR\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        guide::content::useGuideFonts();
        SeedWriter writer(argv[1]);
        guide::content_tools::constructEveryTextClass(writer);
        std::cout << writer.written << " seeds in " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "guide_fuzz_seeds: " << e.what() << "\n";
        return 1;
    }
}
