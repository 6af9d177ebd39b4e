#!/usr/bin/env bash
# Installs what is missing, builds Perkwell and starts it. Arguments go to the game; try --help.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$here/build/release/bin

"$here/tools/install-packages" game

# The tests' own packages may be absent, so a first build leaves them out; ./test.sh brings them in.
[[ -f $here/build/release/build.ninja ]] || cmake -S "$here" --preset release -DPERKWELL_TESTS=OFF --log-level=WARNING
cmake --build "$here/build/release" --target perkwell perkwell-server

wants_server=true
server_options=()
arguments=("$@")
for i in "${!arguments[@]}"; do
    case ${arguments[i]} in
    --server | --server=* | --help | -h | --version) wants_server=false ;;
    --data | --data=*)
        [[ ${arguments[i]} == --data ]] && folder=${arguments[i + 1]:-} || folder=${arguments[i]#*=}
        # The game refuses an empty folder, and then needs no server.
        if [[ -n $folder ]]; then server_options=(--data "$folder/server"); else wants_server=false; fi
        ;;
    esac
done

setting() { sed -n "s/^PERKWELL_$1:STRING=//p" "$here/build/release/CMakeCache.txt"; }
is_local() { [[ $(setting SERVER_HOST) =~ ^(127\.0\.0\.1|localhost)$ ]]; }
is_running() { (exec 3<>"/dev/tcp/127.0.0.1/$(setting SERVER_PORT)") 2>/dev/null; }

# High scores need a server: unless there is one already, ours runs for as long as the game does.
if $wants_server && is_local && ! is_running; then
    "$bin/perkwell-server" "${server_options[@]}" &
    server=$!
    trap 'kill "$server" 2>/dev/null && wait "$server" || true' EXIT
fi

"$bin/perkwell" "$@"
