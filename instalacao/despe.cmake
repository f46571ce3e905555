# CPack's step before packaging: strips the programs and the drawing module
# in the staging tree as Debian's dh_strip does (no symbols, no .comment nor
# .note sections).
file(GLOB_RECURSE programas "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
file(GLOB_RECURSE modulos "${CPACK_TEMPORARY_DIRECTORY}/*.so")
list(APPEND programas ${modulos})
foreach(programa ${programas})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                          --strip-unneeded ${programa}
                  RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "strip ${programa} failed")
  endif()
endforeach()
