#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine (with its dependencies), checks what it
# installed and starts the installed program on a virtual X server until its main window is mapped.
# Running it again rebuilds and reinstalls the same way.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly build=build/package
readonly app_id=io.github.hobtools.HobCalculator
readonly main_caption="Расчет зуборезного инструмента"
readonly window_timeout=30

passed=0
pass() {
  echo "ok: $*"
  passed=$((passed + 1))
}
fail() {
  echo "FAILED: $*" >&2
  echo "package: $passed passed, 1 failed"
  exit 1
}

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

tools/setup.sh

# The package: a Release build without the tests, packed by CPack.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOB_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/hob-calculator_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/hob-calculator_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single hob-calculator .deb"
deb=$(realpath "${debs[0]}")
pass "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6widgets6 libcups2; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
pass "depends on $depends"

# The windows and the report: libraries the program loads when they are asked for.
readonly toolkit_parts=/usr/lib/hob-calculator
expected_files=(
  /usr/bin/hob-calculator
  "$toolkit_parts/libhob-calculator-windows.so"
  "$toolkit_parts/libhob-calculator-report.so"
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "/usr/share/mime/packages/$app_id.xml"
)
for size in 16 24 32 48 64 128 256; do
  expected_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
readonly design_type=application/x-hob-calculator-design
contents=$(dpkg-deb -c "$deb")
for file in "${expected_files[@]}"; do
  [[ $contents == *" .$file"* ]] || fail "the package lacks $file"
done
pass "holds the program, its windows' and report's libraries, the desktop file, the icon at every size and the design files' MIME type"

# apt-get pulls the dependencies; --reinstall replaces a package of the same version.
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall "$deb" >/dev/null
installed=$(dpkg-query -L hob-calculator)
for file in "${expected_files[@]}"; do
  grep -qxF "$file" <<<"$installed" || fail "dpkg did not install $file"
done
pass "installed with dpkg"

desktop-file-validate "/usr/share/applications/$app_id.desktop" ||
  fail "the installed desktop file is not valid"
missing_libraries=$(ldd /usr/bin/hob-calculator "$toolkit_parts"/*.so | grep 'not found' || true)
[[ -z $missing_libraries ]] || fail "the installed program misses libraries: $missing_libraries"
pass "installed desktop file valid, every library found"

# The triggers of shared-mime-info and desktop-file-utils have registered the design files.
[[ -f /usr/share/mime/$design_type.xml ]] ||
  fail "the MIME database does not know $design_type"
grep -q "^$design_type=\(.*;\)\?$app_id.desktop;" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop database does not open $design_type with $app_id.desktop"
# A user of their own: no choices of this machine's users in the way. xdg-mime reads the
# MIME database through mimetype outside a desktop and through gio in GNOME, as file managers
# do; a design file is known by its name and, named as any JSON or with no ending, by its
# content.
probe=$(mktemp -d)
/usr/bin/hob-calculator --json >"$probe/gear.hob.json"
cp "$probe/gear.hob.json" "$probe/gear.json"
cp "$probe/gear.hob.json" "$probe/gear"
for desktop in "" GNOME; do
  where=${desktop:-no desktop}
  default_application=$(XDG_CONFIG_HOME=$probe XDG_CURRENT_DESKTOP=$desktop xdg-mime query default "$design_type")
  [[ $default_application == "$app_id.desktop" ]] ||
    fail "xdg-mime ($where) opens $design_type with \"$default_application\", not $app_id.desktop"
  for file in gear.hob.json gear.json gear; do
    file_type=$(XDG_CONFIG_HOME=$probe XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$probe/$file")
    [[ $file_type == "$design_type" ]] ||
      fail "xdg-mime ($where) takes $file for \"$file_type\", not $design_type"
  done
done
rm -rf "$probe"
pass "design files are $design_type by name and by content and open with $app_id.desktop"

# The installed program on its own X server, stopped by its process id afterwards.
work=$(mktemp -d)
xvfb_pid=
app_pid=
stop() {
  if [[ -n $1 ]] && kill "$1" 2>/dev/null; then
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$app_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb gave no display number"
display=":$(head -n1 "$work/display")"

DISPLAY=$display QT_QPA_PLATFORM=xcb /usr/bin/hob-calculator >"$work/app.log" 2>&1 &
app_pid=$!
if ! window=$(DISPLAY=$display timeout "$window_timeout" \
  xdotool search --sync --all --onlyvisible --pid "$app_pid" --name "^$main_caption\$"); then
  fail "no main window \"$main_caption\" within ${window_timeout} s: $(cat "$work/app.log")"
fi
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after mapping its window: $(cat "$work/app.log")"
pass "the installed program mapped its main window ($window) and keeps running"
stop "$app_pid"
app_pid=

# A design file opened as a file manager opens it: xdg-open starts the installed program on
# it, and its main window names the file.
/usr/bin/hob-calculator --json --degree 8 --module 3 --hand left >"$work/gear.hob.json"
mkdir "$work/config"
XDG_CONFIG_HOME=$work/config DISPLAY=$display QT_QPA_PLATFORM=xcb \
  xdg-open "$work/gear.hob.json" >"$work/open.log" 2>&1 &
opener_pid=$!
if ! opened=$(DISPLAY=$display timeout "$window_timeout" \
  xdotool search --sync --all --onlyvisible --name "^gear.hob.json - $main_caption\$"); then
  stop "$opener_pid"
  fail "xdg-open showed no main window of gear.hob.json within ${window_timeout} s: $(cat "$work/open.log")"
fi
app_pid=$(DISPLAY=$display xdotool getwindowpid "$opened")
pass "xdg-open of a design file opens it in the installed program ($opened)"
stop "$app_pid"
stop "$opener_pid"

echo "package: $passed passed, 0 failed"
