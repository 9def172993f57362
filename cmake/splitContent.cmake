# Splits the content folder in two for the page: the files the logo and the main menu read,
# which load before the first frame, and the rest, which loads behind the main menu.
#   cmake -DSOURCE=DIR -DFIRST_DIR=DIR -DREST_DIR=DIR -DFIRST=a,b/c,... -P splitContent.cmake
# An entry of FIRST is a file or a folder of the content, relative to it.
string(REPLACE "," ";" FIRST "${FIRST}")
file(REMOVE_RECURSE "${FIRST_DIR}" "${REST_DIR}")
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(file ${files})
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "^\\.")
    continue()
  endif()
  set(target "${REST_DIR}")
  foreach(first ${FIRST})
    string(LENGTH "${first}/" length)
    string(SUBSTRING "${file}/" 0 ${length} head)
    if(head STREQUAL "${first}/")
      set(target "${FIRST_DIR}")
    endif()
  endforeach()
  get_filename_component(folder "${target}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}/${file}" "${target}/${file}")
endforeach()
