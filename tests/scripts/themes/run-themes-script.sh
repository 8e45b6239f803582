#!/usr/bin/env bash
# Runs one Color Themes script against a local themes server and compares its
# output with the expected output beside it. The server and the host's home are
# made for this run and removed after it. In the script and in its output,
# @PORT@ is the server's port and @DEAD@ a port nothing listens on; the home folder
# shows as @HOME@ and the time of the last download as @TIME@.
set -uo pipefail
lumarch=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
expected=${script%.lms}.expected
home=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  rm -rf "$home"
}
trap cleanup EXIT

python3 "$here/themes_server.py" --port-file "$home/port" --lifetime 120 &
server=$!
for _ in $(seq 100); do [[ -s $home/port ]] && break; sleep 0.05; done
if [[ ! -s $home/port ]]; then echo "the themes server did not start" >&2; exit 1; fi
port=$(cat "$home/port")
dead=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')

sed -e "s/@PORT@/$port/g" -e "s/@DEAD@/$dead/g" "$script" >"$home/script.lms"
# Header lines "# account: JSON" and "# themesUrl: URL" set up the home before start.
account=$(sed -n 's/^# account: //p' "$home/script.lms")
url=$(sed -n 's/^# themesUrl: //p' "$home/script.lms")
[[ -n $account ]] && printf '%s\n' "$account" >"$home/account.json"
if [[ -n $url ]]; then
  printf '{"Features/NativeTintaraPanel": true, "Cloud/Themes URL": "%s"}\n' "$url" >"$home/preferences.json"
else
  printf '{"Features/NativeTintaraPanel": true}\n' >"$home/preferences.json"
fi
actual=$(LUMARCH_HOME=$home timeout 120 "$lumarch" run "$home/script.lms")
status=$?
actual=${actual//$home/@HOME@}
actual=${actual//127.0.0.1:$port/127.0.0.1:@PORT@}
actual=${actual//127.0.0.1:$dead/127.0.0.1:@DEAD@}
actual=$(printf '%s\n' "$actual" | sed -E 's/Last Update: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}/Last Update: @TIME@/g')
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "output of $script differs from $expected" >&2
  exit 1
fi
exit $status
