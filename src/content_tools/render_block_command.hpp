#pragma once
// `guide render-block FILE --box WxH --out FILE.png [--scale S] [--background #rrggbb] [--lines]`
// Draws one block literal as the app shows it, for people who write content. FILE "-" reads standard input;
// --width W --height H may stand for --box. Answers the process exit code: 0 drawn, 1 content fault, 2 usage.
namespace guide::content_tools {

// argv holds the arguments after the subcommand name.
int runRenderBlockCommand(int argc, char** argv);

}  // namespace guide::content_tools
