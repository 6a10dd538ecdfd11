// Every fuzz target runs in the same Qt application, made once before its first input.
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::startQt(argc, argv);
    return 0;
}
