# The hardening Debian builds its packages with: what `dpkg-buildflags` gives with
# hardening=+all (fortified string and memory functions, the stack protector, read-only
# relocations bound at start), the same fixed flags where it is not installed. Only the flags
# that harden are taken: optimisation, debug information and warnings stay the build type's.
# Not for the browser, a cross build (the host's flags would not fit) or the sanitizers.
option(RUOTA_HARDENING "Build with Debian's hardening flags" ON)
# Whether the binaries have every flag (the package test expects lintian to find them then).
set(RUOTA_HARDENED OFF)
if(NOT RUOTA_HARDENING OR EMSCRIPTEN OR CMAKE_CROSSCOMPILING OR RUOTA_SANITIZE)
  return()
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL Debug)
  set(RUOTA_HARDENED ON)
endif()
find_program(RUOTA_DPKG_BUILDFLAGS dpkg-buildflags)
if(RUOTA_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${RUOTA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
  endforeach()
else()
  set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(hardening_CXXFLAGS -fstack-protector-strong)
  set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
list(FILTER hardening_CPPFLAGS INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
list(FILTER hardening_CXXFLAGS INCLUDE REGEX "^-f(stack-protector|stack-clash-protection|cf-protection)")
list(FILTER hardening_LDFLAGS INCLUDE REGEX "^-Wl,-z,")
# Fortifying needs the optimiser: a Debug build goes without it.
foreach(flag ${hardening_CPPFLAGS})
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
add_compile_options(${hardening_CXXFLAGS})
add_link_options(${hardening_LDFLAGS})
message(STATUS "Hardening: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} ${hardening_LDFLAGS}")
