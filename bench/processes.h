#pragma once
// The figures that need a process of their own: the launch, timed from the process's start, and the
// client at rest and with three tables, on a real clock against the stand-in run as its own program, so
// that the CPU time and the memory counted are the client's alone.

#include <QStringList>

#include "options.h"
#include "report.h"

namespace bench {

// The parent's side: starts the stand-in and the children, and adds their figures.
void measureInProcesses(const Options& options, Report& report);

// The child's side, for the arguments after "--child"; returns the process's exit code.
int runChild(const QStringList& args, const Options& options);

}  // namespace bench
