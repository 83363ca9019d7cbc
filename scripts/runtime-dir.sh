# Sourced by the scripts: a private runtime folder, so Qt has nothing to warn about.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d /tmp/lobetracker-runtime-XXXXXX)"
    export XDG_RUNTIME_DIR
fi
chmod 0700 "$XDG_RUNTIME_DIR"
