# Install step: replaces each installed font that the asset generator copied from a system
# font file (the manifest names the source) with a link to that file, so that a package uses
# the font packages it depends on instead of shipping copies of them. A font whose source is
# not there keeps its copy.
#   OVL_INSTALLED_ASSETS: the asset folder, relative to the install prefix or absolute.
set(root "${OVL_INSTALLED_ASSETS}")
if(NOT IS_ABSOLUTE "${root}")
  set(root "${CMAKE_INSTALL_PREFIX}/${root}")
endif()
set(root "$ENV{DESTDIR}${root}")
file(READ "${root}/manifest.json" manifest)
string(JSON count LENGTH "${manifest}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON kind GET "${manifest}" ${i} kind)
  if(NOT kind STREQUAL "font")
    continue()
  endif()
  string(JSON path GET "${manifest}" ${i} path)
  string(JSON source ERROR_VARIABLE no_source GET "${manifest}" ${i} detail)
  if(no_source OR NOT IS_ABSOLUTE "${source}" OR NOT EXISTS "${source}")
    message(STATUS "Keeping the copy: ${root}/${path} (its source font is not installed)")
    continue()
  endif()
  file(REMOVE "${root}/${path}")
  file(CREATE_LINK "${source}" "${root}/${path}" SYMBOLIC)
  message(STATUS "Linking: ${root}/${path} -> ${source}")
endforeach()
