# Installation and the Debian package: the two programs, their manual pages, the desktop entry
# and its icons. `make install` (PREFIX, default /usr/local) and `make package` use these rules.
include(GNUInstallDirs)
find_program(RUOTA_GZIP gzip REQUIRED)

install(TARGETS ruota ruota-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package) also drops the compilers' notes in .comment, which nothing
# reads, as Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ruota ruota-script)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
    endforeach()
  endif()")
install(FILES packaging/ruota.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icons, drawn into the build tree by cmake/icons.cmake.
install(DIRECTORY ${RUOTA_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The licence: MIT, in Debian's machine-readable form, where Debian keeps it.
configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changes of each version, in Debian's changelog form, gzipped as Debian keeps it.
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${RUOTA_GZIP} -9nkf ${CMAKE_BINARY_DIR}/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(ruota_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages go in gzipped, as Debian keeps them; -n leaves the time out, so the same page
# always packs the same.
set(RUOTA_MAN_DIR ${CMAKE_BINARY_DIR}/man)
foreach(page ruota.1 ruota-script.1)
  add_custom_command(OUTPUT ${RUOTA_MAN_DIR}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUOTA_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/${page} ${RUOTA_MAN_DIR}/${page}
    COMMAND ${RUOTA_GZIP} -9nf ${RUOTA_MAN_DIR}/${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND RUOTA_MAN_PAGES ${RUOTA_MAN_DIR}/${page}.gz)
endforeach()
add_custom_target(ruota_man_pages ALL DEPENDS ${RUOTA_MAN_PAGES})
install(FILES ${RUOTA_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- Debian package (cpack -G DEB) ----------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruota)
set(CPACK_PACKAGE_CONTACT ${RUOTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact, interactive calculator for spur gears (in Italian)")
set(CPACK_PACKAGE_DESCRIPTION [[
ruota computes a spur gear (straight teeth, 20 degree pressure angle) from two
known quantities: number of teeth, module, circular pitch, outside or pitch
diameter. It shows the whole wheel in a results table (tooth height, root
diameter, face widths, tooth thickness, peripheral speeds and revolutions per
minute) and in a drawing of the tooth, with a help screen for every screen.
The texts are in Italian.

ruota-script runs the same program from a string of keys and prints its
screen as text or PNG, for tests and screenshots.]])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RUOTA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RUOTA_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps (package dpkg-dev) reads the libraries the binaries really link, with their
# versions; without it (or with -DRUOTA_DPKG_SHLIBDEPS=OFF), the same libraries by their
# Debian names. tests/package checks either way that every library loaded is declared.
find_program(RUOTA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RUOTA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libpng16-16")
endif()
include(CPack)

# `make uninstall`: removes every file the last `make install` from this build put in place.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what make install put in place")

# --- Tests of what gets installed ---------------------------------------------------------------
if(BUILD_TESTING)
  add_test(NAME package_deb
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/package.test.sh
      ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND} $<TARGET_FILE:ruota-script>
      ${CMAKE_SOURCE_DIR} ${RUOTA_HOMEPAGE} ${RUOTA_MAINTAINER} ${RUOTA_HARDENED})
  add_test(NAME package_icons
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/icons.test.sh ${RUOTA_ICON_DIR}
      ${CMAKE_SOURCE_DIR}/packaging)
  add_test(NAME package_install
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/install.test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  add_test(NAME package_documents
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/documents.test.sh
      ${CMAKE_SOURCE_DIR}/packaging $<TARGET_FILE:ruota-script> ${PROJECT_VERSION}
      $<TARGET_FILE:ruota>)
  add_test(NAME package_screenshots
    COMMAND ${CMAKE_SOURCE_DIR}/tests/package/screenshots.test.sh
      ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(package_deb package_documents PROPERTIES SKIP_RETURN_CODE 77)
endif()
