# lexorin_install_gzipped(FILE DESTINATION): installs FILE compressed as
# DESTINATION/<name>.gz, as Debian ships man pages and changelogs. gzip -n
# leaves out the name and time stamp, so the same file gives the same bytes.
function(lexorin_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND gzip -9nc ${file} > ${out}
                     DEPENDS ${file}
                     COMMENT "Compressing ${name}")
  add_custom_target(gzip_${name} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${destination})
endfunction()
