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
# shellcheck disable=SC2086
actual=$(LUMARCH_HOME=$home "$lumarch" run $args "$script")
status=$?
if [ -n "$then" ] && [ $status -eq 0 ]; then
  actual+=$'\n'$(LUMARCH_HOME=$home "$lumarch" run "$(dirname "$script")/$then")
  status=$?
fi
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "output of $script differs from $expected" >&2
  exit 1
fi
exit $status
