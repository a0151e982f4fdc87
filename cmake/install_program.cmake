# lexorin_drop_compiler_notes(INSTALLED COMPONENT): when installing stripped
# (as CPack packs), drops the .comment and .note sections that strip keeps
# (the compiler's name and version) from the installed binary INSTALLED, as
# Debian's packaging tools do.
function(lexorin_drop_compiler_notes installed component)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note \"${installed}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()

# lexorin_install_program(TARGET COMPONENT): installs the program TARGET in
# the bin folder of the install COMPONENT, stripped of compiler notes.
function(lexorin_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  lexorin_drop_compiler_notes(
    "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>" ${component})
endfunction()
