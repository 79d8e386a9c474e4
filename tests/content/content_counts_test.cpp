#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/registrations.hpp"

using guide::testing::allRegistrations;
using guide::testing::attribute;
using Counts = std::map<std::string, int>;

namespace {

// Every count of what the guide's data holds, each under a key that says what it counts: registrations,
// classes and blocks, paragraphs and spans, every attribute value, windows, flags and fonts.
Counts countsOfTheContent() {
    Counts n;
    std::set<std::string> classes, blocks;
    std::map<std::string, std::vector<std::string>> fontsOf;
    for (const auto& r : allRegistrations()) {
        ++n["registrations"];
        ++n["registrations through the " + r.service + " service"];
        classes.insert(r.className);
        blocks.insert(r.className + "/" + r.name);
        if (r.service == "named") n["named-block clip " + r.className] = 1;
        ++n["descriptions of " + std::to_string(r.spec.paragraphs.size()) + " paragraphs"];
        ++n["window " + std::to_string(r.firstFrameNumber) + "," + std::to_string(r.secondFrameNumber)];
        ++n[std::string("flags ") + (r.firstFlag ? "true" : "false") + "," + (r.secondFlag ? "true" : "false")];
        fontsOf[r.className] = r.fonts;
        for (const auto& p : r.spec.paragraphs) {
            ++n["paragraphs"];
            ++n[p.spans.size() == 1 ? "paragraphs of one span" : "paragraphs of several spans"];
            for (const auto& a : p.written) ++n["paragraph " + a.name + "=" + a.value];
            ++n["paragraph alignment " + attribute(p.written, "textAlign") + "/" + attribute(p.written, "textAlignLast") + "/" +
                attribute(p.written, "textJustify")];
            n["span boundaries"] += static_cast<int>(p.spans.size()) - 1;
            for (const auto& sp : p.spans) {
                ++n["spans"];
                for (const auto& a : sp.written) ++n["span " + a.name + "=" + a.value];
            }
        }
    }
    n["classes"] = static_cast<int>(classes.size());
    n["blocks"] = static_cast<int>(blocks.size());
    for (const auto& [cls, fonts] : fontsOf)
        if (fonts.size() == 2 && fonts[1] == "Font_4") ++n["classes that register Font_4 too"];
    return n;
}

// The counts, held to the table at once: one fault shows as every count it moves, in one failure.
TEST(ContentCounts, EveryCountAsTabled) {
    const Counts expected = {
        {"registrations", 168}, {"classes", 138}, {"blocks", 148},
        {"registrations through the named service", 3}, {"registrations through the anonymous service", 165},
        {"named-block clip tuvfgh_347", 1}, {"named-block clip mvidar_342", 1},
        {"paragraphs", 206}, {"spans", 276}, {"span boundaries", 70},
        {"descriptions of 1 paragraphs", 141}, {"descriptions of 2 paragraphs", 17}, {"descriptions of 3 paragraphs", 9},
        {"descriptions of 4 paragraphs", 1}, {"paragraphs of one span", 181}, {"paragraphs of several spans", 25},
        {"paragraph direction=ltr", 206}, {"paragraph textAlign=end", 98}, {"paragraph textAlign=justify", 75},
        {"paragraph textAlign=center", 29}, {"paragraph textAlign=start", 4}, {"paragraph textAlignLast=end", 102},
        {"paragraph textAlignLast=start", 100}, {"paragraph textAlignLast=center", 4},
        {"paragraph textJustify=interWord", 201}, {"paragraph textJustify=distribute", 5},
        {"paragraph paragraphStartIndent=0", 206}, {"paragraph paragraphEndIndent=0", 206},
        {"paragraph paragraphSpaceBefore=0", 206}, {"paragraph paragraphSpaceAfter=0", 206}, {"paragraph textIndent=0", 206},
        {"paragraph alignment end/start/interWord", 97}, {"paragraph alignment justify/end/interWord", 73},
        {"paragraph alignment center/end/interWord", 27}, {"paragraph alignment start/center/distribute", 4},
        {"paragraph alignment justify/start/interWord", 2}, {"paragraph alignment end/end/interWord", 1},
        {"paragraph alignment center/end/distribute", 1}, {"paragraph alignment center/start/interWord", 1},
        {"span fontFamily=Adobe Arabic", 252}, {"span fontFamily=B Compset", 24}, {"span fontSize=40", 110},
        {"span fontSize=38", 58}, {"span fontSize=35", 32}, {"span fontSize=36", 15}, {"span fontSize=30", 14},
        {"span fontSize=32", 13}, {"span fontSize=39", 11}, {"span fontSize=37", 8}, {"span fontSize=25", 7},
        {"span fontSize=34", 4}, {"span fontSize=33", 1}, {"span fontSize=31", 1}, {"span fontSize=45", 1},
        {"span fontSize=56", 1}, {"span fontWeight=bold", 276}, {"span fontStyle=normal", 276},
        {"span color=#ffffff", 230}, {"span color=#000000", 37}, {"span color=#ffff33", 7}, {"span color=#666666", 1},
        {"span color=#660000", 1}, {"span textAlpha=1", 276}, {"span lineHeight=115.897436%", 266},
        {"span lineHeight=110.00%", 4}, {"span lineHeight=131.00%", 3}, {"span lineHeight=111.00%", 1},
        {"span lineHeight=100.00%", 1}, {"span lineHeight=0.00%", 1}, {"span trackingRight=-3.00%", 227},
        {"span trackingRight=0.00%", 29}, {"span trackingRight=-3.50%", 13}, {"span trackingRight=0.000000%", 4},
        {"span trackingRight=-4.00%", 3}, {"span kerning=auto", 276}, {"span textRotation=auto", 276},
        {"span fontStyleWeight=Adobe Arabic|normal|bold", 198}, {"span backgroundColor=#ffffff", 21},
        {"span backgroundColor=transparent", 9}, {"span backgroundColor=#00ffff", 2}, {"span backgroundAlpha=0.7", 13},
        {"span backgroundAlpha=1", 11}, {"span backgroundAlpha=0.6", 8}, {"span textDecoration=none", 27},
        {"span textDecoration=underline", 2}, {"span lineThrough=false", 27}, {"span locale=en_AE", 27},
        {"window 11,19", 54}, {"window 10,19", 32}, {"window 9,19", 3}, {"window 12,19", 2}, {"window 19,29", 4},
        {"window 18,29", 1}, {"window 21,29", 1}, {"window 9,20", 1}, {"window 18,24", 1}, {"window 9,24", 1},
        {"window 15,24", 1}, {"window 23,30", 1}, {"window 28,34", 1}, {"window 23,35", 1}, {"window 7,42", 1},
        {"window 8,48", 1}, {"window 7,57", 1}, {"window 109,119", 1}, {"window 7,14", 1}, {"window 7,13", 1},
        {"window 14,14", 1}, {"window 0,0", 27}, {"window 0,1", 9}, {"window 1,1", 9}, {"window 2,1", 9},
        {"window 0,-1", 1}, {"window 1,-1", 1}, {"window 2,-1", 1},
        {"flags true,false", 111}, {"flags false,true", 57}, {"classes that register Font_4 too", 14},
    };
    const Counts found = countsOfTheContent();
    std::string differences;
    for (const auto& [what, count] : expected) {
        auto it = found.find(what);
        const int got = it == found.end() ? 0 : it->second;
        if (got != count) differences += "\n  " + what + ": " + std::to_string(got) + " instead of " + std::to_string(count);
    }
    for (const auto& [what, count] : found)
        if (!expected.contains(what)) differences += "\n  " + what + ": " + std::to_string(count) + ", not in the table";
    EXPECT_TRUE(differences.empty()) << "the content's counts differ from the table:" << differences;
}

TEST(ContentCounts, EveryBoxStandsAtItsOwnCorner) {
    for (const auto& r : allRegistrations()) {
        EXPECT_EQ(r.bounds.x, 0) << r.name;
        EXPECT_EQ(r.bounds.y, 0) << r.name;
    }
}

TEST(ContentCounts, NeighbouringSpansAlwaysDiffer) {
    for (const auto& r : allRegistrations())
        for (const auto& p : r.spec.paragraphs)
            for (std::size_t i = 1; i < p.spans.size(); ++i) {
                auto sorted = [](guide::text::WrittenAttributes a) {
                    std::sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
                    return a;
                };
                EXPECT_NE(sorted(p.spans[i - 1].written), sorted(p.spans[i].written)) << r.name << " span " << i;
            }
}

TEST(ContentCounts, EveryClassRegistersFont3First) {
    std::map<std::string, std::vector<std::string>> fontsOf;
    for (const auto& r : allRegistrations()) fontsOf[r.className] = r.fonts;
    for (const auto& [cls, fonts] : fontsOf) {
        ASSERT_FALSE(fonts.empty()) << cls;
        EXPECT_EQ(fonts.front(), "Font_3") << cls;
    }
}

TEST(ContentCounts, GeneratedNamesBelongToOneClipEachInAscendingOrder) {
    std::map<int, std::string> owner;
    std::map<std::string, int> lastNumber;
    for (const auto& r : allRegistrations()) {
        if (!r.name.starts_with("__id")) {
            EXPECT_EQ(lastNumber.count(r.className), 0u) << r.className << ": named blocks come first";
            continue;
        }
        int n = std::stoi(r.name.substr(4));
        auto [it, fresh] = owner.emplace(n, r.className);
        EXPECT_EQ(it->second, r.className) << r.name << " belongs to one clip";
        auto last = lastNumber.find(r.className);
        if (last != lastNumber.end()) {
            EXPECT_LE(last->second, n) << r.className;
        }
        lastNumber[r.className] = n;
        (void)fresh;
    }
    EXPECT_EQ(owner.size(), 145u);
    for (int unused : {23, 79, 145}) EXPECT_EQ(owner.count(unused), 0u) << unused;
    EXPECT_EQ(owner.begin()->first, 0);
    EXPECT_EQ(owner.rbegin()->first, 147);
}

}  // namespace
