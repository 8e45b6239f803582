#!/usr/bin/env bash
# Writes the files that library-files.lms opens: colour books, byte by byte, whose
# trailer makes their colours spot or process; a file that is no library; and the
# user's library folder the script starts with (names in mixed case, an extension in
# capitals, a damaged book, a file that is no library).
set -euo pipefail
cd "$(dirname "$0")"

# Big-endian fields; strings are a 32-bit count of UTF-16 units.
u16() { printf "\\x$(printf %02x $(($1 >> 8)))\\x$(printf %02x $(($1 & 255)))"; }
str() {
  local s=$1 i
  u16 0; u16 ${#s}
  for ((i = 0; i < ${#s}; i++)); do u16 "$(printf '%d' "'${s:i:1}")"; done
}
bytes() { local b; for b in "$@"; do printf "\\x$(printf %02x "$b")"; done; }
color() { str "$1"; printf '%-6s' "$2" | tr ' ' '\0'; bytes "${@:3}"; }
# header TITLE PREFIX COUNT SPACE (0 RGB, 2 CMYK, 7 Lab)
header() { printf 8BCB; u16 1; u16 77; str "$1"; str "$2"; str ""; str ""; u16 "$3"; u16 4; u16 1; u16 "$4"; }

mkdir -p books home/Swatches
# CMYK bytes are stored as 255 less the ink.
{
  header "Spot Trailer" "ST " 3 2
  color "Lagoon" LAG 255 102 230 255
  color "Ember" EMB 230 89 0 255
  color "Ink" INK 255 255 255 0
  printf spflspot
} >"books/Spot Trailer.vcb"
# Lab bytes: L scaled to 0..255, a and b offset by 128.
{
  header "Process Trailer" "PT " 2 7
  color "Moss" MOSS 128 108 168
  color "Sky" SKY 204 123 98
  printf spflproc
} >"books/Process Trailer.vcb"
{
  header "apple" "" 1 0
  color "Apple Green" APG 141 182 0
} >"home/Swatches/apple.vcb"
{
  header "Zebra" "" 1 0
  color "Zebra Gray" ZEB 90 90 90
} >"home/Swatches/Zebra.vcb"
{
  header "Loud" "" 1 0
  color "Loud Red" LOUD 230 20 40
} >"home/Swatches/Loud.VCB"
# Cut off inside its only colour record.
{
  header "Broken" "" 2 0
  color "Half" HALF 10 20 30
  str "Gone"
} >"home/Swatches/Broken.vcb"
echo "Notes for the printer, not a library." >books/Notes.txt
echo "Libraries in this folder are for the harbour series." >home/Swatches/ReadMe.txt
