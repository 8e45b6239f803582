# Writes OUTPUT, a C++ file holding every file of the page folder PAGE_DIR as bytes.
# Run with cmake -P at build time, so that an edit of the page rebuilds the binary.
# PREFIX (default none) goes before each file's path; TABLE (default kPageAssets) names
# the table and its count (TABLE followed by "Count").
if(NOT DEFINED TABLE)
  set(TABLE kPageAssets)
endif()
file(GLOB files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*.html ${PAGE_DIR}/*.js ${PAGE_DIR}/*.css)
list(SORT files)
set(arrays "")
set(table "")
set(index 0)
foreach(name ${files})
  file(READ ${PAGE_DIR}/${name} bytes HEX)
  string(LENGTH "${bytes}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  if(name MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(name MATCHES "\\.js$")
    # Not a type the HTTP library compresses: on the loopback that costs more than it saves.
    set(type "application/javascript; charset=utf-8")
  else()
    set(type "text/css; charset=utf-8")
  endif()
  string(APPEND arrays "const char kFile${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${PREFIX}/${name}\", \"${type}\", std::string_view(kFile${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from the page's folder at build time; do not edit.
#include \"web/PageAssets.h\"

namespace lumarch::web {
namespace {
${arrays}}  // namespace

extern const PageAsset ${TABLE}[] = {
${table}};
extern const size_t ${TABLE}Count = ${index};

}  // namespace lumarch::web
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
