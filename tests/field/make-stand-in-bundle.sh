#!/bin/bash
# Makes the stand-in bundle tests/field/bundles/kx9sim-tcp-client again: the
# field check run as an operator would run it (no audible flag), the monitor
# connecting to kx9sim over loopback TCP, one tag on the antenna and a W20
# gate. Run it when the checks change, from the top of the tree:
#
#   tests/field/make-stand-in-bundle.sh [BUILD_DIR]     (default: build)
#
# The replay test then answers the same checks from the new capture.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
bundle=$top/tests/field/bundles/kx9sim-tcp-client
work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "E007000012345601 blocks=64 bs=4" > "$work/tags.txt"
"$build/kx9sim" --listen 0 --tags "$work/tags.txt" --gate W20 --log "$work/sim.log" > "$work/sim.out" &
sim_pid=$!
for _ in $(seq 50); do
  grep -q '^READY' "$work/sim.out" 2>/dev/null && break
  sleep 0.1
done
port=$(sed -n 's/^LISTEN //p' "$work/sim.out")
[ -n "$port" ] || { echo "kx9sim did not start" >&2; exit 1; }
printf '[Option]\nUseUSB=2\nfTCPServer=0\nTCPServPort=%s\nTCPServAddr=127.0.0.1\nfUseGrobalIP=1\nTagBlockSize=4\n' "$port" \
  > "$work/kx9monitor.ini"
QT_QPA_PLATFORM=offscreen "$build/kx9monitor" --ini "$work/kx9monitor.ini" --field-check "$work/bundle"
rm -rf "$bundle"
cp -r "$work/bundle" "$bundle"
echo "written: $bundle"
