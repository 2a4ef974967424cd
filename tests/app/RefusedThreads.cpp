// Preloaded into the program by its test: the system refuses every new thread, as it
// does past a limit on the user's processes, which binds no one who runs as root.

#include <cerrno>

extern "C" int pthread_create(void*, const void*, void* (*)(void*), void*)
{
    return EAGAIN;
}
