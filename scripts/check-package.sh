#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks it: the files a school gets in the
# places Debian expects, and no lintian errors.
#   scripts/check-package.sh [BUILD_DIR]     (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
scripts/install-deps.sh --package

(cd "$build" && rm -f quorvanta_*.deb && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb="$(ls "$build"/quorvanta_*.deb)"
echo "package: $deb"

contents="$(dpkg-deb --contents "$deb" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }')"
missing=0
for path in \
  ./usr/lib/quorvanta/quorvanta \
  ./usr/lib/quorvanta/libquorvanta-print.so \
  ./usr/lib/quorvanta/quorvanta-course \
  ./usr/lib/quorvanta/program.txt \
  ./usr/lib/quorvanta/media/brindlemath/maths.del \
  ./usr/lib/quorvanta/media/brindlemath/mathdemo/database/treeView.map \
  "./usr/bin/quorvanta -> ../lib/quorvanta/quorvanta" \
  "./usr/bin/quorvanta-course -> ../lib/quorvanta/quorvanta-course" \
  ./usr/share/applications/org.quorvanta.Quorvanta.desktop \
  ./usr/share/metainfo/org.quorvanta.Quorvanta.metainfo.xml \
  ./usr/share/mime/packages/org.quorvanta.Quorvanta.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.quorvanta.Quorvanta.svg \
  ./usr/share/icons/hicolor/48x48/apps/org.quorvanta.Quorvanta.png \
  ./usr/share/doc/quorvanta/copyright \
  ./usr/share/doc/quorvanta/changelog.gz \
  ./usr/share/licenses/quorvanta/COPYING; do
  if ! grep -qxF -- "$path" <<<"$contents"; then
    echo "missing from the package: $path" >&2
    missing=1
  fi
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
  echo "the package installs outside /usr:" >&2
  grep -v '^\./usr/' <<<"$contents" | grep -v '^\./$' >&2
  missing=1
fi
# The licence the desktop's software centre shows is the program's own.
if ! dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/org.quorvanta.Quorvanta.metainfo.xml |
     grep -qF '<project_license>GPL-3.0-or-later</project_license>'; then
  echo "the package's metainfo does not name the licence GPL-3.0-or-later" >&2
  missing=1
fi
[ "$missing" -eq 0 ]
dpkg-deb --field "$deb" Package Version Architecture Depends

# Errors fail the check; warnings and notes are shown for a person to judge.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "package check passed"
