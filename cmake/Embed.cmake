# guide_embed(<target> <namespace> <files...>): a static library that carries the files inside the binary,
# with a generated header <namespace>.hpp that finds them by base name.
function(guide_embed target namespace)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${namespace}")
  file(MAKE_DIRECTORY "${out}")
  add_custom_command(
    OUTPUT "${out}/${namespace}.hpp" "${out}/${namespace}.cpp"
    COMMAND ${CMAKE_COMMAND} -DOUT_HPP=${out}/${namespace}.hpp -DOUT_CPP=${out}/${namespace}.cpp
            -DNAMESPACE=${namespace} "-DFILES=${ARGN}" -P "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake"
    DEPENDS ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake"
    COMMENT "Embedding ${namespace}"
    VERBATIM)
  add_library(${target} STATIC "${out}/${namespace}.cpp")
  target_include_directories(${target} PUBLIC "${out}")
  # Long string literals of bytes are what this file is; no warnings are useful there.
  set_source_files_properties("${out}/${namespace}.cpp" PROPERTIES COMPILE_OPTIONS "-w")
endfunction()
