#!/usr/bin/env bash
# Makes the Debian package from a configured and built tree and checks it:
#   packaging/build-package.sh BUILD_FOLDER
# The desktop entry and the AppStream metadata must validate, and lintian must find no error
# (its warnings and notes are shown; the README says which ones are kept and why).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)
app_id=org.quorvane.Quorvane

echo "== desktop-file-validate"
desktop-file-validate "$here/$app_id.desktop" "$here/$app_id.Settings.desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$here/$app_id.metainfo.xml"

echo "== cpack"
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/quorvane_*.deb)

echo "== lintian"
lintian --fail-on error --display-info "$deb"

echo "== package"
dpkg-deb --field "$deb"
echo "$deb: $(stat -c %s "$deb") bytes"
