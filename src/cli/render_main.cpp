// chartelion-render: the render command as a program of its own, the only
// part of the command-line tool that links the windows. `chartelion-cli
// render ...` runs it with the same arguments.
#include "cli/Commands.h"

int main(int argc, char** argv) { return chartelion::cli::cmdRender(chartelion::cli::Args(argv + 1, argv + argc)); }
