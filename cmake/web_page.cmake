# Makes the page one file: its HTML template with the style, the page's script, the program's
# JavaScript and WebAssembly (as base64 text) and the icon put in.
# Called with -DWEB_DIR=<web folder> -DICON=<png> -DPROGRAM=<ruota-program, without .js/.wasm>
# -DOUT=<ruota.html> -DSCRIPTS=<the page's other scripts in WEB_DIR, put in after page.js,
# parted by commas>; and -DSITE_HEAD=<html> for the page of the site, whose head links its
# manifest and service worker.
cmake_minimum_required(VERSION 3.22)
function(read_base64 file out)
  execute_process(COMMAND base64 -w 0 ${file} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read ${file}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${WEB_DIR}/shell.html html)
file(READ ${WEB_DIR}/page.css css)
file(READ ${WEB_DIR}/print.css print_css)  # the page on paper
string(APPEND css "\n${print_css}")
file(READ ${WEB_DIR}/page.js page_js)
string(REPLACE "," ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
  file(READ ${WEB_DIR}/${script} script_js)
  string(APPEND page_js "\n${script_js}")
endforeach()
file(READ ${PROGRAM}.js program_js)
read_base64(${PROGRAM}.wasm wasm)
read_base64(${ICON} icon)
if(program_js MATCHES "</script" OR page_js MATCHES "</script")
  message(FATAL_ERROR "a script holds </script: it would end its element early")
endif()
set(site_head "")
if(DEFINED SITE_HEAD)
  file(READ ${SITE_HEAD} site_head)
endif()
# The placeholders are filled in this order, so no text put in is read for a placeholder again.
string(REPLACE "@SITE_HEAD@" "${site_head}" html "${html}")
string(REPLACE "@ICON@" "data:image/png;base64,${icon}" html "${html}")
string(REPLACE "@PAGE_CSS@" "${css}" html "${html}")
string(REPLACE "@PROGRAM_WASM@" "${wasm}" html "${html}")
string(REPLACE "@PAGE_JS@" "${page_js}" html "${html}")
string(REPLACE "@PROGRAM_JS@" "${program_js}" html "${html}")
file(WRITE ${OUT} "${html}")
