#pragma once
#include <functional>
#include <ostream>

namespace guide::program {

// Runs one command of the program and turns whatever it throws into one message on `err` and an exit
// status, so that nothing ends the program in `terminate`: 2 for input the program refuses (the command
// line, a script line) and for a fault of the built-in content, named as such; 1 for what the outside
// refused (a file or folder that cannot be written, memory, an engine::SystemFault) and for anything else.
int runCommand(const std::function<int()>& command, std::ostream& err);

}  // namespace guide::program
