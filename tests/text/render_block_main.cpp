#include "platform/render_block_command.hpp"

int main(int argc, char** argv) { return guide::platform::runRenderBlockCommand(argc - 1, argv + 1); }
