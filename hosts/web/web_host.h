// What the browser host's parts share: the canvas (web_video.cpp), the
// pointer and keys (web_input.cpp), the speaker (web_sound.cpp), the news for
// a screen reader (web_news.cpp) and the program's start and end
// (web_main.cpp). Their JavaScript halves are in web_host.js, an emscripten
// JS library; the names the page and that library call each other by are in
// page_names.js. Only these files include this header.
#pragma once
#include <cstdint>

// ---------------------------------------------------------------- the canvas

// Makes the palette's RGBA tables and shows nothing yet, when the display opens.
void OpenCanvas();
// Paints the screen on the page's canvas if a pixel changed since it was last
// painted (or nothing has been painted yet).
void PresentIfChanged();
// Sleeps until the browser has painted the canvas (100 ms at most).
extern "C" void JsSleepUntilPainted();

// ------------------------------------------------------- the pointer and keys

// Starts listening to the canvas's presses and the page's keys, when the
// display opens; stops at the end of the run.
void ListenToPage();
void StopListening();
// Shows the mouse pointer over the canvas (true) or hides it.
void ShowPointer(bool shown);

// ----------------------------------------------------------------- the speaker

// Sets up the page's side of the sound when the display opens; the audio
// itself is made at the first tone.
void SetUpSpeaker();
// Before the game waits for a click and at the end: the speaker plays out
// what was scheduled (200 ms at most).
void LetSpeakerFinish();
// At the end of the run: the audio context is closed.
void CloseSpeaker();

// -------------------------------------------------------------------- the news

// Called at every press query, before the host sleeps for input: tells a new
// game, the latest pick or a press on a letter already tried.
void NewsAtQuestion();
// Called after the host's wait for input, before the game takes the presses.
void NewsPressTaken();
// Called at every tone: the first one after a game is decided is its tune,
// and the game's end is told.
void NewsAtTone();
// Called at the end of the run with its exit status.
void TellRunEnd(int status);
