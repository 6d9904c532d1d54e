# Sourced by the build and test scripts: sets `jobs`, the number of parallel jobs, from VELMORA_JOBS
# (a shared machine can be asked for fewer) or else all of the machine's cores.
jobs=${VELMORA_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "VELMORA_JOBS must be a positive whole number, not \"$jobs\"" >&2
    exit 2
fi
