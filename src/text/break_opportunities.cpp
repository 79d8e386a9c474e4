#include "text/break_opportunities.hpp"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/system_fault.hpp"

namespace guide::text {
namespace {

// Creating an iterator loads rules and dictionaries; one per locale is kept and reused.
icu::BreakIterator& lineIterator(const Locale& locale) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
    const std::string tag = locale.tag();
    auto found = iterators.find(tag);
    if (found != iterators.end()) return *found->second;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> created(
        icu::BreakIterator::createLineInstance(icu::Locale(locale.language.c_str(), locale.region.c_str()), status));
    if (U_FAILURE(status) || !created) throw engine::SystemFault(std::string("line breaking: ") + u_errorName(status));
    return *iterators.emplace(tag, std::move(created)).first->second;
}

bool holdsLineTogether(char16_t c) { return c == u'\u00A0' || c == u'\u200C'; }

}  // namespace

std::vector<bool> breakOpportunities(const std::u16string& text, const Locale& locale) {
    std::vector<bool> result(text.size() + 1, false);
    if (text.empty()) return result;
    icu::BreakIterator& iterator = lineIterator(locale);
    // The iterator reads the caller's characters in place, without copying them.
    UErrorCode status = U_ZERO_ERROR;
    UText characters = UTEXT_INITIALIZER;
    utext_openUChars(&characters, reinterpret_cast<const UChar*>(text.data()), static_cast<int64_t>(text.size()),
                     &status);
    iterator.setText(&characters, status);
    if (U_FAILURE(status)) throw engine::SystemFault(std::string("line breaking: ") + u_errorName(status));
    for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
        const auto i = static_cast<std::size_t>(at);
        if (i >= text.size()) break;
        result[i] = !holdsLineTogether(text[i - 1]) && !holdsLineTogether(text[i]);
    }
    utext_close(&characters);
    return result;
}

}  // namespace guide::text
