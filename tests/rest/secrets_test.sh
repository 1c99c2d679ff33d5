#!/usr/bin/env bash
# Plays the login journey in a development build, and looks for its password and tokens in the log and the data directory.
# Usage: secrets_test.sh BIN_DIRECTORY with|without    (a secret service, which runs on a private session bus)
set -euo pipefail
bin=$1 service=$2 scratch=${LARKHOLLOW_SCRATCH:-}

if [[ -z $scratch ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  launcher=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus")
  [[ $service == with ]] && launcher=(dbus-run-session --)
  env -i PATH="$PATH" LARKHOLLOW_SCRATCH="$scratch" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "${launcher[@]}" "$0" "$@"
  exit
fi

fail() { echo "$1" >&2; exit 1; }
ask() { dbus-send --session --print-reply "$@" 2>/dev/null; }

# Asking the service itself too early would make the bus start a second, locked one.
keyring_is_ready() {
  [[ $(ask --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets) == *true* &&
     $(ask --dest=org.freedesktop.secrets /org/freedesktop/secrets org.freedesktop.Secret.Service.ReadAlias \
           string:default) == *collection* ]]
}

if [[ $service == with ]]; then
  gnome-keyring-daemon --foreground --unlock --components=secrets <<<"keyring" &>"$scratch/keyring.log" &
  trap "kill $!; wait" EXIT
  until keyring_is_ready; do
    ((SECONDS < 60)) || fail "The keyring did not start: $(cat "$scratch/keyring.log")"
    sleep 0.05
  done
fi

password='sixpence & rye'
secrets=(sixpence access_token refresh_token made-up-client-secret made-up-service-password)
"$bin/larkhollow-tool" run "$(dirname "$0")/../journeys/login.journey" --data-dir "$scratch/data" \
  --set debug=true --set credentials=keyring --set rest.client_secret=made-up-client-secret \
  --set rest.service_password=made-up-service-password &>"$scratch/log" || fail "$(cat "$scratch/log")"
grep -q 'Login correcto' "$scratch/log" || fail "The development log is missing"

if [[ $service == with ]]; then
  [[ $(secret-tool lookup key Password) == "$password" ]] || fail "The keyring lacks the password"
  mapfile -t tokens < <(secret-tool lookup key UserKeyChain.txt | grep -oE '[0-9a-f]{40}')
  ((${#tokens[@]} == 2)) || fail "The keyring lacks the tokens"
  secrets+=("${tokens[@]}")
else
  grep -q 'No secret service' "$scratch/log" || fail "A secret service answered"
fi

for secret in "${secrets[@]}"; do
  if grep -rlF -- "$secret" "$scratch/log" "$scratch/data"; then fail "The files above hold '$secret'"; fi
done
if grep -E '\b[0-9a-f]{40}\b' "$scratch/log"; then fail "The log holds a token"; fi
