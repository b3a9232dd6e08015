# Sourced by scripts/run and the black-box tests: a stand-in service and a throw-away configuration around either
# program. Everything started here ends with the script that sourced it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
started=()
wine_config=

end_demo() {
  ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null || true
  if [[ -n $wine_config ]]; then
    WINEPREFIX=$root/build/wine wineserver --kill 2>/dev/null || true
    WINEPREFIX=$root/build/wine wineserver --wait
    rm -rf "$wine_config"
  fi
  rm -rf "$scratch"
}
trap end_demo EXIT

# wait_for WHAT COMMAND...: until the command succeeds, for a minute at most.
wait_for() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || { echo "gave up waiting for $what" >&2; exit 1; }
    sleep 0.1
  done
}

# start_standin [ARGUMENT...]: sets password, server, owner and printer_port. Its output goes to $standin_log.
start_standin() {
  password=$(od -An -N6 -tx1 /dev/urandom | tr -d ' ')
  standin_log=$scratch/standin.log
  : >"$standin_log"
  STANDIN_PASSWORD=$password "$root/build/linux/standin" "$@" >>"$standin_log" &
  started+=($!)
  wait_for "the stand-in" grep -q '^printer' "$standin_log"
  server=$(head -n 1 "$standin_log")
  owner=$(awk '$1 == "owner" { print $2 }' "$standin_log")
  printer_port=$(awk -F: '/^printer/ { print $2 }' "$standin_log")
}

# Makes the Wine prefix if need be. Whatever then runs in it ends with the script.
configure_wine() {
  "$root/scripts/wine" cmd /c exit
  wine_config=$root/build/wine/drive_c/users/$(id -un)/AppData/Roaming/Corvandex
}

# configure linux|windows: points that program at the stand-in and its printer. Sets config and the array program.
configure() {
  if [[ $1 == windows ]]; then
    configure_wine
    config=$wine_config/config.json
    program=("$root/scripts/wine" "$root/build/windows/Corvandex.exe")
  else
    export XDG_CONFIG_HOME=$scratch/config
    config=$XDG_CONFIG_HOME/Corvandex/config.json
    program=("$root/build/linux/corvandex")
  fi
  mkdir -p "$(dirname "$config")"
  printf '{"server_base": "%s", "printer": {"ip": "127.0.0.1", "port": %s}}' "$server" "$printer_port" >"$config"
}

sign_in_automatically() {
  export CRVX_AUTOLOGIN=1 CRVX_EMAIL=$owner CRVX_PASS=$password
}
