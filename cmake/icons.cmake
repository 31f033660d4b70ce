# The icons are drawn by the program's own code (drawing/gear_icon.h) into the build tree, at
# every size a desktop asks for and as SVG: build/icons/hicolor/<N>x<N>/apps/ruota.png.
set(RUOTA_ICON_SIZES 16 24 32 48 64 128 192 256 512)
set(RUOTA_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(RUOTA_ICON_FILES ${RUOTA_ICON_DIR}/scalable/apps/ruota.svg)
foreach(size ${RUOTA_ICON_SIZES})
  list(APPEND RUOTA_ICON_FILES ${RUOTA_ICON_DIR}/${size}x${size}/apps/ruota.png)
endforeach()
add_executable(ruota_make_icons packaging/make_icons.cpp)
target_link_libraries(ruota_make_icons PRIVATE ruota_core PNG::PNG)
add_custom_command(OUTPUT ${RUOTA_ICON_FILES}
  COMMAND ruota_make_icons ${RUOTA_ICON_DIR}
  DEPENDS ruota_make_icons
  COMMENT "Drawing the icons")
add_custom_target(ruota_icons ALL DEPENDS ${RUOTA_ICON_FILES})

# The window's own icon, the 64 x 64 one, compiled into the SDL machine.
set(RUOTA_WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/window_icon_pixels.cpp)
add_custom_command(OUTPUT ${RUOTA_WINDOW_ICON_SOURCE}
  COMMAND ruota_make_icons --embed 64 ${RUOTA_WINDOW_ICON_SOURCE}
  DEPENDS ruota_make_icons
  COMMENT "Drawing the window's icon")
