#!/usr/bin/env bash
# screenshot_test.sh BUILD_DIR: renders through a real desktop window under a
# virtual X display and checks the pictures. Needs xvfb-run (package xvfb).
set -euo pipefail
build=${1:?usage: tests/screenshot_test.sh BUILD_DIR}
run() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

# The test scenes: not blank, glyphs in each language's label, a flash that covers only
# the sprites' pixels (window and off-screen alike); digits on the baseline of East
# Asian glyphs.
run "$build/tests/engine_tests" --gtest_filter='Screenshot.*:SpriteFlashScreenshot.*:TextBaselineScreenshot.*' --gtest_brief=1

# The water reflection: a mirrored, tinted band below the water line, off-screen
# and through the window.
run "$build/tests/enemies_tests" --gtest_filter='WaterReflectionScreenshot.*' --gtest_brief=1

# Bot runs in the window (as runbot --window plays them), written as PNGs beside
# the build and checked not to be blank: a room being fought and the result of
# the short lost run; each popup of the whole chapter-1 run (the roulette, the
# blessing, the pause, a level-up choice, the resurrection offer, the result and
# what it granted over the lobby).
shots="room result full_roulette full_blessing full_pause full_levelup full_resurrection full_result
  full_grant"
for name in $shots; do rm -f "$build/runbot_$name.png"; done
run "$build/tests/apps_tests" --gtest_filter='RunBotWindowTest.*' --gtest_brief=1
for png in $(for name in $shots; do echo "$build/runbot_$name.png"; done); do
  [ -s "$png" ] || { echo "screenshot_test: $png was not written" >&2; exit 1; }
done

# The complete lobby walk: a picture of every tab and popup, each checked not
# to be blank, written as walk_*.png beside the build.
rm -f "$build"/walk_*.png
run "$build/tests/apps_tests" --gtest_filter='CompleteLobbyWalkTest.*' --gtest_brief=1
[ -s "$build/walk_lobby.png" ] || { echo "screenshot_test: $build/walk_lobby.png was not written" >&2; exit 1; }

# The roulette robot of a fresh chapter-1 run, its pointer turning.
shot="$build/runbot_roulette.png"
rm -f "$shot"
run "$build/tests/runbot" --scenario chapter1-roulette --frames 300 --screenshot "$shot" >/dev/null
[ -s "$shot" ] || { echo "screenshot_test: $shot was not written" >&2; exit 1; }

# The game's own capture through the window.
shot="$build/play_window.png"
rm -f "$shot"
run "$build/apps/vellmoor" --screenshot "$shot" --frames 30
[ -s "$shot" ] || { echo "screenshot_test: $shot was not written" >&2; exit 1; }
# A room of the first chapter with its monsters, traps, walls and the hero in
# view, drawn by the room smoke as the hero walks up to a monster (the test
# checks that something is drawn ahead of the hero).
# The same for a room of the second and of the third chapter, and every
# later boss mid-fight in its room, fought by its row's hero.
rooms="room_monsters room_chapter2 room_chapter3 boss_row2 boss_row4 boss_row5 boss_row6 boss_row8 boss_row9 boss_row10"
for name in $rooms; do rm -f "$build/$name.png"; done
run "$build/tests/run_tests" --gtest_filter='Folders/ARoomOfEachFolder.*:Rows/EachLaterBoss.*' --gtest_brief=1
for name in $rooms; do
  [ -s "$build/$name.png" ] || { echo "screenshot_test: $build/$name.png was not written" >&2; exit 1; }
done

echo "screenshot_test: ok"
