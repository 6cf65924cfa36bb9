# shellcheck shell=bash
# Steps run beside the script that sources this one, each in a process group
# of its own with its output in a log, and stopped whole if that script ends
# first (this sets its EXIT trap).
beside_groups=()
declare -A beside_logs=()

# beside LOG COMMAND [ARGUMENT ...]: starts COMMAND beside this script, its
# output into LOG; $! is then its group.
beside() {
  local log=$1
  shift
  set -m
  "$@" >"$log" 2>&1 &
  set +m
  beside_groups+=("$!")
  beside_logs[$!]=$log
}

# joined GROUP: waits for GROUP and returns how it ended; it is no longer
# stopped at the end.
joined() {
  local status=0 group kept=()
  wait "$1" || status=$?
  for group in "${beside_groups[@]}"; do
    [ "$group" = "$1" ] || kept+=("$group")
  done
  beside_groups=("${kept[@]}")
  return "$status"
}

# shown GROUP: as joined, and then prints GROUP's log.
shown() {
  local status=0
  joined "$1" || status=$?
  cat "${beside_logs[$1]}"
  return "$status"
}

stop_beside() {
  local group
  for group in "${beside_groups[@]}"; do
    { kill -- -"$group"; wait "$group"; } 2>/dev/null || true
  done
}
trap stop_beside EXIT
