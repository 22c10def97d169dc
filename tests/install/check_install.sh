#!/usr/bin/env sh
# Usage: check_install.sh <cmake> <build dir> <folder of the built executable>
# Installs the build into a scratch prefix and checks the installed layout,
# the launcher link, the desktop entry, the AppStream data and the icons.
set -u
cmake=$1
build=$2
built=$3

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

need() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "FAIL: $1 not found; install the Debian package $2 (scripts/test.sh does)"
        exit 1
    fi
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

prefix=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT

if ! output=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
    echo "$output"
    echo "FAIL: cmake --install did not complete (is the build finished?)"
    exit 1
fi

home="$prefix/lib/velmora"
[ -f "$home/velmora" ] && [ -x "$home/velmora" ] || fail "no executable $home/velmora"
# The installed program must see the same tables and help as the built one.
for file in velmora.txt si.txt Velmora.hlp; do
    if [ ! -f "$home/$file" ]; then
        fail "$file is not beside the installed executable"
    elif ! cmp -s "$home/$file" "$built/$file"; then
        fail "installed $file differs from the one beside the built executable"
    fi
done

# An absolute target would point into the staging folder once packaged.
link="$prefix/bin/velmora"
if [ ! -L "$link" ]; then
    fail "bin/velmora is not a symbolic link"
else
    case $(readlink "$link") in
        /*) fail "bin/velmora points to an absolute path: $(readlink "$link")" ;;
    esac
    [ "$(readlink -f "$link")" = "$(readlink -f "$home/velmora")" ] ||
        fail "bin/velmora resolves to $(readlink -f "$link"), not the installed executable"
fi

desktop="$prefix/share/applications/velmora.desktop"
if [ ! -f "$desktop" ]; then
    fail "no desktop entry share/applications/velmora.desktop"
else
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    # What the entry launches and shows must be what was installed.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -n "$exec_name" ] && [ -x "$prefix/bin/$exec_name" ] ||
        fail "Exec=$exec_name is not installed in bin/"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
        fail "Icon=$icon_name has no scalable icon in the hicolor theme"
fi

metainfo="$prefix/share/metainfo/org.example.velmora.metainfo.xml"
if [ ! -f "$metainfo" ]; then
    fail "no AppStream file share/metainfo/org.example.velmora.metainfo.xml"
else
    appstreamcli validate --no-net "$metainfo" ||
        fail "appstreamcli rejects the AppStream file"
    grep -q '<launchable type="desktop-id">velmora.desktop</launchable>' "$metainfo" ||
        fail "the AppStream file does not launch velmora.desktop"
fi

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    else
        actual=$(png_size "$icon")
        [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install layout OK"
