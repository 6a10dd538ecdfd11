#pragma once
// The figures measured against the stand-in in this process, on one manual clock: the bench turns time
// frame by frame, so a thousand hands take minutes, and draws the frames it measures itself.

#include "options.h"
#include "report.h"

namespace bench {

// A step that stops the run before its figures is a failure in the report.
void measureInProcess(const Options& options, Report& report);

}  // namespace bench
