#!/usr/bin/env bash
# Runs the host's cold start, then its warm start and, when asked, a third run (same
# writable folder) and compares the log of all with the checked-in one, after normalising what changes from run to
# run: pointers, Unix times, loopback ports, reply lags, the temporary folder and the build folder.
# Prints the diff on a mismatch.
#   host_start_golden.sh HOST SCENARIO EXPECTED [--warm SCENARIO] [--flow SCENARIO] [--seconds N] [--update]
# The warm start plays --warm's scenario (default: the cold start's), the third run
# --flow's (none without it); a run lasts at most --seconds of game time (default 8).
# --update rewrites EXPECTED from this run.
set -euo pipefail

host=$1
scenario=$2
expected=$3
shift 3
warm_scenario=$scenario
flow_scenario=
seconds=8
update=
while [ $# -gt 0 ]; do
    case $1 in
    --warm) warm_scenario=$2; shift 2 ;;
    --flow) flow_scenario=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --update) update=--update; shift ;;
    *) echo "unknown argument [$1]" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-golden-XXXXXX")
trap 'rm -rf "$work"' EXIT
build_dir=$(cd "$(dirname "$host")/.." && pwd)

run() {
    echo "== $1 start =="
    local status=0
    "$host" --fast --seconds "$seconds" --writable "$work/writable" --scenario "$2" 2>&1 || status=$?
    echo "== $1 start exit $status =="
}

{
    run cold "$scenario"
    run warm "$warm_scenario"
    if [ -n "$flow_scenario" ]; then
        run flow "$flow_scenario"
    fi
} > "$work/raw.log"

sed -E \
    -e "s#${work}#<tmp>#g" \
    -e "s#${build_dir}#<build>#g" \
    -e 's#0x[0-9a-fA-F]+#0xPTR#g' \
    -e 's#(^|[^0-9])1[0-9]{9}([^0-9]|$)#\1<time>\2#g' \
    -e 's#(127\.0\.0\.1|localhost):[0-9]+#\1:<port>#g' \
    -e 's#^lag [0-9]+ \[#lag <ms> [#' \
    "$work/raw.log" > "$work/actual.log"

if [ "$update" = "--update" ]; then
    cp "$work/actual.log" "$expected"
    echo "updated $expected"
    exit 0
fi

if ! diff -u "$expected" "$work/actual.log"; then
    echo "the host's log differs from $expected (the diff above: - expected, + this run);"
    echo "when the change is meant, run this script with --update and commit the file"
    exit 1
fi
