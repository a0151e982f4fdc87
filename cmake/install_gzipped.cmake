# lexorin_install_gzipped(FILE DESTINATION COMPONENT): installs FILE
# compressed as DESTINATION/<name>.gz in the install COMPONENT, as Debian
# ships man pages and changelogs. gzip -n leaves out the name and time stamp,
# so the same file gives the same bytes. One file may go to several places.
function(lexorin_install_gzipped file destination component)
  get_filename_component(name ${file} NAME)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  if(NOT TARGET gzip_${name})
    add_custom_command(OUTPUT ${out}
                       COMMAND gzip -9nc ${file} > ${out}
                       DEPENDS ${file}
                       COMMENT "Compressing ${name}")
    add_custom_target(gzip_${name} ALL DEPENDS ${out})
  endif()
  install(FILES ${out} DESTINATION ${destination} COMPONENT ${component})
endfunction()
