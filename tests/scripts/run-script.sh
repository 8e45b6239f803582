#!/usr/bin/env bash
# Runs one script and compares its output with the expected output beside it.
set -uo pipefail
lumarch=$1
script=$2
expected=${script%.lms}.expected
testPlugins=${3:-}
args=$(sed -n '1s/^# args: //p' "$script")
# "# then: FILE" runs FILE afterwards, as the host started again with the same home folder.
then=$(sed -n 's/^# then: //p' "$script")
args=${args//@TEST_PLUGINS@/$testPlugins}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# "# home: DIR" starts the host with a copy of DIR (beside the script) as its home folder.
homeFiles=$(sed -n 's/^# home: //p' "$script")
if [ -n "$homeFiles" ]; then cp -R "$(dirname "$script")/$homeFiles/." "$home/"; fi
# shellcheck disable=SC2086
actual=$(LUMARCH_HOME=$home "$lumarch" run $args "$script")
status=$?
if [ -n "$then" ] && [ $status -eq 0 ]; then
  actual+=$'\n'$(LUMARCH_HOME=$home "$lumarch" run "$(dirname "$script")/$then")
  status=$?
fi
# The home folder is made anew for every run: the output names it $LUMARCH_HOME.
actual=${actual//$home/\$LUMARCH_HOME}
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "output of $script differs from $expected" >&2
  exit 1
fi
exit $status
