#!/bin/sh
# Installs a build into a temporary prefix and checks what a desktop needs there, then builds
# the .deb with CPack and checks it: its file list, its programs run from an extracted copy,
# and lintian finds no error.
# Usage: install_and_package_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/../shell_checks.sh"

need() {
  command -v "$1" >/dev/null 2>&1 || {
    echo "FAIL: $1 not found (scripts/install-deps installs it)"
    exit 1
  }
}
for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli man lintian; do need "$tool"; done

# Every file a user's desktop and shell need, relative to the prefix.
files="bin/zetra-solve
share/applications/example.zetra.Zetra.desktop
share/metainfo/example.zetra.Zetra.metainfo.xml
share/icons/hicolor/scalable/apps/zetra.svg
share/man/man1/zetra-solve.1.gz
share/man/man1/zetra.1.gz
share/bash-completion/completions/zetra-solve
share/doc/zetra/copyright
share/doc/zetra/changelog.gz"
for size in 16 32 48 64 128 256; do
  files="$files
share/icons/hicolor/${size}x${size}/apps/zetra.png"
done
# The desktop application is built only where Qt 6 is found.
[ -x "$build/src/desktop/zetra" ] && files="$files
bin/zetra"

# cmake --install into a temporary prefix.
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log"
  fail "cmake --install"
}
for f in $files; do
  [ -f "$prefix/$f" ] || fail "cmake --install: $f missing"
done
"$prefix/bin/zetra-solve" --version | grep -Eqx 'zetra-solve [0-9]+\.[0-9]+\.[0-9]+' ||
  fail "installed zetra-solve --version"
desktop-file-validate "$prefix/share/applications/example.zetra.Zetra.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/example.zetra.Zetra.metainfo.xml" \
  >"$tmp/appstream.log" 2>&1 || {
  cat "$tmp/appstream.log"
  fail "appstreamcli validate"
}
for page in zetra-solve zetra; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $page.1: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
    fail "man -l $page.1 renders no NAME section"
done
# The manual page names every option of --help.
for option in $("$prefix/bin/zetra-solve" --help | grep -Eo -- '--[a-z]+' | sort -u); do
  zcat "$prefix/share/man/man1/zetra-solve.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
    fail "zetra-solve.1 lacks $option"
done
# The completion offers the options.
bash -c ". '$prefix/share/bash-completion/completions/zetra-solve'
  COMP_WORDS=(zetra-solve --out); COMP_CWORD=1; _zetra_solve; echo \"\${COMPREPLY[*]}\"" \
  >"$tmp/completion" 2>&1
[ "$(cat "$tmp/completion")" = "--output" ] || fail "bash completion: $(cat "$tmp/completion")"

# The .deb.
(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/package") >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  fail "cpack"
}
deb=$(ls "$tmp"/package/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  fail "cpack made no .deb"
else
  dpkg-deb --contents "$deb" >"$tmp/contents"
  for f in $files; do
    grep -q " \./usr/$f\$" "$tmp/contents" || fail "dpkg-deb --contents: usr/$f missing"
  done
  dpkg-deb --field "$deb" Depends | grep -q 'libc6' || fail "Depends lacks libc6: shlibdeps did not run"
  dpkg -x "$deb" "$tmp/extracted"
  solve=$tmp/extracted/usr/bin/zetra-solve
  "$solve" --version | grep -Eqx 'zetra-solve [0-9]+\.[0-9]+\.[0-9]+' || fail "extracted --version"
  [ "$("$solve" --output solution 1 -3 2 </dev/null)" = "x<sub>1</sub> = 1<br>x<sub>2</sub> = 2" ] ||
    fail "extracted zetra-solve 1 -3 2"
  if ! lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1; then
    cat "$tmp/lintian"
    fail "lintian reports errors"
  fi
fi

finish "install and package"
