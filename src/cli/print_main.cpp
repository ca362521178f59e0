// chartelion-print: the print command as a program of its own, since printing
// to a PDF file needs the windows' drawing. `chartelion-cli print ...` runs it
// with the same arguments.
#include "cli/Commands.h"

int main(int argc, char** argv) { return chartelion::cli::cmdPrint(chartelion::cli::Args(argv + 1, argv + argc)); }
