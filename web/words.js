// Kalundo's "Your words" panel: the cover's "Your words" button opens a
// panel where the player pastes words or opens a text file. The words go
// through the game's own C++ (KalundoWords, the checks and the making of
// kalundo-lists), which writes the thirty lists into the game's folder just
// before the game starts. They are kept in the browser (localStorage) until
// "Play the usual words"; a link #words=GATO,PERRO,RATON plays its words.
// The page loads this file only when it is needed (words to play, or the
// button pressed) and then calls kalundoWordsPanel() once; the panel gives
// the page's window.Module kalundoOpenWords(), which opens it, and
// kalundoBeforeStart(), called before the game starts.
window.kalundoWordsPanel = function () {
  'use strict';
  var Key = 'kalundo.words';
  var cover = document.getElementById('cover');
  if (!cover || !window.Module) return;

  // ------------------------------------------------------------ the words

  // The words of the page's link, one a line, or null: the fragment
  // #words=GATO,PERRO,RATON (URL-encoded, commas between the words).
  function linkWords() {
    var match = /(?:^#|&)words=([^&]*)/.exec(location.hash);
    if (!match) return null;
    try {
      return decodeURIComponent(match[1].replace(/\+/g, ' ')).split(',').join('\n');
    } catch (e) {
      return match[1].split(',').join('\n');
    }
  }
  function storedWords() {
    try { return localStorage.getItem(Key); } catch (e) { return null; }
  }
  function store(text) {
    try {
      if (text === null) localStorage.removeItem(Key); else localStorage.setItem(Key, text);
    } catch (e) { /* a browser that keeps nothing: the words last until the page is left */ }
  }
  var fromLink = linkWords();
  // The words the next game plays: a text, or null for the usual words.
  var chosen = fromLink !== null ? fromLink : storedWords();

  // The game's answer for `text` (see hosts/web/web_words.cpp); null before the
  // game's code is ready.
  function ask(text, write) {
    if (!Module._KalundoWords || !Module.lengthBytesUTF8) return null;
    var size = Module.lengthBytesUTF8(text) + 1, at = Module._malloc(size);
    Module.stringToUTF8(text, at, size);
    var answer = Module.UTF8ToString(Module._KalundoWords(at, write ? 1 : 0));
    Module._free(at);
    return JSON.parse(answer);
  }

  // The share link for a list of the game's words.
  function shareLink(words) {
    return location.href.replace(/#.*$/, '') + '#words=' + words.map(encodeURIComponent).join(',');
  }

  // ------------------------------------------------------------ the panel

  var style = document.createElement('style');
  style.textContent =
    '#words-panel { position: fixed; inset: 0; display: flex; align-items: center; justify-content: center;' +
    ' background: rgba(0, 0, 0, 0.85); z-index: 10; }' +
    '#words-panel > div { background: #222; border: 1px solid #666; padding: 16px 20px; width: min(560px, 92vw);' +
    ' max-height: 94vh; overflow: auto; box-sizing: border-box; }' +
    '#words-panel h2 { margin: 0 0 8px; color: #c33; font-size: 24px; }' +
    '#words-panel p { margin: 6px 0; font-size: 15px; }' +
    '#words-text { width: 100%; box-sizing: border-box; height: 11em; font: 16px monospace; }' +
    '#words-report { font-size: 15px; min-height: 2.5em; white-space: pre-wrap; }' +
    '#words-report .refused { color: #f88; }' +
    '#words-report .fine { color: #8c8; }' +
    '#words-panel .row { display: flex; flex-wrap: wrap; gap: 8px; margin-top: 8px; align-items: center; }' +
    '#words-link { color: #9cf; word-break: break-all; font-size: 14px; }';
  document.head.appendChild(style);

  // The page's own line on the cover that says which words are played.
  var shown = document.getElementById('words-chosen');

  var panel = document.createElement('div');
  panel.id = 'words-panel';
  panel.hidden = true;
  panel.setAttribute('role', 'dialog');
  panel.setAttribute('aria-modal', 'true');
  panel.setAttribute('aria-labelledby', 'words-title');
  panel.innerHTML =
    '<div>' +
    '<h2 id="words-title">Your words</h2>' +
    '<p>One word a line. Small letters and accents are welcome: <i>camión</i> plays as CAMION, ' +
    'and a space becomes a dash that needs no guessing.</p>' +
    '<textarea id="words-text" spellcheck="false" aria-label="Your words, one a line"></textarea>' +
    '<div class="row"><label>Or open a text file: <input id="words-file" type="file" accept=".txt,text/plain"></label></div>' +
    '<div id="words-report" role="status" aria-live="polite"></div>' +
    '<div class="row"><button id="words-play" type="button">Play these words</button>' +
    '<button id="words-usual" type="button">Play the usual words</button>' +
    '<button id="words-close" type="button">Close</button></div>' +
    '<p id="words-share" hidden>Share them: <a id="words-link" href="#"></a></p>' +
    '</div>';
  document.body.appendChild(panel);
  var text = document.getElementById('words-text');
  var report = document.getElementById('words-report');
  var share = document.getElementById('words-share');
  var link = document.getElementById('words-link');

  // Says what the game would make of `answer` in the panel.
  function tell(answer) {
    report.textContent = '';
    share.hidden = true;
    if (!answer) {
      report.textContent = 'Checking your words when the game has loaded…';
      return;
    }
    function line(words, kind) {
      var div = document.createElement('div');
      div.className = kind;
      div.textContent = words;
      report.appendChild(div);
    }
    answer.refused.forEach(function (r) { line('Line ' + r.line + ': "' + r.text + '": ' + r.reason, 'refused'); });
    if (answer.error) line(answer.error, 'refused');
    answer.problems.forEach(function (p) { line(p, 'refused'); });
    if (answer.refused.length || answer.error || answer.problems.length) return;
    var n = answer.words.length;
    line(n + (n === 1 ? ' word: ' : ' words: ') + answer.words.slice(0, 12).join(', ') +
      (n > 12 ? ', …' : '') + '. ' + answer.spread.charAt(0).toUpperCase() + answer.spread.slice(1) + '.', 'fine');
    link.textContent = link.href = shareLink(answer.words);
    share.hidden = false;
  }

  function showChosen() {
    if (chosen === null) {
      shown.textContent = '';
      return;
    }
    var answer = ask(chosen, false);
    var n = answer ? answer.words.length : 0;
    shown.textContent = (fromLink !== null ? 'Playing the words of the link' : 'Playing your words') +
      (answer && answer.refused.length === 0 && !answer.error ? ' (' + n + (n === 1 ? ' word)' : ' words)') : '');
  }

  var lastFocus = null;
  function open(words) {
    lastFocus = document.activeElement;
    if (words !== undefined) text.value = words;
    else if (chosen !== null && !text.value) text.value = chosen;
    panel.hidden = false;
    tell(text.value.trim() ? ask(text.value, false) : null);
    if (!text.value.trim()) report.textContent = '';
    text.focus();
  }
  function close() {
    panel.hidden = true;
    (lastFocus && lastFocus.focus ? lastFocus : cover).focus();
  }

  // The page's "Your words" button.
  Module.kalundoOpenWords = function () { open(); };
  panel.addEventListener('click', function (e) { e.stopPropagation(); if (e.target === panel) close(); });
  panel.addEventListener('keydown', function (e) {
    e.stopPropagation();
    if (e.key === 'Escape') close();
  });

  var pending = 0;
  text.addEventListener('input', function () {
    clearTimeout(pending);
    pending = setTimeout(function () { tell(text.value.trim() ? ask(text.value, false) : null); }, 250);
  });

  // A text file: UTF-8, or Windows' Latin alphabet when it is not UTF-8.
  document.getElementById('words-file').addEventListener('change', function (e) {
    var file = e.target.files && e.target.files[0];
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      var words;
      try {
        words = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      } catch (error) {
        words = new TextDecoder('windows-1252').decode(bytes);
      }
      text.value = words;
      tell(ask(words, false));
    });
  });

  document.getElementById('words-play').addEventListener('click', function () {
    var answer = ask(text.value, false);
    tell(answer);
    if (!answer || !answer.ok) return;
    chosen = text.value;
    fromLink = null;
    store(chosen);
    if (location.hash) history.replaceState(null, '', location.href.replace(/#.*$/, ''));
    panel.hidden = true;
    showChosen();
    cover.click();
  });
  document.getElementById('words-usual').addEventListener('click', function () {
    chosen = null;
    fromLink = null;
    store(null);
    text.value = '';
    if (location.hash) history.replaceState(null, '', location.href.replace(/#.*$/, ''));
    showChosen();
    close();
  });
  document.getElementById('words-close').addEventListener('click', close);

  // ------------------------------------------------------------ the start

  // Before the game starts: the chosen words written as the game's lists.
  // Words that cannot be played keep the cover, with the panel saying why.
  Module.kalundoBeforeStart = function () {
    if (chosen === null) return true;
    var answer = ask(chosen, true);
    if (answer && answer.ok) return true;
    open(chosen);
    tell(answer);
    return false;
  };

  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    showChosen();
    if (initialized) initialized.apply(this, arguments);
  };
  showChosen();
};
