# Unity builds: each target's sources are compiled in batches, so headers are
# parsed once per batch instead of once per file. A source whose file-local
# names (anonymous namespace, static) clash with another file of its batch is
# listed in cmake/UnitySkip.cmake and compiled on its own.

function(velko_all_directories dir out)
  set(all ${dir})
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    velko_all_directories(${sub} found)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

function(velko_apply_unity_skips)
  include(${PROJECT_SOURCE_DIR}/cmake/UnitySkip.cmake)
  velko_all_directories(${PROJECT_SOURCE_DIR} dirs)
  set(files)
  foreach(f IN LISTS velko_unity_skip)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${f})
      list(APPEND files ${PROJECT_SOURCE_DIR}/${f})
    endif()
  endforeach()
  if(files)
    set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
