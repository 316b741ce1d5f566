# The window's pictures, drawn once at build time rather than at every
# start: the banner (the product's name in bold dark-blue letters on white,
# 368 x 67, as a 24-bit bitmap) and the program's icon at the sizes a
# window and a desktop show, from packaging/dayloom.svg. ImageMagick draws
# them on the build machine, so the Linux and the Windows windows show the
# same pictures.
#
# dayloom_render_pictures(<target> <folder>) adds the custom target <target>
# that makes, in <folder>: banner.bmp, dayloom-<size>.png for the sizes in
# DAYLOOM_ICON_SIZES, and dayloom.ico holding all of them (for Windows'
# resources).
#
# dayloom_embed_pictures(<folder> <source>) adds the rule that makes
# <source>, a C++ source with the pictures' raw pixels (calendar/ui/
# picture_data.h), for the Qt window.

set(DAYLOOM_ICON_SIZES 16 24 32 48 64 128)
find_program(DAYLOOM_CONVERT convert REQUIRED)

function(dayloom_render_pictures target folder)
  find_program(DAYLOOM_FC_MATCH fc-match REQUIRED)
  execute_process(COMMAND ${DAYLOOM_FC_MATCH} -f "%{file}" "Liberation Sans:bold"
    OUTPUT_VARIABLE banner_font OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/dayloom.svg)

  add_custom_command(OUTPUT ${folder}/banner.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${DAYLOOM_CONVERT} -size 368x67 xc:white -font ${banner_font} -pointsize 40 -fill "#000080"
      -gravity west -annotate +16+0 Dayloom -type TrueColor BMP3:${folder}/banner.bmp
    COMMENT "Drawing the window's banner"
    VERBATIM)

  set(icons)
  foreach(size ${DAYLOOM_ICON_SIZES})
    list(APPEND icons ${folder}/dayloom-${size}.png)
    add_custom_command(OUTPUT ${folder}/dayloom-${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${DAYLOOM_CONVERT} -background none -density 384 ${svg} -resize ${size}x${size}
        PNG32:${folder}/dayloom-${size}.png
      DEPENDS ${svg}
      VERBATIM)
  endforeach()
  add_custom_command(OUTPUT ${folder}/dayloom.ico
    COMMAND ${DAYLOOM_CONVERT} ${icons} ${folder}/dayloom.ico
    DEPENDS ${icons}
    COMMENT "Drawing the program's icon"
    VERBATIM)

  add_custom_target(${target} DEPENDS ${folder}/banner.bmp ${folder}/dayloom.ico ${icons})
endfunction()

function(dayloom_embed_pictures folder source)
  set(raw ${folder}/banner.rgb)
  add_custom_command(OUTPUT ${folder}/banner.rgb
    COMMAND ${DAYLOOM_CONVERT} ${folder}/banner.bmp -depth 8 RGB:${folder}/banner.rgb
    DEPENDS ${folder}/banner.bmp
    VERBATIM)
  foreach(size ${DAYLOOM_ICON_SIZES})
    list(APPEND raw ${folder}/dayloom-${size}.rgba)
    add_custom_command(OUTPUT ${folder}/dayloom-${size}.rgba
      COMMAND ${DAYLOOM_CONVERT} ${folder}/dayloom-${size}.png -depth 8 RGBA:${folder}/dayloom-${size}.rgba
      DEPENDS ${folder}/dayloom-${size}.png
      VERBATIM)
  endforeach()
  list(JOIN DAYLOOM_ICON_SIZES "," sizes)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${source} -DSIZES=${sizes}
      -P ${PROJECT_SOURCE_DIR}/packaging/embed_pictures.cmake
    DEPENDS ${raw} ${PROJECT_SOURCE_DIR}/packaging/embed_pictures.cmake
    COMMENT "Compiling the window's pictures into the program"
    VERBATIM)
endfunction()
