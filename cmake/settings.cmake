# The names and addresses the program and its package show. Set them when configuring, e.g.
#   cmake -S . -B build -DRUOTA_AUTHOR="Mario Rossi" -DRUOTA_AUTHOR_PAGE="https://rossi.it/"
# The defaults are placeholders on example.org.
set(RUOTA_AUTHOR "ruota - calcolo ruote dentate" CACHE STRING
  "Who the exit screen credits, before the date of the version (at most 30 characters)")
set(RUOTA_AUTHOR_PAGE "https://example.org/" CACHE STRING
  "The author's web page on the exit screen (at most 23 characters)")
set(RUOTA_HOMEPAGE "https://example.org/ruota" CACHE STRING
  "The program's web page: the results table's help screen and the package's Homepage (at most 62 characters)")
set(RUOTA_MAINTAINER "ruota maintainers <ruota@example.org>" CACHE STRING
  "Maintainer of the Debian package, as Name <address>")
# The date of this version, on the exit screen next to the author.
set(RUOTA_VERSION_DATE "22/12/2026")

# Each text becomes a C++ string literal.
foreach(setting RUOTA_AUTHOR RUOTA_AUTHOR_PAGE RUOTA_HOMEPAGE RUOTA_VERSION_DATE)
  string(REPLACE "\\" "\\\\" escaped "${${setting}}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  set(${setting}_C "${escaped}")
endforeach()
set(RUOTA_CONFIGURED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/configured_settings.h.in
  ${RUOTA_CONFIGURED_INCLUDE_DIR}/screen_base/configured_settings.h @ONLY)
