#!/usr/bin/env bash
# Installs the game and plays the installed program in a real window: from the launch screen into a new world,
# where it breaks one leaf and closes. Run it under an X server.
#   play_in_a_window.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
[[ -f $work/prefix/share/applications/brindlecot.desktop ]]

buttons=(launch.play consent.accept menu.play worlds.new create.survival create.confirm)
leaves_of_a_new_world=14

# The headless driver takes the same way, and says where each button lies.
declare -A centre
way=
for id in "${buttons[@]}"; do
    widget=$(printf '%swidgets\n' "$way" | "$build/brindlecot-drive" 2>/dev/null | tail -1 | grep -oE "\{[^{}]*\"id\":\"$id\"[^{}]*\}")
    for field in x y w h; do
        [[ $widget =~ \"$field\":([0-9]+) ]] && declare "$field=${BASH_REMATCH[1]}"
    done
    centre[$id]="$((x + w / 2)) $((y + h / 2))"
    way+="tap $id"$'\n'"wait 0.5"$'\n'
done

# play PAUSE: seconds to leave the game between two steps.
play() {
    local home=$work/home$1 window
    mkdir "$home"
    HOME=$home XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_CACHE_HOME= LC_ALL=C LANGUAGE= ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11 \
        "$work/prefix/bin/brindlecot" &
    game=$!
    # Stopped, or the slower try would find this window beside its own.
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Brindlecot) || {
        kill "$game"
        wait "$game"
        return 1
    }
    press() { xdotool sleep "$1" mousemove --window "$window" "$2" "$3" sleep 0.1 mousedown 1 sleep "$4" mouseup 1; }

    sleep "$1"
    xdotool windowfocus "$window"
    for id in "${buttons[@]}"; do
        [[ $id == create.survival ]] && xdotool sleep "$1" type Home
        press "$1" ${centre[$id]} 0.1
    done
    sleep "$1"
    press "$1" 640 458 $((2 * $1)) # The leaf under the player's feet.

    kill -TERM "$game" # Arrives as the same event as the window's close button.
    wait "$game" || return
    local leaves
    leaves=$(grep -ao '"Oak Leaf"' "$home/.local/share/brindlecot/Home" | wc -l)
    ((leaves > 0 && leaves < leaves_of_a_new_world))
}

# Nothing tells a click that the screen is ready for it, so a slow machine gets a second, slower try.
play 1 || play 5
