#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content_tools/page_renderer.hpp"

// The listing of the pages kept in the repository is the one the page plan makes today.
TEST(PageListing, MatchesThePagePlan) {
    std::ifstream in(GUIDE_PAGE_LISTING);
    ASSERT_TRUE(in) << GUIDE_PAGE_LISTING;
    std::stringstream kept;
    kept << in.rdbuf();
    std::ostringstream made;
    guide::content_tools::listPages(made);
    EXPECT_EQ(kept.str(), made.str()) << "run: build/src/guide list-pages > docs/page_plan.md";
}
