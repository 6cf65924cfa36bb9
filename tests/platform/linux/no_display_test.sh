#!/usr/bin/env bash
# Starts the program where it has no display to open its window on and
# checks that it says so in one line on standard error and exits with 1,
# where Qt would abort with a core dump; and that a platform chosen through
# QT_QPA_PLATFORM is still Qt's to decide on.
#
#   no_display_test.sh [EMULATOR] PROGRAM
set -uo pipefail
message="tarvelle: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
failures=0

# name | expected status | expected standard error ("-": not looked at) | environment
cases=(
  "no display variables|1|$message|"
  "display variables set but empty|1|$message|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM="
  "a platform chosen|0|-|QT_QPA_PLATFORM=offscreen TARVELLE_QUIT_AFTER_FIRST_PAINT=1"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name status stderr environment <<<"$case"
  # shellcheck disable=SC2086 # the environment is a list of assignments
  actual_stderr="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment timeout 120 "$@" 2>&1 >/dev/null)"
  actual_status=$?
  if [ "$actual_status" != "$status" ]; then
    echo "FAIL $name: exit status $actual_status, expected $status; standard error: $actual_stderr"
    failures=$((failures + 1))
  elif [ "$stderr" != "-" ] && [ "$actual_stderr" != "$stderr" ]; then
    echo "FAIL $name: standard error is '$actual_stderr', expected '$stderr'"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
exit $((failures != 0))
