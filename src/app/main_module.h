#pragma once

namespace zv {

// Starts the program: global tables, defaults, program folder, main window; runs the event loop.
int Main(int argc, char** argv);

} // namespace zv
