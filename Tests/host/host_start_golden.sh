#!/usr/bin/env bash
# Runs the host's cold start and then its warm start (same writable folder) on the
# sample scenario and compares the log of both with the checked-in one, after
# normalising what changes from run to run: pointers, Unix times, the temporary
# folder and the build folder. Prints the diff on a mismatch.
#   host_start_golden.sh HOST SCENARIO EXPECTED [--update]
# --update rewrites EXPECTED from this run.
set -euo pipefail

host=$1
scenario=$2
expected=$3
update=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-golden-XXXXXX")
trap 'rm -rf "$work"' EXIT
build_dir=$(cd "$(dirname "$host")/.." && pwd)

run() {
    echo "== $1 start =="
    "$host" --fast --seconds 8 --writable "$work/writable" --scenario "$scenario" 2>&1
    echo "== $1 start exit $? =="
}

{ run cold; run warm; } > "$work/raw.log"

sed -E \
    -e "s#${work}#<tmp>#g" \
    -e "s#${build_dir}#<build>#g" \
    -e 's#0x[0-9a-fA-F]+#0xPTR#g' \
    -e 's#(^|[^0-9])1[0-9]{9}([^0-9]|$)#\1<time>\2#g' \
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
