# The tones a run should play, as kalundo-tones expectations, from the
# harness's event list of the same run (kalundo-sim --events): each tone
# from its Sound to the next Sound or NoSound, a tone running on into one of
# the same pitch heard as one, and each silence at its length, except a
# silence in which the game drew a screen or waited for a press (0:*: the
# window's drawing and the player take their own time). Every press comes
# after a silence.
# Sourced by the sound tests.
#   tones_of_run EVENTS
tones_of_run() {
    awk '
        function close_tone(t) {
            if (playing) { n++; f[n] = playing; ms[n] = t - since; playing = 0; since = t }
        }
        function close_silence(t) {
            if (!playing && started && (t > since || forced)) { n++; f[n] = 0; ms[n] = loose ? -1 : t - since }
            loose = forced = 0
        }
        $2 == "sound" {
            if (playing == $3) next
            if (playing) close_tone($1); else close_silence($1)
            playing = $3; since = $1; started = 1
        }
        $2 == "nosound" { close_tone($1) }
        $2 == "draw" { if (!playing) loose = 1 }
        # The player presses after a wait of their own: a silence of any
        # length comes before the press'"'"'s beep, even where the harness'"'"'s
        # presses come at once.
        $2 == "press" { if (!playing && started) { loose = forced = 1; close_silence($1); since = $1 } }
        END {
            # Tones of one pitch that meet are one tone, and silences that
            # meet one silence.
            for (i = 1; i <= n; i++) {
                if (m > 0 && f[m] == f[i]) { ms[m] = ms[m] < 0 || ms[i] < 0 ? -1 : ms[m] + ms[i]; continue }
                if (!f[i] && ms[i] == 0) continue
                m++; f[m] = f[i]; ms[m] = ms[i]
            }
            for (i = 1; i <= m; i++) printf "%s%s:%s", (i > 1 ? " " : ""), f[i], (ms[i] < 0 ? "*" : ms[i])
            print ""
        }' "$1"
}
