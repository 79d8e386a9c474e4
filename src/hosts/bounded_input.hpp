#pragma once
// Reads what the program is given to read, a file or standard input ("-"), up to a stated size.
//   std::string script = readBounded(path, maxScriptBytes, "script");  // throws InputError
#include <cstddef>
#include <stdexcept>
#include <string>

namespace guide::hosts {

// An input that cannot be read whole: missing, a folder, unreadable, or past its limit.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of `source` (a path, or "-" for standard input), refused when it holds more than `limit`
// bytes: nothing past the limit is read. `what` names the input in messages.
std::string readBounded(const std::string& source, std::size_t limit, const std::string& what);

}  // namespace guide::hosts
