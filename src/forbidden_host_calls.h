#pragma once
// Included before every source of the program's core (the build does it, not the sources): the
// core reaches its host only through Machine, so a call to the environment, the process, the
// standard streams, files, clocks, threads or SDL fails to compile here. The machines, the
// executables and the tests are built without it.
//
// The standard headers that declare these names are read first, so that what they declare
// stays usable from them; every use after this point is an error.
#include <atomic>  // libc++ (the browser build) names clocks and threads in it
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// The environment and the process.
#pragma GCC poison getenv secure_getenv setenv putenv system exit _Exit quick_exit atexit
// The standard streams and files.
#pragma GCC poison printf vprintf puts putchar fprintf fputs fopen freopen fdopen tmpfile
// The clocks: the machine keeps the time.
#pragma GCC poison system_clock steady_clock high_resolution_clock clock_gettime gettimeofday
#pragma GCC poison clock time
// Threads.
#pragma GCC poison thread jthread this_thread
// SDL: only platform/sdl may name it.
#pragma GCC poison SDL_Init SDL_Quit SDL_CreateWindow SDL_PollEvent SDL_WaitEvent SDL_Delay
#pragma GCC poison SDL_GetTicks SDL_GetTicks64 SDL_Event SDL_Window SDL_Renderer
