# LEXORIN_DEBIAN_FLAGS: every target built with Debian's build flags, as
# dpkg-buildflags gives them with all hardening on (fortified C library
# calls, stack protector, relocations read-only and bound at start-up), the
# flags Debian's own packages are built with. The build type still decides
# optimisation and debug information (-O and -g are left out): the package
# is stripped anyway. Not for the sanitizer build, where AddressSanitizer
# does the fortified calls' checking itself.
option(LEXORIN_DEBIAN_FLAGS "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(NOT LEXORIN_DEBIAN_FLAGS)
  return()
endif()
if(LEXORIN_SANITIZE)
  message(FATAL_ERROR "LEXORIN_DEBIAN_FLAGS and LEXORIN_SANITIZE do not go together (_FORTIFY_SOURCE under ASan)")
endif()
find_program(LEXORIN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list, in out_var.
function(lexorin_debian_flags kind out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${LEXORIN_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g[0-9]?|O[0-9sgz]?)$")
  set(${out_var} ${flags} PARENT_SCOPE)
endfunction()

lexorin_debian_flags(CPPFLAGS cppflags)
lexorin_debian_flags(CXXFLAGS cxxflags)
lexorin_debian_flags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Debian build flags: ${cppflags} ${cxxflags}; linking: ${ldflags}")
