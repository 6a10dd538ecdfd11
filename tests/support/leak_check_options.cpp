// The stand-in's pictures, and the lobby's avatar drawn in a window of its own, load Qt's plugins, which
// are unloaded at exit and leave thread-local storage behind that the leak check's scan of it trips over.
// Only the programs that link this file leave that storage out of the scan; the heap, the stacks and the
// registers are still checked. Without that scan, what the system libraries keep per thread shows as
// lost, so they are let off here as well, with the dynamic loader, which allocates the blocks of the
// libraries' thread-locals, also when the build lists the tests without the project's suppressions. Read
// only by a sanitizer build.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib\nleak:libfontconfig\nleak:libdbus\nleak:ld-linux\n";
}
