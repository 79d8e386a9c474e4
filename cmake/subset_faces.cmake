# cmake -DHB_SUBSET=... -DTEXT=... -DSOURCES=a;b -DFACES=a;b -DOUT=dir -P subset_faces.cmake
# Cuts each face down to the characters of the given files: the guide's texts and control words are in its
# sources and its build settings, written out or as the escapes \uXXXX and \UXXXXXXXX. Every digit in both
# Arabic-script shapes, the joiners and the tatweel go in too, since the layout may put them where no source
# writes them. HarfBuzz keeps the glyphs the faces' own substitutions reach from these characters, so every
# joining form and ligature stays.
file(WRITE "${TEXT}" "۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩0123456789ـ‌‍‎‏ ،؛؟«»٫٬\n")
foreach(source IN LISTS SOURCES)
  file(READ "${source}" content)
  file(APPEND "${TEXT}" "${content}")
  string(REGEX MATCHALL "\\\\(u[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]|U[0-9a-fA-F]+)" escapes "${content}")
  foreach(escape IN LISTS escapes)
    string(SUBSTRING "${escape}" 2 -1 digits)
    list(APPEND codepoints "U+${digits}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES codepoints)
list(JOIN codepoints "\n" codepoints)
file(WRITE "${TEXT}.escapes" "${codepoints}\n")
file(MAKE_DIRECTORY "${OUT}")
foreach(face IN LISTS FACES)
  get_filename_component(name "${face}" NAME)
  execute_process(COMMAND "${HB_SUBSET}" "--text-file=${TEXT}" "--unicodes-file=${TEXT}.escapes" "--layout-features=*" "--name-IDs=*"
                          "--output-file=${OUT}/${name}" "${face}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "hb-subset could not cut ${face}")
  endif()
endforeach()
