# The tests beyond the test binary: that a face cannot be drawn by the entry of
# the other format, and the tests of the real program in a window: games
# played with real clicks under a virtual X server and compared with the
# harness, closing, running without a display, and the speaker's tones
# captured with SDL's disk audio driver. Included at the end of CMakeLists.txt.

find_package(X11)

# A face handed to the text entry of the other format does not compile; the
# same file with the faces the right way round does.
foreach(faces RIGHT_FACES GRADIENT_AS_SOLID SOLID_AS_GRADIENT)
  add_test(NAME text.faces-${faces} COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DKALUNDO_${faces}
    -I${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/text_wrong_face.cpp)
  if(NOT faces STREQUAL RIGHT_FACES)
    set_tests_properties(text.faces-${faces} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()

# kalundo-lists' tests call its library and run the program.
target_link_libraries(kalundo_tests PRIVATE kalundo_lists)
# The page's entry to them, compiled for the desktop (it includes nothing of the browser's).
target_sources(kalundo_tests PRIVATE ${PROJECT_SOURCE_DIR}/hosts/web/web_words.cpp)
target_compile_definitions(kalundo_tests PRIVATE KALUNDO_LISTS="$<TARGET_FILE:kalundo-lists>")
add_dependencies(kalundo_tests kalundo-lists)

# The game on the null host ends by itself: at its first press with the
# shipped files, at the error stop without them.
add_test(NAME null.runs COMMAND bash ${PROJECT_SOURCE_DIR}/tests/null/runs.sh $<TARGET_FILE:kalundo-null>
  ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/test-fixtures/null-runs)
set_tests_properties(null.runs PROPERTIES TIMEOUT 60)

# The shipped lists are what tools/make_lists.py writes from its themes, spelt
# by kalundo-lists itself: written again into the build, they are the same bytes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME lists.shipped-from-themes COMMAND sh -c "rm -rf \"$1\" && \"$2\" \"$3\" --kalundo-lists \"$4\" \
    --out \"$1\" >/dev/null && for n in $(seq 1 30); do cmp \"$1/LISTE$n.TXT\" \"$5/LISTE$n.TXT\" || exit 1; done" sh
  ${PROJECT_BINARY_DIR}/test-fixtures/lists-from-themes ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make_lists.py
  $<TARGET_FILE:kalundo-lists> ${PROJECT_SOURCE_DIR}/data)

# Finds the tones in a sound capture and checks them against a run's tunes.
add_executable(kalundo-tones tests/window/tones.cpp)

if(X11_FOUND)
  # Closes a window as a window manager does (WM_DELETE_WINDOW).
  add_executable(kalundo-wm-close tests/window/wm_close.cpp)
  target_link_libraries(kalundo-wm-close PRIVATE X11::X11)
  # Times a program's start until its window first shows the title screen.
  add_executable(kalundo-first-frame tests/window/first_frame.cpp)
  target_link_libraries(kalundo-first-frame PRIVATE X11::X11)
  # Notes when a sound capture grows and when the mouse is pressed, to set
  # the beeps' samples against the clicks in time.
  add_executable(kalundo-audio-clock tests/window/audio_clock.cpp)
  target_link_libraries(kalundo-audio-clock PRIVATE X11::X11 X11::Xi)
  # Counts the drawing on a window (the DAMAGE extension).
  if(X11_Xdamage_FOUND)
    add_executable(kalundo-damage tests/window/damage.cpp)
    target_link_libraries(kalundo-damage PRIVATE X11::X11 X11::Xdamage)
  endif()
endif()

# The window tests need the X helpers; each starts its own X server.
if(X11_FOUND)
  set(KALUNDO_WINDOW_ENV
    KALUNDO=$<TARGET_FILE:kalundo>
    KALUNDO_SIM=$<TARGET_FILE:kalundo-sim>
    KALUNDO_TONES=$<TARGET_FILE:kalundo-tones>
    KALUNDO_WM_CLOSE=$<TARGET_FILE:kalundo-wm-close>
    KALUNDO_DATA=${PROJECT_SOURCE_DIR}/data)
  if(KALUNDO_SANITIZE)
    list(APPEND KALUNDO_WINDOW_ENV
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/window/lsan.supp:print_suppressions=0)
  endif()
  set(KALUNDO_WINDOW_DIR ${PROJECT_SOURCE_DIR}/tests/window)
  set(KALUNDO_WORK ${PROJECT_BINARY_DIR}/test-fixtures)

  # Whole games, every screen compared with the harness: clicked at 1x, at
  # 2x, and in windows with black bars at 1x and 2x; typed on the keyboard
  # (letters in both cases, Esc for the end key); and pairs of presses, one
  # typed and one clicked, sent together during a beep (`P/Q`): only the
  # later counts, whatever made it. Two-line lists go on to a next game (then
  # the window is closed); "." is the end key.
  foreach(game
      "1x|640x480|ARBRE\\r\\nARBRE\\r\\n|R C B E C D .|click"
      "2x|1280x960|ARBRE\\r\\nARBRE\\r\\n|C D F G H I|click"
      "bars-1x|1000x900|ARBRE\\r\\nARBRE\\r\\n|R A B E|click"
      "bars-2x|1400x1000|ARBRE\\r\\n|X R .|click"
      "typed-1x|640x480|ARBRE\\r\\nARBRE\\r\\n|R C B E C D .|type"
      "typed-pairs-bars|1000x900|ARBRE\\r\\nARBRE\\r\\n|R C/B E C X/.|type"
      "clicked-pairs-2x|1280x960|ARBRE\\r\\nARBRE\\r\\n|C D/F G H/R A B E|click")
    string(REPLACE "|" ";" fields "${game}")
    list(GET fields 0 name)
    list(GET fields 1 size)
    list(GET fields 2 words)
    list(GET fields 3 keys)
    list(GET fields 4 input)
    add_test(NAME window.game-${name} COMMAND bash ${KALUNDO_WINDOW_DIR}/play.sh ${size} ${words} ${keys})
    set_tests_properties(window.game-${name} PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-game-${name};INPUT=${input}")
  endforeach()

  # Closing the window during the title tune and during the win tune, with
  # the tunes timed on the audio clock and, without audio, on the wall clock.
  foreach(close "title-tune|500" "win-tune|3000")
    string(REPLACE "|" ";" fields "${close}")
    list(GET fields 0 name)
    list(GET fields 1 at)
    foreach(audio dummy none)
      add_test(NAME window.close-in-${name}-audio-${audio} COMMAND bash ${KALUNDO_WINDOW_DIR}/close.sh ${at} ${audio})
      # Under the sanitizers the leak check at exit alone takes about 200 ms;
      # the other window tests check for leaks.
      set_tests_properties(window.close-in-${name}-audio-${audio} PROPERTIES
        ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-close-${name}-${audio};ASAN_OPTIONS=detect_leaks=0")
    endforeach()
  endforeach()

  # SIGTERM and SIGHUP (a session that logs out) during the title tune end
  # the run as closing the window does.
  foreach(signal TERM HUP)
    add_test(NAME window.sig${signal}-in-title-tune COMMAND bash ${KALUNDO_WINDOW_DIR}/close.sh 500 dummy ${signal})
    set_tests_properties(window.sig${signal}-in-title-tune PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-sig${signal};ASAN_OPTIONS=detect_leaks=0")
  endforeach()

  # A sound device that stops taking samples (a FIFO whose reader is
  # stopped): clicks are still taken, the waits keep their wall-clock length,
  # and closing, SIGTERM and the end key's shutdown end the run with status 0
  # in time.
  foreach(how close sigterm end-key)
    add_test(NAME window.stuck-sound-${how} COMMAND bash ${KALUNDO_WINDOW_DIR}/stuck_sound.sh ${how})
    set_tests_properties(window.stuck-sound-${how} PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-stuck-sound-${how};ASAN_OPTIONS=detect_leaks=0")
  endforeach()

  # Waiting for a click in silence: the game's thread sleeps until a resize
  # wakes it, and SIGINT ends the run at once (timed, so without the leak
  # check at exit, as the closing tests).
  add_test(NAME window.idle-wait COMMAND bash ${KALUNDO_WINDOW_DIR}/idle.sh)
  set_tests_properties(window.idle-wait PROPERTIES
    ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-idle-wait;ASAN_OPTIONS=detect_leaks=0")

  # Error stops shown until the window is closed, then the error's number:
  # with stderr a pipe nobody reads, with FIFOs for word lists, with
  # /dev/zero for ALPHA.TXT.
  foreach(case closed-stderr fifo-list zero-alpha)
    add_test(NAME window.error-stop-${case} COMMAND bash ${KALUNDO_WINDOW_DIR}/error_stop.sh ${case})
    set_tests_properties(window.error-stop-${case} PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/window-error-stop-${case}")
  endforeach()

  # The frame drawn again for an expose or a resize, not for the pointer.
  if(X11_Xdamage_FOUND)
    add_test(NAME window.fresh-frame-only-when-needed COMMAND bash ${KALUNDO_WINDOW_DIR}/fresh_frame.sh)
    set_tests_properties(window.fresh-frame-only-when-needed PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};KALUNDO_DAMAGE=$<TARGET_FILE:kalundo-damage>;WORK=${KALUNDO_WORK}/window-fresh-frame")
  endif()

  add_test(NAME window.no-display COMMAND bash ${KALUNDO_WINDOW_DIR}/no_display.sh)
  set_tests_properties(window.no-display PROPERTIES ENVIRONMENT "${KALUNDO_WINDOW_ENV}")

  # The speaker captured with SDL's disk audio driver. With seed 3 the lists
  # "A" and "ARBRE" give first A, won at once, then ARBRE: R, then the end
  # key. The last beep runs straight into the loss tune's first tone. Once
  # as it is, once with two processor burners alongside, and once with a
  # wait of 0.5 s on each board, so that the device rests (kept, its
  # callback resting) and the next beep wakes it.
  set(KALUNDO_TONES_OF_RUN
    950:100 900:100 950:300 300:200 0:25 300:300 0:*
    300:200 0:10 500:200 0:60 400:200 0:10 700:500 0:*
    300:300 0:*
    300:300 200:400 0:5 100:300 0:90 75:300 0:10 50:500)
  foreach(variant plain loaded rests)
    set(name sound.tunes-and-beeps)
    set(load 0)
    set(pause 0)
    if(variant STREQUAL loaded)
      set(name sound.tunes-and-beeps-loaded)
      set(load 2)
    elseif(variant STREQUAL rests)
      set(name sound.tunes-and-beeps-after-rests)
      set(pause 0.5)
    endif()
    add_test(NAME ${name} COMMAND bash ${KALUNDO_WINDOW_DIR}/play.sh 640x480 [[A\r\nARBRE\r\n]] "R ."
      ${KALUNDO_TONES_OF_RUN})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/${name};SEED=3;LOAD=${load};PAUSE=${pause}")
  endforeach()

  # The game heard as a desktop plays it, through a private sound server
  # recorded at its sink's monitor (tests/window/sound_server.sh): a game
  # typed with waits before the keys, through PulseAudio (also beside a
  # PipeWire for video alone), PipeWire's pulse server and PipeWire itself;
  # the server killed and started again mid-game, while the game waits or
  # while it plays; the server stopped
  # for a second; the game's process stopped in the middle of a tune's note.
  # Each is skipped, with the reason, where its server cannot start.
  foreach(run "pulseaudio|pulseaudio|play|pulseaudio" "pulseaudio+video|pulseaudio|play|pulseaudio-beside-video"
      "pipewire|pulseaudio|play|pipewire-pulse"
      "pipewire|pipewire|play|pipewire" "pulseaudio|pulseaudio|restart|restart-pulseaudio"
      "pipewire|pipewire|restart|restart-pipewire" "pulseaudio|pulseaudio|restart-in-tune|restart-in-tune-pulseaudio"
      "pipewire|pipewire|restart-in-tune|restart-in-tune-pipewire" "pulseaudio|pulseaudio|stall|stalled"
      "pulseaudio|pulseaudio|stop|stopped-mid-tune" "pipewire|pipewire|stop|stopped-mid-tune-pipewire")
    string(REPLACE "|" ";" fields "${run}")
    list(GET fields 0 server)
    list(GET fields 1 driver)
    list(GET fields 2 mode)
    list(GET fields 3 name)
    add_test(NAME sound.server-${name} COMMAND bash ${KALUNDO_WINDOW_DIR}/server_play.sh ${server} ${driver} ${mode})
    set_tests_properties(sound.server-${name} PROPERTIES
      ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/sound-server-${name};ASAN_OPTIONS=detect_leaks=0")
  endforeach()

  get_property(KALUNDO_WINDOW_TESTS DIRECTORY PROPERTY TESTS)
  list(FILTER KALUNDO_WINDOW_TESTS INCLUDE REGEX "^(window|sound)\\.")
  set_tests_properties(${KALUNDO_WINDOW_TESTS} PROPERTIES LABELS window TIMEOUT 90 SKIP_RETURN_CODE 77)
endif()
