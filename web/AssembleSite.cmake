# Puts the page beside the linked game in SITE: the page, the manifest, the icons and the
# service worker, whose cache is named after the contents of every file it keeps; then the
# gzip encodings of the text and code files for servers that send them (the assets'
# pictures and sounds are compressed already).
foreach(f index.html manifest.webmanifest)
  file(COPY "${WEB}/${f}" DESTINATION "${SITE}")
endforeach()
file(MAKE_DIRECTORY "${SITE}/icons")
file(GLOB icons "${ICONS}/*.png")
file(COPY ${icons} DESTINATION "${SITE}/icons")

set(kept ./ index.html manifest.webmanifest ovenlark.js ovenlark.wasm ovenlark.data)
file(GLOB copied RELATIVE "${SITE}" "${SITE}/icons/*")
list(SORT copied)
list(APPEND kept ${copied})
set(digests "")
set(quoted "")
foreach(f IN LISTS kept)
  if(NOT f STREQUAL "./")
    file(SHA256 "${SITE}/${f}" d)
    string(APPEND digests "${f}=${d}\n")
  endif()
  list(APPEND quoted "\"${f}\"")
endforeach()
string(SHA256 OVL_BUILD_ID "${digests}")
string(SUBSTRING "${OVL_BUILD_ID}" 0 16 OVL_BUILD_ID)
list(JOIN quoted ", " OVL_FILES)
configure_file("${WEB}/sw.js" "${SITE}/sw.js" @ONLY)

find_program(GZIP gzip REQUIRED)
foreach(f index.html manifest.webmanifest ovenlark.js ovenlark.wasm sw.js)
  execute_process(COMMAND ${GZIP} -9 -n -k -f "${SITE}/${f}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
