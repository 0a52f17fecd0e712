// The signals that end a run as closing the window does, for the hosts that
// run as a process of their own: SIGTERM (a shutdown, kill), SIGINT (Ctrl+C
// in a terminal) and SIGHUP (the session that started the game logs out).
#pragma once
#include <csignal>

// Fills *signals with exactly the quit signals. Called wherever a thread
// blocks them or waits for them, so that every place names the same ones.
void QuitSignals(sigset_t *signals);
// Blocks the quit signals in the calling thread (and in the threads it
// starts from now on); the mask before is left in *previous.
void BlockQuitSignals(sigset_t *previous);
