# Shared start of the figure scripts: the built programs, a work folder, and
# the window tests' steps (a private X server, the fixture, screen polling).
# Run the scripts from the project root after a build; BUILD names another
# build folder.
BUILD=${BUILD:-build}
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
case $BUILD in /*) ;; *) BUILD=$ROOT/$BUILD ;; esac
export KALUNDO=$BUILD/kalundo KALUNDO_SIM=$BUILD/kalundo-sim KALUNDO_TONES=$BUILD/kalundo-tones \
    KALUNDO_WM_CLOSE=$BUILD/kalundo-wm-close KALUNDO_DATA=$ROOT/data
FIRST_FRAME=$BUILD/kalundo-first-frame
AUDIO_CLOCK=$BUILD/kalundo-audio-clock
WORK=${WORK:-${TMPDIR:-/tmp}/kalundo-measure-$(basename "$0" .sh)}
SEED=7
. "$ROOT/tests/window/lib.sh"
need_tools Xvfb xdotool import convert compare
