// The browser host's JavaScript (an emscripten JS library, linked with
// --js-library): the canvas, the page's presses and keys, the waits that hand
// the thread back to the browser, the news for a screen reader and the audio
// graph of the speaker. The C++ halves are hosts/web/web_*.cpp; what the page
// hands the program and takes from it goes by the names of page_names.js.
// Each function is called from the C++ side; the state they keep between
// calls is KalundoHost's.

var KalundoWebHost = {
  $KalundoHost: {
    audio: null,          // {context, tone, gain} once the audio graph is made
    audioWanted: false,   // the game has asked for sound (its first tone came)
    audioMissing: false,  // the browser has no WebAudio, or would not make it
    audioPaused: false,   // the speaker stopped being heard
    wokenAt: 0,           // performance.now() when a press last asked a paused sound to run
    wake: null,           // wakes the game's wait for input
    unlisten: null,       // takes the page's listeners away

    // The player's choice of sound (on when the page does not say).
    soundWanted: function () {
      var wanted = Module[KalundoNames.SoundWanted];
      return !wanted || wanted();
    },
    // Tells the page the sound's state.
    showSound: function () {
      var told = Module[KalundoNames.SoundState];
      if (!told) return;
      var a = KalundoHost.audio, state = 'on';
      if (KalundoHost.audioMissing) state = 'none';
      else if (KalundoHost.audioPaused && !(a && a.context.state === 'running')) state = 'paused';
      told(state);
    },
    // Makes the audio graph: a sine shaped into a square wave, into a gain
    // that starts silent.
    makeAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        KalundoHost.audioMissing = true;
        return;
      }
      try {
        var audio = new Context({ latencyHint: 'interactive' });
        var tone = audio.createOscillator();
        tone.type = 'sine';
        var square = audio.createWaveShaper();
        // An odd length puts the sine's zero on a point of the curve, so no
        // sample of the square comes out 0.
        var curve = new Float32Array(4097);
        for (var i = 0; i < curve.length; ++i) curve[i] = i < 2048 ? -1 : 1;
        square.curve = curve;
        var gain = audio.createGain();
        gain.gain.value = 0;
        tone.connect(square);
        square.connect(gain);
        gain.connect(audio.destination);
        tone.start();
        audio.onstatechange = KalundoHost.showSound;
        KalundoHost.audio = { context: audio, tone: tone, gain: gain };
        if (audio.state !== 'running') audio.resume().catch(function () {});
      } catch (e) {
        KalundoHost.audioMissing = true;
      }
    },
    // Asks a paused sound to run again (at every press or key: only a press
    // lets a page start its sound).
    wakeSound: function () {
      var a = KalundoHost.audio;
      if (a && KalundoHost.soundWanted() && a.context.state !== 'running' && a.context.state !== 'closed') {
        KalundoHost.wokenAt = performance.now();
        a.context.resume().catch(function () {});
      }
    },
    // The bytes of a C string, one character each (the game's letters).
    bytes: function (at) {
      var text = '';
      for (var c = HEAPU8[at]; c; c = HEAPU8[++at]) text += String.fromCharCode(c);
      return text;
    },
    // Silences the gain at once.
    hush: function (a) {
      a.gain.gain.cancelScheduledValues(0);
      a.gain.gain.value = 0;
    }
  },

  // Paints 640*480 RGBA pixels on the canvas.
  JsPaint: function (pixels) {
    var canvas = Module['canvas'];
    if (!canvas) return;
    if (!Module[KalundoNames.Context]) Module[KalundoNames.Context] = canvas.getContext('2d', { alpha: false });
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4);
    Module[KalundoNames.Context].putImageData(new ImageData(bytes, 640, 480), 0, 0);
  },

  JsFillWords: function (words, count, value) {
    HEAPU32.fill(value, words >> 2, (words >> 2) + count);
  },

  // The mouse pointer over the canvas: shown while the game waits for a click.
  JsShowCursor: function (shown) {
    if (Module['canvas']) Module['canvas'].style.cursor = shown ? 'default' : 'none';
  },

  // Listens to the page: a press on the canvas counts when the button, finger
  // or pen goes down (a pointer event; the mouse events a browser makes up
  // after a touch are no pointer events, so a tap is one press), mapped from
  // the canvas's size on the page to screen pixels; a typed letter (by its
  // key, or by its place on the keyboard, KeyA..KeyZ, when the layout types
  // no Latin letter) or Esc. Every press or key also brings back a sound the
  // browser paused.
  JsListen__deps: ['$KalundoHost'],
  JsListen: function () {
    var canvas = Module['canvas'];
    var onPointer = function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      KalundoHost.wakeSound();
      var box = canvas.getBoundingClientRect();
      if (box.width <= 0 || box.height <= 0) return;
      var x = Math.floor((e.clientX - box.left) * 640 / box.width);
      var y = Math.floor((e.clientY - box.top) * 480 / box.height);
      if (x >= 0 && y >= 0 && x < 640 && y < 480) _KalundoPress(x, y);
    };
    var onKey = function (e) {
      KalundoHost.wakeSound();
      if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
      var typed = 0;
      if (e.key === 'Escape') typed = 27;
      else if (/^[A-Za-z]$/.test(e.key)) typed = e.key.charCodeAt(0);
      else if (/^Key[A-Z]$/.test(e.code)) typed = e.code.charCodeAt(3);
      if (typed && _KalundoType(typed)) e.preventDefault();
    };
    var onMenu = function (e) { e.preventDefault(); };
    if (canvas) {
      canvas.addEventListener('pointerdown', onPointer);
      canvas.addEventListener('contextmenu', onMenu);
    }
    window.addEventListener('keydown', onKey);
    KalundoHost.unlisten = function () {
      if (canvas) {
        canvas.removeEventListener('pointerdown', onPointer);
        canvas.removeEventListener('contextmenu', onMenu);
      }
      window.removeEventListener('keydown', onKey);
    };
  },

  JsUnlisten__deps: ['$KalundoHost'],
  JsUnlisten: function () {
    if (KalundoHost.unlisten) KalundoHost.unlisten();
    KalundoHost.unlisten = null;
  },

  // Sleeps until a press or a typed key wakes it: no timer runs meanwhile.
  JsSleepUntilInput__deps: ['$KalundoHost'],
  JsSleepUntilInput: function () {
    Asyncify.handleSleep(function (wakeUp) {
      var woken = false;  // two presses in one task wake it once
      KalundoHost.wake = function () {
        if (woken) return;
        woken = true;
        KalundoHost.wake = null;
        wakeUp();
      };
    });
  },

  // Wakes JsSleepUntilInput, once the input handler that calls this has returned.
  JsWakeSleeper__deps: ['$KalundoHost'],
  JsWakeSleeper: function () {
    var wake = KalundoHost.wake;
    if (wake) Promise.resolve().then(wake);
  },

  // Sleeps until the browser has painted the canvas (or 100 ms at most, for a
  // page in the background, which paints nothing).
  JsSleepUntilPainted: function () {
    Asyncify.handleSleep(function (wakeUp) {
      var done = false;
      var finish = function () {
        if (done) return;
        done = true;
        wakeUp();
      };
      requestAnimationFrame(function () { setTimeout(finish, 0); });
      setTimeout(finish, 100);
    });
  },

  // The seed= parameter of the page's address, or "" (into buffer, size bytes).
  JsSeedParameter: function (buffer, size) {
    var seed = new URLSearchParams(location.search).get('seed') || '';
    stringToUTF8(seed, buffer, size);
  },

  JsRunEnded: function (status, score) {
    if (Module[KalundoNames.Ended]) Module[KalundoNames.Ended](status, score);
  },

  // One fact for the page's live region (see web_news.cpp), handed to the
  // page as { what, letter, inWord, word, tried, misses, score, status },
  // which the page phrases in the player's language.
  JsTell__deps: ['$KalundoHost'],
  JsTell: function (what, letter, inWord, word, tried, misses, score, status) {
    var tell = Module[KalundoNames.Tell];
    if (!tell) return;
    tell({
      what: KalundoHost.bytes(what), letter: letter ? String.fromCharCode(letter) : '', inWord: !!inWord,
      word: KalundoHost.bytes(word), tried: KalundoHost.bytes(tried), misses: misses, score: score, status: status
    });
  },

  // ------------------------------------------------------------ the speaker

  // The page's side of the sound: its choice followed, when the player turns
  // the sound on or off.
  JsAudioSetUp__deps: ['$KalundoHost'],
  JsAudioSetUp: function () {
    KalundoHost.audioPaused = false;
    Module[KalundoNames.SoundChanged] = function () {
      var a = KalundoHost.audio;
      if (KalundoHost.soundWanted()) {
        if (a) KalundoHost.wakeSound();
        else if (KalundoHost.audioWanted) KalundoHost.makeAudio();
      } else if (a) {
        KalundoHost.hush(a);
        a.context.suspend().catch(function () {});
      }
      KalundoHost.showSound();
    };
  },

  JsAudioOpen__deps: ['$KalundoHost'],
  JsAudioOpen: function () {
    KalundoHost.audioWanted = true;
    if (KalundoHost.soundWanted()) KalundoHost.makeAudio();
    KalundoHost.showSound();
    return KalundoHost.audio ? 1 : 0;
  },

  JsAudioRunning__deps: ['$KalundoHost'],
  JsAudioRunning: function (warmUp) {
    var a = KalundoHost.audio;
    if (!a || a.context.state !== 'running' || !KalundoHost.soundWanted()) return 0;
    return a.context.currentTime >= warmUp ? a.context.sampleRate : 0;
  },

  JsAudioStarting__deps: ['$KalundoHost'],
  JsAudioStarting: function () {
    var a = KalundoHost.audio;
    if (!a || !KalundoHost.wokenAt || performance.now() - KalundoHost.wokenAt > 300) return 0;
    return a.context.state === 'running' && a.context.currentTime >= 0.05 ? 0 : 1;
  },

  JsAudioStopped__deps: ['$KalundoHost'],
  JsAudioStopped: function () {
    if (KalundoHost.audio) KalundoHost.hush(KalundoHost.audio);
    KalundoHost.audioPaused = true;
    KalundoHost.showSound();
  },

  JsAudioResumed__deps: ['$KalundoHost'],
  JsAudioResumed: function () {
    KalundoHost.audioPaused = false;
    KalundoHost.showSound();
  },

  JsAudioNow__deps: ['$KalundoHost'],
  JsAudioNow: function () {
    var a = KalundoHost.audio;
    return a ? Math.round(a.context.currentTime * a.context.sampleRate) : 0;
  },

  JsAudioPitch__deps: ['$KalundoHost'],
  JsAudioPitch: function (at, frequency) {
    var a = KalundoHost.audio;
    if (a) a.tone.frequency.setValueAtTime(frequency, at / a.context.sampleRate);
  },

  JsAudioGate__deps: ['$KalundoHost'],
  JsAudioGate: function (at, on) {
    var a = KalundoHost.audio;
    if (!a) return;
    var t = at / a.context.sampleRate, level = 0.2;
    a.gain.gain.setValueAtTime(on ? 0 : level, t);
    a.gain.gain.linearRampToValueAtTime(on ? level : 0, t + 0.001);
  },

  JsAudioClose__deps: ['$KalundoHost'],
  JsAudioClose: function () {
    var a = KalundoHost.audio;
    if (a) a.context.close().catch(function () {});
    KalundoHost.audio = null;
    KalundoHost.audioWanted = false;
  }
};

mergeInto(LibraryManager.library, KalundoWebHost);
