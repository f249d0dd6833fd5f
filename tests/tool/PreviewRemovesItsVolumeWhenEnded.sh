#!/bin/sh
# PreviewRemovesItsVolumeWhenEnded.sh TOOL SOURCE SCRATCH
# Ends a running "quorvanta-course preview" with SIGTERM, as a logout or a "kill" does, and checks
# that the program went with it and that no temporary volume is left in the temporary folder.
tool=$1; source=$2; scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
# Its own session, so that whatever is left can be ended as one group afterwards.
TMPDIR="$scratch" QT_QPA_PLATFORM=offscreen setsid "$tool" preview "$source" learning/ID1 --audio timed \
    >"$scratch/out.txt" 2>&1 &
group=$!
cleanup() { kill -KILL -- "-$group" 2>/dev/null; }
trap cleanup EXIT

# The program starts once the volume holds its course map.
tries=0
until [ -n "$(ls "$scratch"/quorvanta-preview-*/brindlemath/mathdemo/database/treeView.map 2>/dev/null)" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ]; then echo "the preview never started"; cat "$scratch/out.txt"; exit 1; fi
    sleep 0.1
done
sleep 1
kill -TERM "$group"
wait "$group"
if kill -0 -- "-$group" 2>/dev/null; then
    echo "the program is still running without the tool"
    exit 1
fi
left=$(ls -d "$scratch"/quorvanta-preview-* 2>/dev/null)
if [ -n "$left" ]; then
    echo "left behind: $left"
    exit 1
fi
echo "volume removed"
