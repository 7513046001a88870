// Linked into sanitized programs only, so that the leak checker reports our leaks and not those of the desktop.

#pragma GCC visibility push(default)

// The graphics driver keeps some memory for good; were it unloaded, the checker would no longer see who holds that.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// D-Bus, which SDL asks for the desktop's settings, loses a buffer when there is no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#pragma GCC visibility pop
