# Fails when a source file includes across a seam the design forbids:
#   plug-in code never includes host code, host code never includes plug-in
#   code, the toolkit includes only itself, and the SDK only itself. Inside the
#   plug-in the shell depends on the subsystems, never the other way round, and
#   the base every subsystem shares depends on none of them. Only the editor changes
#   documents: no other subsystem includes the host's changing calls, nor (but for the
#   typed reading calls of swatches/) the document suites' tables themselves.
# Usage: cmake -DROOT=<tree> -P CheckIncludes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# folder -> include prefixes it may not use
set(rules
  "plugin|host/,kernel/,doc/,services/,app/,piplgen/"
  "host|plugin/,shell/,swatches/,formats/,themes/,libraries/,panel/,dialogs/,pattern/,controlpanel/,resources/"
  "toolkit|host/,plugin/,kernel/,doc/,services/,app/,shell/,swatches/,formats/,themes/,ui/,lmsdk/"
  "sdk|host/,plugin/,toolkit/,kernel/,doc/,services/,shell/,swatches/,formats/,themes/,ui/,fileio/"
  "plugin/base|shell/,swatches/,panel/,libraries/,dialogs/,pattern/,themes/,controlpanel/,ui/,formats/"
)
# Every subsystem of the plug-in but the shell may not include the shell.
foreach(sub swatches editor panel libraries dialogs pattern themes controlpanel ui formats)
  list(APPEND rules "plugin/${sub}|shell/")
endforeach()
# Views and the shell ask the editor for changes.
foreach(sub base swatches panel libraries dialogs pattern themes controlpanel ui formats shell)
  list(APPEND rules "plugin/${sub}|editor/host/")
endforeach()
foreach(sub base panel libraries dialogs pattern themes controlpanel ui formats shell)
  list(APPEND rules "plugin/${sub}|swatches/DocumentSuites.h")
endforeach()

set(violations "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 prefixes)
  string(REPLACE "," ";" forbidden "${prefixes}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.c")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" target "${line}")
      foreach(prefix IN LISTS forbidden)
        string(FIND "${target}" "${prefix}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH rel "${ROOT}" "${f}")
          list(APPEND violations "${rel} includes \"${target}\"")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes across a seam:\n  ${text}")
endif()
message(STATUS "no include crosses a seam")
