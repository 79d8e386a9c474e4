#pragma once
// Which words of a paragraph are a proper name or a title, set as written: a Persian typesetter never
// lengthens a join inside them. The text marks them itself: whatever stands in guillemets («مفاتیح الجنان»,
// «باب الفیل», and the words it cites), words held to a neighbour by a no-break space («ابن ملجم»,
// «صاحب جواهر», «امام صادق (ع)»), a title and the name after it («امام باقر», «شیخ طوسی», «صاحب «مدارک»»),
// the names either side of a name's link («مسلم بن عقیل»), a byname («معروف به مقدس اردبیلی»), and the one
// nisba that follows any of these («محمد بن حسن طوسی», «آخوند خراسانی»).
#include <string_view>
#include <vector>

namespace guide::text {

// One flag per UTF-16 unit of `text`: true inside a word that is a name or a title.
std::vector<bool> namesAndTitles(std::u16string_view text);

}  // namespace guide::text
