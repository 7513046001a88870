#!/usr/bin/env bash
# usage: installation_test.sh CMAKE BUILD_FOLDER
# Installs the game, moves the installation, and starts it through a link. It opens no save without its assets.
set -euo pipefail
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

"$1" --install "$2" --prefix "$folder/first" >/dev/null
prefix="$folder/any prefix"
mv "$folder/first" "$prefix"
diff -r "$2/share" "$prefix/share"
test -f "$prefix/lib/libplimbo.so"
ln -s "$prefix/bin/plimbo" "$folder/link"

cd /
SDL_AUDIODRIVER=dummy "$folder/link" --data "$folder/data" &
until [[ -f $folder/data/save.db ]]; do
    kill -0 $!
    sleep 0.1
done
sleep 2
kill -0 $!
