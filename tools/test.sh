#!/usr/bin/env bash
# Installs what is missing, checks the includes against the layering rule, builds both trees and runs
# every test: natively, then under Wine in private prefixes on virtual X displays (tools/wine-tests.sh).
# VELMORA_JOBS sets the number of parallel jobs (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/jobs.sh"
"$root/tools/setup.sh"
"$root/tools/check-includes.sh"
"$root/tools/build.sh"
ctest --test-dir "$root/build/native" --output-on-failure -j "$jobs"
# No key repeat on the tests' displays: see tools/wine-tests.sh.
xvfb-run -a -s "-screen 0 1280x1024x24 -ardelay 60000" "$root/tools/wine-tests.sh"
