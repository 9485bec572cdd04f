# Helpers that keep the per-module CMake files short. Sources are globbed so
# that adding a class is adding its two files.

# velko_sources(<out-var> <dir>...): every .cpp and .h below the folders.
function(velko_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# velko_precompile_qt(<target> <widgets?>): Qt headers precompiled, never
# included by sources through the precompiled header.
function(velko_precompile_qt target)
  set(headers <QString> <QByteArray> <QVector> <QList> <memory> <vector> <string>)
  if(ARGV1)
    list(APPEND headers <QWidget> <QDialog>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
