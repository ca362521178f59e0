#!/bin/bash
# Runs the daily-insert benchmark on the folder the benchmarks use (TMPDIR, or
# /tmp) and on a journaled ext4 file system made for the purpose in an image
# file, so that the figures show what the file system adds:
#   sudo bench/daily_disks.sh BUILD_DIR [IMAGE_FOLDER]
# On ext4 without a journal and mounted with "discard", every block a rename
# frees waits for the device to discard it (blkdev_issue_discard under
# ext4_free_blocks), about 0.1 ms a replaced file; a journaled ext4 (the usual
# desktop set-up) discards at commit, or later through fstrim, so the run does
# not wait for it. Needs root for the loop mount.
set -euo pipefail
build=$1
images=${2:-$(cd "$(dirname "$0")/.." && pwd)}
bench="$build/bench/chartelion_bench"
filter='BM_DailyRunInserting'
image="$images/daily-bench-ext4.img"
mountPoint=$(mktemp -d)
cleanup() {
  umount "$mountPoint" 2>/dev/null || true
  rmdir "$mountPoint"
  rm -f "$image"
}
trap cleanup EXIT
truncate -s 2G "$image"
mkfs.ext4 -q -F "$image"
mount -o loop "$image" "$mountPoint"

run() {
  echo "== $1: $(findmnt -n -o FSTYPE,OPTIONS --target "$2")"
  TMPDIR="$2" "$bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>&1 | grep -E '_(median|stddev) '
}
uptime
run "benchmark folder" "${TMPDIR:-/tmp}"
run "journaled ext4" "$mountPoint"
uptime
