// The quit signals, named in one place.
#include "hosts/common/quit_signals.h"
#include <pthread.h>

void QuitSignals(sigset_t *signals)
{
    // Emptied first, since sigaddset needs an initialised set.
    sigemptyset(signals);
    sigaddset(signals, SIGTERM);
    sigaddset(signals, SIGINT);
    sigaddset(signals, SIGHUP);
}

void BlockQuitSignals(sigset_t *previous)
{
    sigset_t signals;
    QuitSignals(&signals);
    // SIG_BLOCK adds to the mask, so signals already blocked stay blocked.
    pthread_sigmask(SIG_BLOCK, &signals, previous);
}
