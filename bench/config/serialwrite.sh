#!/usr/bin/env bash
# A full serial write (STA, AP and COMMON in turn) beside the pacing its timers impose; see
# serialread.sh.   bench/config/serialwrite.sh [RUNS] [BUILD_DIR]
exec "$(dirname "$0")/serialread.sh" --write "$@"
