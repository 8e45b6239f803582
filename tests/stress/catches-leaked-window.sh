#!/usr/bin/env bash
# The campaign over a plug-in that leaves its window registered after shut-down fails,
# names the window and the step, and the replay line it prints fails at the same step.
set -uo pipefail
lumarch=$1 plugins=$2

out=$("$lumarch" validate --stress --plugins "$plugins" --seed 7 --rounds 5)
status=$?
echo "$out"
[[ $status == 1 ]] || { echo "expected exit status 1, got $status"; exit 1; }
grep -q '^stress: seed 7$' <<<"$out" || { echo "the seed is not printed"; exit 1; }
failure=$(grep -A2 '^FAIL stress round' <<<"$out" | grep -v '^replay')
grep -q 'windows registered to plug-ins that no longer exist: "LeakyPanel"' <<<"$failure" ||
  { echo "the leaked window is not named"; exit 1; }
replay=$(sed -n 's/^replay: lumarch //p' <<<"$out")
[[ -n $replay ]] || { echo "no replay line"; exit 1; }

# shellcheck disable=SC2086  # the replay line is a list of arguments
again=$("$lumarch" $replay)
[[ $? == 1 ]] || { echo "the replay passed"; exit 1; }
[[ $(grep -A2 '^FAIL stress round' <<<"$again" | grep -v '^replay') == "$failure" ]] ||
  { echo "the replay failed elsewhere:"; echo "$again"; exit 1; }
