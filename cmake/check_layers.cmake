# Fails the build when a source includes a header of a layer above its own.
# The layers, from the bottom: rules (number rules and pure helpers), drawing
# (SVG drawings at 1:1 scale, pure), numerics (elliptic integrals and
# quadrature, pure), frame (the console and the printer
# channel), command (option values, JSON and CSV output, sweeps, drawing
# files), the sections, and program (main menu, command table, main). A layer may include
# itself and the layers below it; a section may include only its own folder
# among the sections.
# Run with -DSOURCE_DIR=<project root> -DSTAMP=<file to touch when clean>.
cmake_policy(SET CMP0057 NEW)
set(sections secondary field gaps capacitor mmc primary reference)
set(allowed_rules rules)
set(allowed_numerics numerics)
set(allowed_drawing rules drawing)
set(allowed_frame rules frame)
set(allowed_command rules drawing frame command)
set(allowed_program rules drawing numerics frame command ${sections} program)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[a-z_]+" layer "${file}")
  if(layer IN_LIST sections)
    set(allowed rules drawing numerics frame command ${layer})
  elseif(DEFINED allowed_${layer})
    set(allowed ${allowed_${layer}})
  else()
    list(APPEND faults "src/${file}: not in any layer's folder")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^#include \"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX MATCH "\"([a-z_]+)/" _ "${line}")
    if(NOT CMAKE_MATCH_1 IN_LIST allowed)
      list(APPEND faults "src/${file}: ${line} reaches up from ${layer} into ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "korvex: a layer depends on one above it:\n  ${text}")
endif()
file(TOUCH ${STAMP})
