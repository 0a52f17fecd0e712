// The names by which the page (web/index.html) and the browser host's
// JavaScript (hosts/web/web_host.js, hosts/web/data_files.js) hand each other
// things on each run's Module, listed once: the build writes this file into
// the page's script (web/web.cmake, @KALUNDO_NAMES@) and gives it to the
// program as a --pre-js, so both read the same names.
var KalundoNames = {
  // Set by the page before the run:
  Context: 'kalundoContext',          // the canvas's opaque 2D context, if the page has made it already
  SoundWanted: 'kalundoSoundWanted',  // (): the player's choice of sound, true for on
  SoundState: 'kalundoSoundState',    // (state): "on", "paused" (the browser stopped a wanted sound) or "none" (no WebAudio)
  Tell: 'kalundoTell',                // (fact): what happened, for a screen reader (see web_host.js's JsTell)
  Ended: 'kalundoEnded',              // (status, score): the run is over
  DataDamaged: 'kalundoDataDamaged',  // (): kalundo.data is not the file this program was built with
  // Set by the host, called by the page:
  SoundChanged: 'kalundoSoundChanged' // (): the player turned the sound on or off
};
