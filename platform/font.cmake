# The 8x14 code page 437 glyphs, embedded at build time: no font file is read
# when the programs run.
#
# Sources: Debian's console-data font cp865-8x14.psf.gz (the EGA 8x14 shapes,
# code page 865 order) and console-setup-linux's Lat15-VGA14.psf.gz (the
# glyphs for 155, 157 and 175, where 865 differs from 437). Both fonts are
# licensed GPL-2.0; embedding them makes the binaries GPL-2.0 as well, so the
# project is distributed as GPL-2.0-or-later.
set(VARKON_FONT_BASE /usr/share/consolefonts/cp865-8x14.psf.gz CACHE FILEPATH
    "8x14 PSF1 font in code page 865 order")
set(VARKON_FONT_EXTRA /usr/share/consolefonts/Lat15-VGA14.psf.gz CACHE FILEPATH
    "8x14 PSF font with a Unicode table, for the cent, yen and guillemet glyphs")

add_executable(psf2cpp ${PROJECT_SOURCE_DIR}/tools/psf2cpp.cpp)

set(VARKON_FONT_DIR ${CMAKE_CURRENT_BINARY_DIR}/font)
add_custom_command(
  OUTPUT ${VARKON_FONT_DIR}/base.psf ${VARKON_FONT_DIR}/extra.psf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VARKON_FONT_DIR}
  COMMAND sh -c "gzip -dc '${VARKON_FONT_BASE}' > '${VARKON_FONT_DIR}/base.psf'"
  COMMAND sh -c "gzip -dc '${VARKON_FONT_EXTRA}' > '${VARKON_FONT_DIR}/extra.psf'"
  DEPENDS ${VARKON_FONT_BASE} ${VARKON_FONT_EXTRA}
  COMMENT "Decompressing the console fonts"
  VERBATIM)
add_custom_command(
  OUTPUT ${VARKON_FONT_DIR}/font_glyphs.cpp
  COMMAND psf2cpp ${VARKON_FONT_DIR}/base.psf ${VARKON_FONT_DIR}/extra.psf
          ${VARKON_FONT_DIR}/font_glyphs.cpp
  DEPENDS psf2cpp ${VARKON_FONT_DIR}/base.psf ${VARKON_FONT_DIR}/extra.psf
  COMMENT "Converting the glyphs to C++"
  VERBATIM)
target_sources(platform PRIVATE ${VARKON_FONT_DIR}/font_glyphs.cpp)
