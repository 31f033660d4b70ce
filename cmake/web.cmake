# The browser build (emcmake cmake): the core on the web machine as one self-contained page,
# build-web/ruota.html, and ruota-script for node, build-web/ruota-script.js. No SDL, no
# libpng, no tests, benchmarks or fuzzing: the browser and node stand in for them.
# The program's icon as the page's favicon: the copy kept for builds that cannot draw it.
set(RUOTA_WEB_ICON ${CMAKE_SOURCE_DIR}/packaging/icons/ruota-32.png)

# The program's one unwind (MachineStopped) needs exceptions; they are off by default here.
target_compile_options(ruota_core PUBLIC -fexceptions)
target_link_options(ruota_core PUBLIC -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)

# The page's own core: the same sources, where only the functions named here catch or clean
# up: the stop's catch (Program::run), the link's refusal (link_keys), read_line, whose typed
# line is the one thing on the heap that a stop leaves behind, and the page's door
# (WebDoor::ask), which answers that the heap could not grow. Every other call is then a plain call
# instead of a trip through a JavaScript trampoline, which costs the page most of its time per
# key; the other frames a stop leaves run no destructors (the README's browser section; the
# page's test of many restarts checks that nothing piles up). A new catch in the page's code
# must be named here.
set(RUOTA_PAGE_CATCHING _ZN5ruota7Program3runEv _ZN5ruota9link_keysEv _ZN5ruota7Console9read_lineEv
  _ZN5ruota7WebDoor3askEv)
list(JOIN RUOTA_PAGE_CATCHING "," page_catching)
set(RUOTA_PAGE_EXCEPTIONS -fexceptions "SHELL:-sEXCEPTION_CATCHING_ALLOWED=[${page_catching}]")
add_library(ruota_core_page STATIC ${RUOTA_CORE_SOURCES} $<TARGET_OBJECTS:ruota_fonts>)
target_include_directories(ruota_core_page PUBLIC src ${RUOTA_CONFIGURED_INCLUDE_DIR})
target_compile_options(ruota_core_page PRIVATE ${RUOTA_CORE_GUARD})
target_compile_options(ruota_core_page PUBLIC ${RUOTA_PAGE_EXCEPTIONS})
target_link_options(ruota_core_page PUBLIC ${RUOTA_PAGE_EXCEPTIONS})
# The page copies and clears its pictures with the WebAssembly's own memory.copy and
# memory.fill, not byte loops: a whole picture's buffers cost the first picture milliseconds on a
# slow phone otherwise.
target_compile_options(ruota_core_page PUBLIC -mbulk-memory)
target_link_options(ruota_core_page PUBLIC -mbulk-memory)

# --- The page -------------------------------------------------------------------------------------
# The program is linked to JavaScript and WebAssembly, then both go into the page with its style,
# script and icon: one file that runs from file:// and offline. The WebAssembly is kept as text
# outside any script, so the browser need not parse it as JavaScript, and the page compiles it
# while the rest loads. A key wait sleeps on a promise (Asyncify) instead of spinning.
file(GLOB RUOTA_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
# A link's keys are read by ruota-script's own key syntax; the page copies the running
# program's wheel to the door (web_wheel_shown.h).
add_executable(ruota_web src/app/ruota_web_main.cpp src/app/web_link.cpp src/app/web_heap.cpp
  src/app/web_wheel_shown.cpp src/app/script/key_script.cpp ${RUOTA_WEB_SOURCES})
target_include_directories(ruota_web PRIVATE src/app)
target_link_libraries(ruota_web PRIVATE ruota_core_page)
set_target_properties(ruota_web PROPERTIES OUTPUT_NAME ruota-program SUFFIX .js)
# Asyncify makes every function that may be on the stack when the program sleeps able to unwind
# and rewind it, and by itself counts every function that calls through a pointer: allocation
# (the new-handler), printf and strtod (their callbacks), the C++ runtime and strings (their
# exceptions), none of which ever sleeps. Made able all the same, they were over a quarter of
# the page's WebAssembly, which its first picture waits for. Only these names: none of the
# program's screens nor its machine.
set(RUOTA_PAGE_NEVER_SLEEPS "operator new*" "__cxa_*" "__cxxabiv1::*" __dynamic_cast printf_core
  out pad pop_arg fmt_fp __shgetc scanexp "std::__2::__throw*"
  "std::__2::*error_category*" "std::__2::__do_message*" "std::__2::system_error*"
  "std::__2::__libcpp_refstring*" "std::logic_error*" "std::runtime_error*" "std::terminate*"
  "std::__2::__next_prime*" "std::__2::chrono::*" "std::__2::basic_string*")
list(JOIN RUOTA_PAGE_NEVER_SLEEPS "\n" never_sleeps)
set(page_never_sleeps ${CMAKE_BINARY_DIR}/page_never_sleeps.txt)
file(CONFIGURE OUTPUT ${page_never_sleeps} CONTENT "${never_sleeps}\n" @ONLY)
set_property(TARGET ruota_web APPEND PROPERTY LINK_DEPENDS ${page_never_sleeps})
# The heap grows as the program needs, up to 256 MiB.
target_link_options(ruota_web PRIVATE -sASYNCIFY "-sASYNCIFY_REMOVE=@${page_never_sleeps}"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=256MB
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)

# The page's one door (src/app/web_door.h), which every panel asks: ruota-script's own parser
# and answers, and its sheet. A module of its own, half of the page's WebAssembly, which the page
# makes once the program's first picture is painted; it never sleeps, so it has no Asyncify, and
# its JavaScript makes it by a function of its own name (ruotaDoor), beside the program's Module.
# Its heap grows as a large wheel's outline needs, up to 256 MiB: the largest outline allowed (a
# million points) takes about 100 MiB while its two files are made.
set(RUOTA_WEB_DOOR_SOURCES src/app/web_door.cpp src/app/web_door_answers.cpp
  src/app/web_door_calls.cpp src/app/script/option_rows.cpp src/app/script/sheet_run.cpp
  src/app/script/nearest_name.cpp src/app/script/workshop_report.cpp
  src/app/script/identify_report.cpp src/app/script/check_report.cpp
  src/app/script/mate_report.cpp src/app/script/report_text.cpp src/app/script/warning_labels.cpp
  src/app/script/script_options.cpp src/app/script/json_text.cpp src/app/script/json_object.cpp
  src/app/script/shortest_decimal.cpp src/app/script/typed_number.cpp
  src/app/script/named_wheel.cpp src/app/script/named_outline.cpp src/app/script/tooth_report.cpp
  src/app/script/pair_sheet.cpp)
add_executable(ruota_door_web ${RUOTA_WEB_DOOR_SOURCES})
target_include_directories(ruota_door_web PRIVATE src/app)
target_link_libraries(ruota_door_web PRIVATE ruota_core_page)
set_target_properties(ruota_door_web PROPERTIES OUTPUT_NAME ruota-door SUFFIX .js)
target_link_options(ruota_door_web PRIVATE --no-entry -sMODULARIZE=1 -sEXPORT_NAME=ruotaDoor
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=256MB)

set(web_dir ${CMAKE_SOURCE_DIR}/web)
# The page's words, one table a language (web/words_it.js ...): a new language is a new file.
file(GLOB RUOTA_PAGE_WORDS CONFIGURE_DEPENDS RELATIVE ${web_dir} ${web_dir}/words_*.js)
list(SORT RUOTA_PAGE_WORDS)
set(RUOTA_PAGE_LANGUAGES ${RUOTA_PAGE_WORDS})
list(TRANSFORM RUOTA_PAGE_LANGUAGES REPLACE "^words_(.*)\\.js$" "\\1")
# The page's scripts beside page.js, each one job, put in after it in this order; those the
# first picture needs, then those the page runs once it is painted (kept as text until then).
set(RUOTA_PAGE_SCRIPTS words.js notice.js screen_text_shown.js link.js)
set(RUOTA_PAGE_LATER_SCRIPTS announce.js screen_text_view.js print.js)
# The panels' scripts, run once the door is made after the first picture.
set(RUOTA_PAGE_PANEL_SCRIPTS panel_figures.js tooth_fields.js mate_fields.js link_settings.js
  pair_turn.js profile.js workshop.js)
list(TRANSFORM RUOTA_PAGE_SCRIPTS PREPEND ${web_dir}/ OUTPUT_VARIABLE page_script_files)
list(TRANSFORM RUOTA_PAGE_LATER_SCRIPTS PREPEND ${web_dir}/ OUTPUT_VARIABLE page_later_files)
list(TRANSFORM RUOTA_PAGE_PANEL_SCRIPTS PREPEND ${web_dir}/ OUTPUT_VARIABLE page_panel_files)
list(TRANSFORM RUOTA_PAGE_WORDS PREPEND ${web_dir}/ OUTPUT_VARIABLE page_words_files)
list(APPEND page_script_files ${page_later_files} ${page_panel_files} ${page_words_files})
string(JOIN "," page_scripts ${RUOTA_PAGE_SCRIPTS})
string(JOIN "," page_later_scripts ${RUOTA_PAGE_LATER_SCRIPTS})
string(JOIN "," page_panel_scripts ${RUOTA_PAGE_PANEL_SCRIPTS})
string(JOIN "," page_words_scripts ${RUOTA_PAGE_WORDS})
# The page holds its scripts without their comments (cmake/strip_comments.js, by acorn).
find_program(RUOTA_NODE NAMES node nodejs REQUIRED)
set(page_strip ${CMAKE_SOURCE_DIR}/cmake/strip_comments.js)
# What both the page and the site's page are made of and from.
set(page_arguments -DWEB_DIR=${web_dir} -DICON=${RUOTA_WEB_ICON} -DSCRIPTS=${page_scripts}
  -DLATER_SCRIPTS=${page_later_scripts} -DPANEL_SCRIPTS=${page_panel_scripts}
  -DWORDS_SCRIPTS=${page_words_scripts} -DNODE=${RUOTA_NODE}
  -DSTRIP=${page_strip} -DPROGRAM=${CMAKE_BINARY_DIR}/ruota-program
  -DDOOR=${CMAKE_BINARY_DIR}/ruota-door)
set(page_sources ruota_web ruota_door_web ${web_dir}/shell.html ${web_dir}/page.css
  ${web_dir}/print.css ${web_dir}/page.js ${page_script_files} ${RUOTA_WEB_ICON}
  ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake ${page_strip})
set(page ${CMAKE_BINARY_DIR}/ruota.html)
add_custom_command(OUTPUT ${page}
  COMMAND ${CMAKE_COMMAND} ${page_arguments} -DOUT=${page} -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  DEPENDS ${page_sources}
  COMMENT "Putting the program into its page")
add_custom_target(ruota_page ALL DEPENDS ${page})

# --- The same page as a site that can be installed and opened offline: build-web/site/ -------
set(site ${CMAKE_BINARY_DIR}/site)
# A manifest a language, which the page links in its own (the name from its words' siteName).
set(site_manifests ${RUOTA_PAGE_LANGUAGES})
list(TRANSFORM site_manifests PREPEND ${site}/manifest-)
list(TRANSFORM site_manifests APPEND .webmanifest)
string(JOIN "," site_languages ${RUOTA_PAGE_LANGUAGES})
set(site_files ${site}/index.html ${site_manifests} ${site}/service-worker.js
  ${site}/ruota-192.png ${site}/ruota-512.png ${site}/ruota.svg)
set(site_icons ${CMAKE_SOURCE_DIR}/packaging/icons)
add_custom_command(OUTPUT ${site_files}
  COMMAND ${CMAKE_COMMAND} ${page_arguments} -DOUT=${site}/index.html
    -DSITE_HEAD=${web_dir}/site_head.html -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web_dir} -DICONS=${site_icons} -DSITE=${site}
    -DLANGUAGES=${site_languages} -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  DEPENDS ${page_sources} ${web_dir}/site_head.html ${web_dir}/manifest.webmanifest
    ${web_dir}/service-worker.js ${site_icons}/ruota-192.png ${site_icons}/ruota-512.png
    ${site_icons}/ruota.svg ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  COMMENT "Making the installable site")
add_custom_target(ruota_site ALL DEPENDS ${site_files})

# --- ruota-script for node ----------------------------------------------------------------------
# The file writer's signal events, node's own (src/platform/file/pending_name.h says why).
set(RUOTA_NODE_SIGNALS ${CMAKE_SOURCE_DIR}/src/platform/file/node_signals.js)
target_link_options(ruota_file INTERFACE "SHELL:--pre-js ${RUOTA_NODE_SIGNALS}")
set_property(TARGET ruota_file APPEND PROPERTY INTERFACE_LINK_DEPENDS ${RUOTA_NODE_SIGNALS})
file(GLOB RUOTA_SCRIPT_SOURCES CONFIGURE_DEPENDS src/app/script/*.cpp)
add_executable(ruota-script src/app/ruota_script_main.cpp ${RUOTA_SCRIPT_SOURCES}
  src/app/node/png_writer_unavailable.cpp)
target_include_directories(ruota-script PRIVATE src/app)
target_link_libraries(ruota-script PRIVATE ruota_memory ruota_file)
set_target_properties(ruota-script PROPERTIES SUFFIX .js)
# The real standard streams and exit status, byte for byte; memory grows with a long key line
# (up to the limit of keys a line may hold) as the native build's does.
target_link_options(ruota-script PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
  -sALLOW_MEMORY_GROWTH=1)

# --- The benchmark's floor: one frame painted by a minimal page ---------------------------------
add_executable(ruota_minimal_frame bench/web/minimal_frame.cpp)
set_target_properties(ruota_minimal_frame PROPERTIES OUTPUT_NAME minimal-frame SUFFIX .html
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/bench/web/minimal_shell.html)
target_link_options(ruota_minimal_frame PRIVATE -sSINGLE_FILE=1 -sMINIFY_HTML=0
  -sENVIRONMENT=web --shell-file ${CMAKE_SOURCE_DIR}/bench/web/minimal_shell.html)
