#!/usr/bin/env bash
# run.sh [libFuzzer's options], from the build folder: fuzzes every target. A finding is left as TARGET-crash-….
set -euo pipefail
bin/fuzz --list | xargs -P "${LK_JOBS:-1}" -I TARGET \
    bin/fuzz TARGET -artifact_prefix=TARGET- -timeout=60 -malloc_limit_mb=64 -verbosity=0 -print_final_stats=1 "$@"
