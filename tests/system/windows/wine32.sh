#!/usr/bin/env bash
# wine32.sh PROGRAM.exe ARGS...   runs a 32-bit Windows program of the tests under Debian's 32-bit Wine
# wine32.sh --boot                makes the loader folder and the 32-bit prefix, and starts its wineserver
# wine32.sh --stop                ends that wineserver, and with it every Wine process of the prefix
#
# The kernel of this machine runs no 32-bit code, so every 32-bit Wine process runs in the qemu-i386 user-mode
# emulator: Wine's loader is copied into a loader folder of our own ($GAUGE_WINE32_LOADER), where Wine finds
# the wine-preloader of tests/system/windows/wine32 (which starts the emulator) and noreplace.so (which keeps Wine's
# address-space reservation from taking minutes under the emulator). One wineserver, a native 64-bit one,
# serves the prefix from --boot to --stop, so that its service processes start once for the whole run.
#
# Headless like wine.sh; the prefix is $WINEPREFIX. Where qemu-user or wine32:i386 is missing, or the
# preload library cannot be built, says so and exits with 77 (skipped); with GAUGE_REQUIRE_WINE=1 (as .ci/run
# sets it) it fails instead. Judge a run by its output and trace: after a crash under the emulator the exit
# status may be 0 or anything else.
set -u
here=$(cd "$(dirname "$0")" && pwd)

# Debian's wine32:i386 puts the 32-bit loader here; the native 64-bit wineserver serves 32-bit clients too.
wine_loader=/usr/lib/wine/wine
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=/usr/lib/wine/wineserver
wine_libs=/usr/lib/i386-linux-gnu/wine
wine_data=/usr/share/wine

missing() {
    if [ -n "${GAUGE_REQUIRE_WINE:-}" ] && [ "${GAUGE_REQUIRE_WINE}" != 0 ]; then
        echo "FAILED: $1, and GAUGE_REQUIRE_WINE=$GAUGE_REQUIRE_WINE requires the 32-bit Windows build to run"
        exit 1
    fi
    echo "SKIPPED: $1, so the 32-bit Windows build cannot be run here"
    exit 77
}
command -v qemu-i386 >/dev/null || missing "qemu-i386 is not installed (Debian package qemu-user)"
[ -f "$wine_loader" ] && [ -d "$wine_libs/i386-unix" ] ||
    missing "32-bit Wine is not installed (Debian package wine32:i386)"
[ -x "$server" ] || missing "no native wineserver (Debian package wine64)"

: "${WINEPREFIX:?WINEPREFIX must name the prefix folder}"
: "${GAUGE_WINE32_LOADER:?GAUGE_WINE32_LOADER must name the loader folder}"
export WINEPREFIX WINEARCH=win32 WINESERVER=$server
export WINEDEBUG=-all
# No debugger either: a program that crashes ends at once, where winedbg would wait for ever without a console.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# Wine finds its libraries and data relative to its loader: lib/wine/wine beside lib/i386-linux-gnu and
# share/wine, as in /usr.
bin=$GAUGE_WINE32_LOADER/lib/wine

make_loader() {
    rm -rf "$GAUGE_WINE32_LOADER"
    mkdir -p "$bin" "$GAUGE_WINE32_LOADER/share" || return 1
    # A copy, not a link: Wine looks for its preloader beside the loader's real path.
    cp "$wine_loader" "$bin/wine" &&
        cp "$here/wine32/wine-preloader" "$bin/wine-preloader" &&
        ln -s "$(dirname "$wine_libs")" "$GAUGE_WINE32_LOADER/lib/i386-linux-gnu" &&
        ln -s "$wine_data" "$GAUGE_WINE32_LOADER/share/wine" || return 1
    # The stock compiler makes the 32-bit library without a 32-bit C library: see noreplace.c.
    "${CC:-gcc}" -m32 -nostdlib -shared -fPIC -O2 -fno-stack-protector -Wall -Werror \
        -o "$bin/noreplace.so" "$here/wine32/noreplace.c"
}

# Makes the prefix once: wineboot, then the server it started ends (it writes the registry as it goes).
# Wine makes the prefix folder itself: one that exists already counts as made. Under the emulator wineboot's
# exit status says little (some of its helper processes crash on the way, and it may be killed when it is
# done): the prefix counts as made when its registry and system folder are there. What Wine prints goes to a
# log outside the prefix, so that no process left behind holds the test's output open.
boot_prefix() {
    local log=$GAUGE_WINE32_LOADER/wineboot-$1.log
    rm -rf "$WINEPREFIX"
    timeout -k 10 150 "$bin/wine-preloader" "$bin/wine" wineboot --init </dev/null >"$log" 2>&1
    local status=$?
    cat "$log"
    echo "wineboot: exit status $status"
    # Every process still attached to the server ends with it; one that lost the server in a crash is
    # killed by name, so that none of an attempt given up lives on into the next.
    "$server" -k 2>/dev/null
    timeout 60 "$server" -w
    pkill -KILL -f "qemu-i386 -L / -E LD_PRELOAD=$bin/" 2>/dev/null
    local made
    for made in system.reg user.reg drive_c/windows/system32/kernel32.dll drive_c/windows/system32/msvcrt.dll \
        drive_c/windows/system32/winmm.dll; do
        [ -f "$WINEPREFIX/$made" ] || { echo "FAILED: wineboot did not make $made"; return 1; }
    done
}

case "${1:-}" in
--boot)
    start=$(date +%s)
    "$server" -k 2>/dev/null
    make_loader || missing "the loader folder $GAUGE_WINE32_LOADER cannot be made (gcc -m32 -nostdlib)"
    # Now and then a process crashes under the emulator in the middle of wineboot, and the wineserver or
    # wineboot with it: the boot then hangs until its timeout. It takes about 30 s when it works, so a boot
    # that has not ended in 150 s is given up and made again from nothing, up to three times.
    booted=""
    for attempt in 1 2 3; do
        if boot_prefix "$attempt"; then booted=yes; break; fi
        echo "wineboot attempt $attempt did not make the prefix; $( [ "$attempt" -lt 3 ] && echo "again" || echo "giving up")"
    done
    [ -n "$booted" ] || exit 1
    # The server and the prefix's service processes outlive this step: none may hold its output open, or
    # whoever reads it (ctest) waits for them until the run's end.
    "$server" -p </dev/null >/dev/null 2>&1 || { echo "FAILED: wineserver did not start"; exit 1; }
    # The service processes start with the prefix's first program and stay: start them now, so that the
    # first test does not wait for them. What they print goes to a log in the prefix.
    # Under the emulator this first program can crash as wineboot can: it gets a second try.
    answered=""
    for attempt in 1 2; do
        timeout -k 10 120 "$bin/wine-preloader" "$bin/wine" cmd.exe /c echo 32-bit Wine answers \
            </dev/null >"$WINEPREFIX/services.log" 2>&1
        cat "$WINEPREFIX/services.log"
        if grep -q '32-bit Wine answers' "$WINEPREFIX/services.log"; then answered=yes; break; fi
    done
    [ -n "$answered" ] || { "$server" -k 2>/dev/null; echo "FAILED: no 32-bit program runs"; exit 1; }
    echo "32-bit Wine prefix $WINEPREFIX ready in $(( $(date +%s) - start )) s"
    ;;
--stop)
    "$server" -k 2>/dev/null
    exit 0
    ;;
"")
    echo "usage: wine32.sh PROGRAM.exe ARGS... | --boot | --stop" >&2
    exit 2
    ;;
*)
    [ -x "$bin/wine-preloader" ] || { echo "FAILED: no loader folder: run wine32.sh --boot first"; exit 1; }
    exec "$bin/wine-preloader" "$bin/wine" "$@"
    ;;
esac
