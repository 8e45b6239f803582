#!/usr/bin/env bash
# Runs the fault campaign with a local themes server for the Color Themes panel.
# Extra arguments go to the campaign.
set -uo pipefail
campaign=$1
server_script=$2
shift 2
dir=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  rm -rf "$dir"
}
trap cleanup EXIT
python3 "$server_script" --port-file "$dir/port" --lifetime 1200 &
server=$!
for _ in $(seq 100); do [[ -s $dir/port ]] && break; sleep 0.05; done
if [[ ! -s $dir/port ]]; then echo "the themes server did not start" >&2; exit 1; fi
"$campaign" --themes-url "http://127.0.0.1:$(cat "$dir/port")/themes/good" "$@"
