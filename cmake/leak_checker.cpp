// Linked into sanitized programs only, so that the leak checker reports our leaks and not those of the desktop.

#pragma GCC visibility push(default)

// The graphics driver keeps some memory for good; were it unloaded, the checker would no longer see who holds that.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// D-Bus, which SDL asks for the desktop's settings, loses a buffer when there is no bus. The others keep what they
// allocate for good behind thread-local pointers, which the checker does not read (below).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libgomp.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n";
}

// The checker guesses the size of a library's dynamic thread-local block from the bytes before it, and with the
// address sanitizer's allocator those may say anything: it then reads far past the block and crashes. Our own code
// keeps nothing thread-local, so only the libraries' blocks go unread.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}

#pragma GCC visibility pop
