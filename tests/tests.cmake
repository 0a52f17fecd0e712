# The tests of the real program in a window: games played with real clicks
# under a virtual X server and compared with the harness, closing, running
# without a display, and the speaker's tones captured with SDL's disk audio
# driver. Included at the end of CMakeLists.txt.

find_package(X11)

# Finds the tones in a sound capture and checks them against a run's tunes.
add_executable(kalundo-tones tests/window/tones.cpp)

if(X11_FOUND)
  # Closes a window as a window manager does (WM_DELETE_WINDOW).
  add_executable(kalundo-wm-close tests/window/wm_close.cpp)
  target_link_libraries(kalundo-wm-close PRIVATE X11::X11)
  # Times a program's start until its window first shows the title screen.
  add_executable(kalundo-first-frame tests/window/first_frame.cpp)
  target_link_libraries(kalundo-first-frame PRIVATE X11::X11)
endif()
