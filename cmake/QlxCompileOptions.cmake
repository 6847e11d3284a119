# Compile settings shared by every target of the project.
function(qlx_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES
    CXX_EXTENSIONS OFF
    LIBRARY_OUTPUT_DIRECTORY "${QLX_LIBRARY_DIR}"
    BUILD_RPATH "${QLX_LIBRARY_DIR}"
    INSTALL_RPATH "$ORIGIN")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align)
  # GCC 12's optimiser reports std::string and std::optional code of its own
  # standard library as overlapping or uninitialised (false positives, fixed in
  # GCC 13); those two checks stay on everywhere else.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized>)
  endif()
  # Clang-only checks with nothing to say on this platform: tag mismatches
  # matter to the Microsoft ABI alone, and a stand-in keeps fields its real
  # counterpart uses.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-mismatched-tags -Wno-unused-private-field)
  endif()
  if(QLX_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QLX_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=${QLX_SANITIZE} -fno-omit-frame-pointer
      -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=${QLX_SANITIZE})
  endif()
  # The fuzz build instruments every target for coverage; the fuzz targets
  # themselves link the fuzzer's driver (fuzz/CMakeLists.txt).
  if(QLX_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined
      -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
