#include "bounded_input.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "text/literal_screening.hpp"

namespace guide::hosts {

std::string readBounded(const std::string& source, std::size_t limit, const std::string& what) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (source != "-") {
        std::error_code ignored;
        if (std::filesystem::is_directory(source, ignored)) throw InputError("the " + what + " " + text::excerpt(source, 200) + " is a folder, not a file");
        file.open(source, std::ios::binary);
        if (!file) throw InputError("cannot read the " + what + " " + text::excerpt(source, 200));
        in = &file;
    }
    std::string text;
    char buffer[64 * 1024];
    while (in->read(buffer, sizeof buffer) || in->gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in->gcount()));
        if (text.size() > limit)
            throw InputError("the " + what + " holds more than " + std::to_string(limit) + " bytes, the most it may hold");
    }
    if (in->bad()) throw InputError("cannot read the " + what + " " + text::excerpt(source, 200));
    return text;
}

}  // namespace guide::hosts
