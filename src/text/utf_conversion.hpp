#pragma once
// Literals come as UTF-8; layout works on UTF-16, the unit ICU and HarfBuzz share.
#include <optional>
#include <string>
#include <string_view>

namespace guide::text {

std::optional<std::u16string> toUtf16(std::string_view utf8);  // nothing for ill-formed UTF-8
std::string toUtf8(std::u16string_view utf16);

}  // namespace guide::text
