# Makes the page one file: its HTML template with the style, the page's scripts, the program's
# and the door's JavaScript and WebAssembly (gzipped, as base64 text) and the icon put in.
# Called with -DWEB_DIR=<web folder> -DICON=<png> -DPROGRAM=<ruota-program, without .js/.wasm>
# -DDOOR=<ruota-door, the same> -DOUT=<ruota.html> -DSCRIPTS=<the page's other scripts in
# WEB_DIR, put in after page.js, parted by commas> -DLATER_SCRIPTS=<those it runs once the first
# picture is painted> -DPANEL_SCRIPTS=<those it runs once the door is made>
# -DWORDS_SCRIPTS=<the tables of the page's words, run when first asked for>
# -DNODE=<node> -DSTRIP=<strip_comments.js, which puts them in without their comments>; and
# -DSITE_HEAD=<html> for the page of the site, whose head links its manifest and service worker.
cmake_minimum_required(VERSION 3.22)
# The file as base64 text, gzipped first if `gzip` is given (with no name or time in it, so the
# page is the same bytes at every build).
function(read_base64 file out)
  if(ARGV2 STREQUAL "gzip")
    execute_process(COMMAND gzip -9 -n -c ${file} COMMAND base64 -w 0 OUTPUT_VARIABLE text
      RESULTS_VARIABLE rcs)
  else()
    execute_process(COMMAND base64 -w 0 ${file} OUTPUT_VARIABLE text RESULTS_VARIABLE rcs)
  endif()
  foreach(rc IN LISTS rcs)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot read ${file}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The scripts named in `list` (parted by commas), one after another, without their comments.
function(read_scripts list out)
  string(REPLACE "," ";" scripts "${list}")
  list(TRANSFORM scripts PREPEND ${WEB_DIR}/)
  execute_process(COMMAND ${NODE} ${STRIP} ${scripts} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read the page's scripts")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${WEB_DIR}/shell.html html)
file(READ ${WEB_DIR}/page.css css)
file(READ ${WEB_DIR}/print.css print_css)  # the page on paper
string(APPEND css "\n${print_css}")
read_scripts("page.js,${SCRIPTS}" page_js)
read_scripts("${LATER_SCRIPTS}" page_later_js)
read_scripts("${PANEL_SCRIPTS}" page_panel_js)
read_scripts("${WORDS_SCRIPTS}" page_words_js)
file(READ ${PROGRAM}.js program_js)
read_base64(${PROGRAM}.wasm wasm gzip)
file(READ ${DOOR}.js door_js)
read_base64(${DOOR}.wasm door_wasm gzip)
read_base64(${ICON} icon)
foreach(js IN ITEMS program_js page_js page_later_js page_panel_js page_words_js door_js)
  if(${js} MATCHES "</script")
    message(FATAL_ERROR "a script holds </script: it would end its element early")
  endif()
endforeach()
set(site_head "")
if(DEFINED SITE_HEAD)
  file(READ ${SITE_HEAD} site_head)
endif()
# The placeholders are filled in this order, so no text put in is read for a placeholder again.
string(REPLACE "@SITE_HEAD@" "${site_head}" html "${html}")
string(REPLACE "@ICON@" "data:image/png;base64,${icon}" html "${html}")
string(REPLACE "@PAGE_CSS@" "${css}" html "${html}")
string(REPLACE "@PROGRAM_WASM@" "${wasm}" html "${html}")
string(REPLACE "@DOOR_WASM@" "${door_wasm}" html "${html}")
string(REPLACE "@PAGE_JS@" "${page_js}" html "${html}")
string(REPLACE "@PAGE_LATER_JS@" "${page_later_js}" html "${html}")
string(REPLACE "@PAGE_PANEL_JS@" "${page_panel_js}" html "${html}")
string(REPLACE "@PAGE_WORDS_JS@" "${page_words_js}" html "${html}")
string(REPLACE "@DOOR_JS@" "${door_js}" html "${html}")
string(REPLACE "@PROGRAM_JS@" "${program_js}" html "${html}")
file(WRITE ${OUT} "${html}")
