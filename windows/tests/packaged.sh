#!/usr/bin/env bash
# The packaged Windows programs under Wine, as a user and an administrator meet them: the setup (silent, per
# user and per machine), both programs over the fixtures and over a stand-in powercfg (working, missing,
# failing, never ending), the window's first start in the setup's language, a theme change, the uninstaller.
# scripts/test-windows runs it inside its virtual display and Wine prefix:
#   packaged.sh APP_BUILD STAGE_BUILD LINUX_AMPORA OUT_DIR
# Exits non-zero when any check fails; OUT_DIR keeps the screenshots and the programs' output.
set -euo pipefail
app_build=$1 stage_build=$2 linux_ampora=$3 out=$4
mkdir -p "$out"
failures=0
ok() { echo "packaged: ok   $*"; }
bad() { echo "packaged: FAIL $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$app_build/CMakeCache.txt")
setup=$app_build/Ampora-$version-setup.exe
dist=$app_build/dist
[[ -f $setup && -d $dist ]] || { bad "no setup or dist in $app_build (scripts/windows-package)"; exit 1; }

# Wine keeps QT_* variables of the Unix side from Windows programs, so the window's own log is switched on
# in the prefix's environment instead.
wine reg add 'HKCU\Environment' /v QT_LOGGING_RULES /f \
  /d 'vantrel.locale.choice.info=true;ampora.controller.reads.info=true;ampora.fleet.reads.info=true' >/dev/null 2>&1
# Qt's Direct3D 11 shaders are HLSL source compiled at run time, which Wine's compiler rejects (a white
# window), and its threaded render loop never ends under Wine: OpenGL (Wine's, on Mesa) and the basic loop.
export QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic

winpath() { winepath -w "$1" 2>/dev/null; }
unixpath() { winepath -u "$1" 2>/dev/null; }
folder() { unixpath "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
local_appdata=$(folder LOCALAPPDATA)
appdata=$(folder APPDATA)
system32=$(unixpath 'C:\windows\system32')
regvalue() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

# --- The resources Windows shows for the program: icon group 101, the manifest, the version block.
resources=$(wrestool -l "$dist/quillmoss.exe")
check "quillmoss.exe has icon group 101" grep -q -- '--type=14 --name=101' <<<"$resources"
check "quillmoss.exe has a version block" grep -q -- '--type=16' <<<"$resources"
manifest=$(wrestool -x --raw --type=24 "$dist/quillmoss.exe" || true)
check "its manifest asks for PerMonitorV2 awareness" grep -q 'PerMonitorV2' <<<"$manifest"
check "its manifest runs as the invoker" grep -q 'level="asInvoker"' <<<"$manifest"

# --- The setup, silent, for this user, in German.
instdir=$local_appdata/Programs/Vantrel/Ampora
timeout 120 wine "$setup" /S /LANG=de >/dev/null 2>&1 || bad "the setup exited with $?"
missing=$(cd "$dist" && find . -type f | while read -r f; do [[ -f $instdir/$f ]] || echo "$f"; done)
check "every file of dist/ is installed under %LOCALAPPDATA%\\Programs\\Vantrel\\Ampora" test -z "$missing"
check "the uninstaller is installed" test -f "$instdir/uninstall.exe"
shortcut=$appdata/Microsoft/Windows/Start\ Menu/Programs/Ampora.lnk
check "a Start-menu shortcut" test -f "$shortcut"
check "InstallerLanguage de in HKCU" test "$(regvalue 'HKCU\Software\Vantrel\ampora' InstallerLanguage)" = de
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel.Ampora'
check "listed among the installed programs with its version" \
  test "$(regvalue "$uninstall_key" DisplayVersion)" = "$version"
check "with its publisher" test "$(regvalue "$uninstall_key" Publisher)" = Vantrel
check "with its size" test -n "$(regvalue "$uninstall_key" EstimatedSize)"

# --- The command, installed, over the fixtures: the same output as on Linux.
win_ampora=$instdir/ampora.exe
check "ampora.exe --version" test "$(timeout 60 wine "$win_ampora" --version)" = "$("$linux_ampora" --version)"
fixtures=(tests/data/*.xml)
for format in --json --csv; do
  set +e
  "$linux_ampora" "$format" "${fixtures[@]}" >"$out/linux$format" 2>/dev/null
  linux_status=$?
  timeout 120 wine "$win_ampora" "$format" "${fixtures[@]}" 2>/dev/null >"$out/windows$format"
  windows_status=${PIPESTATUS[0]}
  set -e
  check "ampora.exe $format over the fixtures equals Linux's, byte for byte" cmp -s "$out/linux$format" "$out/windows$format"
  check "and exits as Linux's ($linux_status)" test "$windows_status" = "$linux_status"
done

# --- A stand-in powercfg where the system keeps its own.
cp "$stage_build/powercfg.exe" "$system32/powercfg.exe"
export AMPORA_POWERCFG_REPORT
AMPORA_POWERCFG_REPORT=$(winpath "$PWD/tests/data/report_two_batteries.xml")
export AMPORA_POWERCFG_MODE=report
# The setup's German is the command's language too; the table is read in English here.
VANTREL_LOCALE=en timeout 120 wine "$win_ampora" >"$out/machine.txt" 2>&1 || true
check "ampora.exe without files shows this machine's batteries" \
  grep -q '^this PC .*Contoso Book 14 & Pen .* 84.7% .*Good' "$out/machine.txt"
timeout 120 wine "$win_ampora" --html "$(winpath "$out")\\page.html" >/dev/null 2>&1 || true
check "ampora.exe --html FILE writes powercfg's page" grep -q 'Battery report' "$out/page.html"

# --- The window's first start: no settings yet, so the setup's language.
settings_dir=$appdata/Vantrel/ampora
rm -rf "$settings_dir"
window() { # NAME [REPORT...]: a screenshot of the window into OUT_DIR/NAME.png, its log into OUT_DIR/NAME.log
  local name=$1 status=0
  shift
  timeout 200 wine "$instdir/quillmoss.exe" --screenshot "$(winpath "$out")\\$name.png" "$@" >"$out/$name.log" 2>&1 ||
    status=$?
  echo "$status"
}
status=$(window first-start)
check "the window starts and saves its picture" test "$status" = 0 -a -s "$out/first-start.png"
check "it speaks German, the setup's language" \
  grep -q 'interface language de (stored: none installer: de' "$out/first-start.log"
check "it shows the batteries" grep -q 'read 2 batteries' "$out/first-start.log"
check "and keeps the language in settings.json" grep -q '"locale": "de"' "$settings_dir/settings.json"
check "Qt's own words in its dialogs are German too" \
  grep -q "Qt's own words de from qtbase qtdeclarative" "$out/first-start.log"

# --- Reports named on the command line open as the list of reports.
status=$(window reports tests/data/report_two_batteries.xml "$(winpath "$PWD/tests/data/one_battery_report.xml")")
check "reports named to the window, relative and absolute, are read into its list" \
  grep -q 'read 2 reports, 3 rows' "$out/reports.log"
check "and its picture is saved" test "$status" = 0 -a -s "$out/reports.png"

# --- powercfg missing, failing and never ending: the failure view and the command's message, never a hang.
failure_case() { # NAME MODE|missing EXPECTED
  local name=$1 mode=$2 expected=$3 start=$SECONDS
  if [[ $mode == missing ]]; then rm -f "$system32/powercfg.exe"; else cp "$stage_build/powercfg.exe" "$system32/"; fi
  export AMPORA_POWERCFG_MODE=$mode
  local command_status=0
  window "$name" >"$out/$name.status" &
  local window_job=$!
  VANTREL_LOCALE=en timeout 200 wine "$win_ampora" >"$out/$name.txt" 2>&1 || command_status=$?
  wait "$window_job"
  check "powercfg $name: the command says so" grep -q "$expected" "$out/$name.txt"
  check "powercfg $name: the command exits non-zero" test "$command_status" != 0 -a "$command_status" != 124
  check "powercfg $name: the window shows the failure" grep -q "could not read the batteries: .*$expected" "$out/$name.log"
  check "powercfg $name: the window ends by itself" test "$(<"$out/$name.status")" = 0 -a -s "$out/$name.png"
  echo "packaged: powercfg $name took $((SECONDS - start)) s"
}
failure_case missing missing 'cannot start .*powercfg'
failure_case failing fail 'powercfg exited with 3'
failure_case hanging hang 'stopped after running for 120 s'
rm -f "$system32/powercfg.exe"

# --- A theme change, made in the window, is written to %APPDATA%\Vantrel\ampora\settings.json.
cp "$stage_build/powercfg.exe" "$system32/"
export AMPORA_POWERCFG_MODE=report
before=$(grep -o '"themeMode": *"[a-z]*"' "$settings_dir/settings.json" || echo none)
wine "$instdir/quillmoss.exe" >"$out/theme.log" 2>&1 &
window_pid=$!
if wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ampora' | head -n1) && [[ -n $wid ]]; then
  width=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  # The theme button, second of the four at the header's end; clicked again while the window may still be
  # setting up (a busy machine), until the change is written.
  after=$before
  for _ in $(seq 10); do
    xdotool mousemove --window "$wid" $((width - 108)) 32 click 1
    for _ in $(seq 6); do
      after=$(grep -o '"themeMode": *"[a-z]*"' "$settings_dir/settings.json" 2>/dev/null || echo none)
      [[ $after != "$before" ]] && break 2
      sleep 0.5
    done
  done
  check "a theme change is written to settings.json ($before -> $after)" test "$after" != "$before"
  # Ctrl+O: the system's folder dialog, a window of its own, and Escape back to the list's window.
  windows_before=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
  xdotool key --window "$wid" ctrl+o
  dialog=""
  for _ in $(seq 30); do
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$wid" | head -n1 || true)
    (($(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l) > windows_before)) && break
    dialog=""
    sleep 0.5
  done
  check "Ctrl+O opens the system's folder dialog" test -n "$dialog"
  [[ -n $dialog ]] && xdotool key --window "$dialog" Escape
  sleep 1
  check "and Escape closes it, the window still there" kill -0 "$window_pid"
  xdotool key --window "$wid" ctrl+q
else
  bad "the window did not show"
fi
for _ in $(seq 20); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.5; done
check "Ctrl+Q closes the window" bash -c "! kill -0 $window_pid 2>/dev/null"
kill "$window_pid" 2>/dev/null || true
rm -f "$system32/powercfg.exe"

# --- The uninstaller removes what the setup placed, and keeps the settings.
timeout 120 wine "$instdir/uninstall.exe" /S >/dev/null 2>&1 || true
# It copies itself to the temporary folder and works from there, so its end is waited for.
for _ in $(seq 60); do [[ -e $instdir ]] || break; sleep 0.5; done
check "the uninstaller removes the installation folder" test ! -e "$instdir"
check "and the shortcut" test ! -e "$shortcut"
check "and InstallerLanguage" test -z "$(regvalue 'HKCU\Software\Vantrel\ampora' InstallerLanguage)"
check "and the installed-programs entry" bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
check "and keeps the user's settings" test -f "$settings_dir/settings.json"

# --- For every user, from an administrator, in Japanese.
machine_dir=$(unixpath 'C:\Program Files\Vantrel\Ampora')
timeout 120 wine "$setup" /S /AllUsers /LANG=ja >/dev/null 2>&1 || bad "the per-machine setup exited with $?"
check "/AllUsers installs under Program Files" test -f "$machine_dir/quillmoss.exe"
check "InstallerLanguage ja in HKLM" test "$(regvalue 'HKLM\Software\Vantrel\ampora' InstallerLanguage)" = ja
timeout 120 wine "$machine_dir/uninstall.exe" /AllUsers /S >/dev/null 2>&1 || true
for _ in $(seq 60); do [[ -e $machine_dir ]] || break; sleep 0.5; done
check "its uninstaller removes it" test ! -e "$machine_dir"
check "and its InstallerLanguage" test -z "$(regvalue 'HKLM\Software\Vantrel\ampora' InstallerLanguage)"
timeout 120 wine "$setup" /S /LANG=xx >/dev/null 2>&1 && bad "an unknown /LANG was taken" || ok "an unknown /LANG is refused"

echo "packaged: $failures failed"
((failures == 0))
