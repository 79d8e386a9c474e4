// dump-content writes every registration as the text room made it: its window and both of its flags.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/registrations.hpp"
#include "content_tools/content_dump.hpp"

using guide::testing::allRegistrations;

TEST(ContentDump, EveryLineCarriesItsRegistrationsWindowAndFlags) {
    std::ostringstream out;
    guide::content_tools::dumpContent(out);
    std::istringstream lines(out.str());
    const auto& all = allRegistrations();
    std::size_t i = 0;
    std::string faults;
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    for (std::string line; std::getline(lines, line); ++i) {
        if (i >= all.size()) break;
        const auto& r = all[i];
        for (const std::string& field : {"\"name\": \"" + r.name + "\"", "\"first\": " + std::to_string(r.firstFrameNumber) + ",",
                                         "\"second\": " + std::to_string(r.secondFrameNumber) + ",",
                                         "\"flag1\": " + flag(r.firstFlag) + ",", "\"flag2\": " + flag(r.secondFlag) + ","})
            if (line.find(field) == std::string::npos) faults += "\n  line " + std::to_string(i + 1) + " lacks " + field;
    }
    EXPECT_EQ(i, all.size()) << "one line per registration";
    EXPECT_TRUE(faults.empty()) << faults;
}
