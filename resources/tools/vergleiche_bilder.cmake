# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the drawing program into a scratch folder and compares its output with the committed files.
file(REMOVE_RECURSE "${ARBEIT}")
file(MAKE_DIRECTORY "${ARBEIT}")
execute_process(COMMAND "${PROGRAMM}" "${ARBEIT}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "zeichne_bilder failed: ${ergebnis}")
endif()
foreach(datei schaltplan_solarzelle.xpm schaltplan_generator.xpm solarzelle.xpm solarzelle.svg)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ARBEIT}/${datei}" "${QUELLE}/${datei}"
    RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "${datei} differs from what zeichne_bilder draws")
  endif()
endforeach()
