#!/usr/bin/env bash
# The writes are measured with the read: see serialread.sh.
exec "$(dirname "$0")/serialread.sh" "$@"
