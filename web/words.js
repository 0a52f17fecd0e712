// Kalundo's "Your words" panel: the cover's "Your words" button opens a
// panel where the player pastes words or opens a text file. The words go
// through the game's own C++ (KalundoWords in hosts/web/web_words.cpp, the
// checks and the making of kalundo-lists), which writes the thirty lists into
// the game's folder just before the game starts. They are kept in the browser
// (localStorage) until "Play the usual words". A link plays its words without
// keeping them: #w1=... (the words packed, see below), or the older
// #words=GATO,PERRO,RATON.
// The page loads this file only when it is needed (words to play, or the
// button pressed) and then calls kalundoWordsPanel() once; the panel gives
// the page's window.Module kalundoOpenWords(), which opens it, and
// kalundoBeforeStart(), called before the game starts.
window.kalundoWordsPanel = function () {
  'use strict';
  var Key = 'kalundo.words';
  var cover = document.getElementById('cover');
  if (!cover || !window.Module) return;

  // Every sentence the panel says, whole, with {name} where a value goes,
  // in the page's language (the page's T(): the English message, or its
  // translation from po/LL.po). Pairs ending in One and Many are said of one
  // thing and of several.
  var T = Module.kalundoT || function (message) { return message; };
  function sayings() {
    return {
      title: T('Your words'),
      intro: T('One word a line. Small letters and accents are welcome: {example} plays as CAMION, and a space becomes a dash that needs no guessing.'),
      introExample: 'camión',
      box: T('Your words, one a line'),
      file: T('Or open a text file:'),
      play: T('Play these words'),
      usual: T('Play the usual words'),
      close: T('Close'),
      share: T('Share them:'),
      show: T('Show the words'),
      loading: T('Checking your words when the game has loaded…'),
      refusedLine: T('Line {line}: "{text}": {reason}'),
      refusedMoreOne: T('One more line is refused too.'),
      refusedMoreMany: T('{count} more lines are refused too.'),
      wordsOne: T('1 word: {words}. {spread}.'),
      wordsMany: T('{count} words: {words}. {spread}.'),
      noWords: T('There is no word to play yet: write one word a line, or open a text file.'),
      fromLink: T('Words from a link.'),
      fromLinkOne: T('1 word from a link.'),
      fromLinkMany: T('{count} words from a link.'),
      playingLink: T('Playing the words of the link'),
      playingLinkOne: T('Playing the words of the link (1 word)'),
      playingLinkMany: T('Playing the words of the link ({count} words)'),
      playingOwn: T('Playing your words'),
      playingOwnOne: T('Playing your words (1 word)'),
      playingOwnMany: T('Playing your words ({count} words)'),
      linkEmpty: T('This link holds no words: ask for the link again, or play the usual words.'),
      linkBroken: T('This link is damaged, so its words cannot be read: copy the whole link again.'),
      linkNewer: T('This link was made by a newer Kalundo: reload the page, or ask for a link of the words again.'),
      linkTooLarge: T('This link is {size} KB long, more than the {limit} KB of words the page takes: nothing was read from it.'),
      pasteTooLarge: T('That is {size} KB of text, more than the {limit} KB of words the page takes: nothing was pasted.'),
      boxTooLarge: T('The box holds {size} KB of text, more than the {limit} KB of words the page takes: shorten it to play it.'),
      fileTooLarge: T('"{name}" is {size} KB, more than the {limit} KB of words the page takes: nothing was read from it.'),
      keptTooLarge: T('The words kept from your last visit are more than the {limit} KB the page takes: choose your words again.'),
      fileUnread: T('"{name}" could not be read: {reason}.')
    };
  }
  var Say = sayings();
  function say(name, values) {
    return Say[name].replace(/\{(\w+)\}/g, function (all, key) { return values && key in values ? values[key] : all; });
  }
  function sayCount(name, count, values) {
    var all = Object.assign({ count: count }, values);
    return say(name + (count === 1 ? 'One' : 'Many'), all);
  }
  // A sentence said later, in the language of the moment.
  function later(name, values) {
    return function () { return say(name, values); };
  }

  // The most bytes of words the panel hands to the game: about fifteen times
  // what 6 000 words a line take, and far below what the game's memory holds
  // while it checks them (a list of about 600 KB would stop the game).
  var Limit = 256 * 1024;
  function kilobytes(bytes) { return Math.ceil(bytes / 1024); }
  function sizes(bytes) { return { size: kilobytes(bytes), limit: kilobytes(Limit) }; }
  var utf8 = new TextEncoder();
  // The UTF-8 of a text, or null when it is over the limit (a string of more
  // characters than the limit is, without being encoded).
  function bytesOf(text) {
    if (text.length > Limit) return null;
    var bytes = utf8.encode(text);
    return bytes.length > Limit ? null : bytes;
  }

  // ------------------------------------------------------------ the link
  //
  // #w1=: a check digit, then the words packed in base64url digits (6 bits
  // each): every letter as 5 bits, A..Z as 1..26 and "-" as 27, and 0 after
  // each word, the last digit filled up with zero bits. Not a secret, only
  // no answers at a glance. The check digit is c = (7 c + d + 1) mod 64 over
  // the digits d that follow it, from c = 0.
  var Digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  function checkDigit(digits) {
    var c = 0;
    digits.forEach(function (d) { c = (c * 7 + d + 1) & 63; });
    return c;
  }
  function packWords(words) {
    var digits = [], bits = 0, count = 0;
    function put(symbol) {
      bits = bits << 5 | symbol;
      count += 5;
      while (count >= 6) {
        count -= 6;
        digits.push(bits >> count & 63);
      }
      bits &= (1 << count) - 1;
    }
    words.forEach(function (word) {
      for (var i = 0; i < word.length; ++i) put(word[i] === '-' ? 27 : word.charCodeAt(i) - 64);
      put(0);
    });
    if (count) digits.push(bits << (6 - count) & 63);
    return [checkDigit(digits)].concat(digits).map(function (d) { return Digits[d]; }).join('');
  }
  // The words of a #w1= value, or null when it is no such value.
  function unpackWords(packed) {
    var digits = [];
    for (var i = 0; i < packed.length; ++i) {
      var d = Digits.indexOf(packed[i]);
      if (d < 0) return null;
      digits.push(d);
    }
    if (digits.length < 2 || checkDigit(digits.slice(1)) !== digits[0]) return null;
    var words = [], word = '', bits = 0, count = 0;
    for (i = 1; i < digits.length; ++i) {
      bits = bits << 6 | digits[i];
      count += 6;
      while (count >= 5) {
        count -= 5;
        var symbol = bits >> count & 31;
        if (symbol > 27) return null;
        if (symbol === 0) {
          if (word) words.push(word);
          word = '';
        } else {
          word += symbol === 27 ? '-' : String.fromCharCode(64 + symbol);
        }
      }
      bits &= (1 << count) - 1;
    }
    return word || bits ? null : words;
  }

  // What the page's link gives: null when it has no words; otherwise
  // { text } with its words one a line, or { problem } saying why none can
  // be played. A link pasted with a mark after it (a full stop, a bracket,
  // a quote) reads as the link without it: none of those ends a link's words.
  function readLink() {
    var match = /(?:^#|&)(words|w(\d+))=([^&]*)/.exec(location.hash);
    if (!match) return null;
    var value = match[3].replace(/(?:[.,;:!?)\]>'"]|%2[27]|%29|%3E|%5D)+$/i, '');
    if (value.length > Limit) return { problem: later('linkTooLarge', sizes(value.length)) };
    var text;
    if (match[1] === 'words') {
      try {
        text = decodeURIComponent(value.replace(/\+/g, ' '));
      } catch (e) {
        text = value;
      }
      text = text.split(',').join('\n');
    } else if (match[2] === '1') {
      var words = value ? unpackWords(value) : [];
      if (!words) return { problem: later('linkBroken') };
      text = words.join('\n');
    } else {
      return { problem: later('linkNewer') };
    }
    if (!/[^\s,]/.test(text)) return { problem: later('linkEmpty') };
    if (!bytesOf(text)) return { problem: later('linkTooLarge', sizes(utf8.encode(text).length)) };
    return { text: text };
  }

  // The share link for a list of the game's words.
  function shareLink(words) {
    return location.href.replace(/#.*$/, '') + '#w1=' + packWords(words);
  }

  // ------------------------------------------------------------ the words

  function storedWords() {
    try { return localStorage.getItem(Key); } catch (e) { return null; }
  }
  function store(text) {
    try {
      if (text === null) localStorage.removeItem(Key); else localStorage.setItem(Key, text);
    } catch (e) { /* a browser that keeps nothing: the words last until the page is left */ }
  }
  var link = readLink();
  // The words the next game plays: a text, or null for the usual words;
  // `linkProblem` when the link's words cannot be played (the cover stays,
  // and the panel says why); `hidden` while the words of a link are not
  // shown in the panel, until "Show the words" is pressed.
  var chosen = link ? link.text || null : storedWords();
  var fromLink = !!link, linkProblem = link ? link.problem || null : null, hidden = fromLink;
  var keptProblem = !link && chosen !== null && !bytesOf(chosen) ? later('keptTooLarge', sizes(0)) : null;

  // The game's answer for `bytes` (see hosts/web/web_words.cpp): mode 0
  // checks, 1 writes the lists, 2 checks a file and gives its text. Null
  // before the game's code is ready. The bytes are never more than Limit.
  var Check = 0, Write = 1, Read = 2;
  function ask(bytes, mode) {
    if (!Module._KalundoWords || !Module.writeArrayToMemory || bytes.length > Limit) return null;
    var at = Module._malloc(bytes.length + 1);
    Module.writeArrayToMemory(bytes, at);
    var answer = Module.UTF8ToString(Module._KalundoWords(at, bytes.length, mode));
    Module._free(at);
    return JSON.parse(answer);
  }
  function askText(words, mode) {
    var bytes = bytesOf(words);
    return bytes ? ask(bytes, mode) : null;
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
    '#words-report .note { color: #fd8; }' +
    '#words-panel .row { display: flex; flex-wrap: wrap; gap: 8px; margin-top: 8px; align-items: center; }' +
    '#words-link { color: #9cf; word-break: break-all; font-size: 14px; }';
  document.head.appendChild(style);

  // The page's own line on the cover that says which words are played.
  var shown = document.getElementById('words-chosen');

  function element(tag, attributes, children) {
    var e = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (name) {
      if (name === 'text') e.textContent = attributes[name]; else e.setAttribute(name, attributes[name]);
    });
    (children || []).forEach(function (child) { e.appendChild(typeof child === 'string' ? document.createTextNode(child) : child); });
    return e;
  }
  var panel = element('div', { id: 'words-panel', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'words-title' });
  panel.hidden = true;
  var text = element('textarea', { id: 'words-text', spellcheck: 'false' });
  var fileButton = element('input', { id: 'words-file', type: 'file', accept: '.txt,text/plain' });
  var report = element('div', { id: 'words-report', role: 'status', 'aria-live': 'polite' });
  var showButton = element('button', { id: 'words-show', type: 'button', 'aria-controls': 'words-text' });
  var playButton = element('button', { id: 'words-play', type: 'button' });
  var usualButton = element('button', { id: 'words-usual', type: 'button' });
  var closeButton = element('button', { id: 'words-close', type: 'button' });
  var linkOut = element('a', { id: 'words-link', href: '#' });
  var shareText = document.createTextNode(''), fileText = document.createTextNode('');
  var share = element('p', { id: 'words-share' }, [shareText, linkOut]);
  var title = element('h2', { id: 'words-title' }), intro = element('p');
  panel.appendChild(element('div', {}, [
    title,
    intro,
    text,
    element('div', { class: 'row' }, [element('label', {}, [fileText, fileButton])]),
    report,
    element('div', { class: 'row' }, [showButton, playButton, usualButton, closeButton]),
    share]));
  share.hidden = true;
  showButton.hidden = true;
  document.body.appendChild(panel);
  // The panel's own words, in the page's language: set now, and again when
  // the page's language changes (with what the panel and the cover say of
  // the words).
  function showTexts() {
    var parts = Say.intro.split('{example}');
    intro.textContent = '';
    intro.appendChild(document.createTextNode(parts[0]));
    intro.appendChild(element('i', { lang: 'es', text: Say.introExample }));
    intro.appendChild(document.createTextNode(parts[1] || ''));
    title.textContent = Say.title;
    text.setAttribute('aria-label', Say.box);
    fileText.textContent = Say.file + ' ';
    shareText.textContent = Say.share + ' ';
    showButton.textContent = Say.show;
    playButton.textContent = Say.play;
    usualButton.textContent = Say.usual;
    closeButton.textContent = Say.close;
  }
  showTexts();
  Module.kalundoLanguageChanged = function () {
    Say = sayings();
    showTexts();
    showChosen();
    if (!panel.hidden) tellChosen();
  };

  // The bytes of the file last opened, while the box holds its text as read:
  // the file is checked as it is, in its own encoding.
  var fileBytes = null;
  function boxBytes() { return fileBytes || bytesOf(text.value); }

  function line(words, kind) {
    report.appendChild(element('div', { class: kind, text: words }));
  }
  // Says a problem of the words in the panel.
  function tellProblem(problem) {
    report.textContent = '';
    share.hidden = true;
    line(problem, 'refused');
  }
  // Says what the game would make of `answer` in the panel; with `hide`,
  // how many words there are but not which (the words of a link).
  function tell(answer, hide) {
    report.textContent = '';
    share.hidden = true;
    if (!answer) {
      report.textContent = Say.loading;
      return;
    }
    answer.refused.forEach(function (r) { line(say('refusedLine', r), 'refused'); });
    if (answer.refusedMore) line(sayCount('refusedMore', answer.refusedMore), 'refused');
    if (answer.error) line(sentence(answer.error), 'refused');
    answer.problems.forEach(function (p) { line(p, 'refused'); });
    // What the board plays otherwise than written (an Ñ, two lines that
    // become one word, columns left out), unless the words are hidden.
    function notes() {
      if (!hide) (answer.notes || []).forEach(function (note) { line(sentence(note), 'note'); });
    }
    if (answer.refused.length || answer.error || answer.problems.length) {
      notes();
      return;
    }
    var n = answer.words.length;
    if (hide) {
      line(sayCount('fromLink', n), 'fine');
      return;
    }
    var spread = answer.spread.charAt(0).toUpperCase() + answer.spread.slice(1);
    line(sayCount('words', n, { words: answer.words.slice(0, 12).join(', ') + (n > 12 ? ', …' : ''), spread: spread }), 'fine');
    notes();
    linkOut.textContent = linkOut.href = shareLink(answer.words);
    share.hidden = false;
  }
  // A message of the C++ as a sentence of the panel: a capital first, and a
  // full stop at the end unless it has one.
  function sentence(message) {
    return message.charAt(0).toUpperCase() + message.slice(1) + (/[.!?…]$/.test(message) ? '' : '.');
  }
  // Says what the box holds, or nothing for an empty box.
  function tellBox() {
    if (!text.value.trim() && !fileBytes) {
      report.textContent = '';
      share.hidden = true;
      return;
    }
    var bytes = boxBytes();
    if (!bytes) tellProblem(say('boxTooLarge', sizes(utf8.encode(text.value).length)));
    else tell(ask(bytes, Check));
  }
  // Says what the chosen words are: those of the link while they are hidden.
  function tellChosen() {
    if (linkProblem) tellProblem(linkProblem());
    else if (keptProblem) tellProblem(keptProblem());
    else if (fromLink && hidden && !text.value) tell(askText(chosen, Check), true);
    else tellBox();
  }

  function showChosen() {
    if (linkProblem || keptProblem) {
      shown.textContent = (linkProblem || keptProblem)();
      return;
    }
    if (chosen === null) {
      shown.textContent = '';
      return;
    }
    var answer = askText(chosen, Check);
    var name = fromLink ? 'playingLink' : 'playingOwn';
    shown.textContent = answer && answer.refused.length === 0 && !answer.error
      ? sayCount(name, answer.words.length) : say(name);
  }

  var lastFocus = null;
  function open() {
    lastFocus = document.activeElement;
    if (chosen !== null && !text.value && !(fromLink && hidden)) text.value = chosen;
    showButton.hidden = !(fromLink && hidden && chosen !== null);
    panel.hidden = false;
    tellChosen();
    text.focus();
  }
  function close() {
    panel.hidden = true;
    (lastFocus && lastFocus.focus ? lastFocus : cover).focus();
  }

  // The page's "Your words" button.
  Module.kalundoOpenWords = open;
  panel.addEventListener('click', function (e) { e.stopPropagation(); if (e.target === panel) close(); });
  panel.addEventListener('keydown', function (e) {
    e.stopPropagation();
    if (e.key === 'Escape') close();
  });

  // "Show the words": the link's words in the box, checked as typed ones.
  showButton.addEventListener('click', function () {
    hidden = false;
    showButton.hidden = true;
    if (!text.value && chosen !== null) text.value = chosen;
    fileBytes = null;
    tellBox();
    text.focus();
  });

  // A paste that would make the box hold more than the page takes is
  // refused before it reaches the box.
  text.addEventListener('paste', function (e) {
    var pasted = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    var kept = text.value.length - (text.selectionEnd - text.selectionStart);
    if (pasted.length + kept <= Limit && utf8.encode(pasted).length + kept <= Limit) return;
    e.preventDefault();
    clearTimeout(pending);
    tellProblem(say('pasteTooLarge', sizes(utf8.encode(pasted).length)));
  });
  // What is typed is checked a moment after the last key, and never more
  // than the page takes.
  var pending = 0;
  text.addEventListener('input', function () {
    fileBytes = null;
    clearTimeout(pending);
    pending = setTimeout(tellBox, 250);
  });

  // A text file, its bytes as they are: the game's reader knows the
  // encodings a teacher's editor writes.
  fileButton.addEventListener('change', function (e) {
    var file = e.target.files && e.target.files[0];
    if (!file) return;
    // The same file chosen again (mended in its editor) is read again: a
    // choice the button already holds would not be told.
    e.target.value = '';
    clearTimeout(pending);
    if (file.size > Limit) {
      tellProblem(say('fileTooLarge', Object.assign(sizes(file.size), { name: file.name })));
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var answer = ask(bytes, Read);
      // A file that is no text is refused as a whole; the box keeps what it
      // held.
      if (answer && typeof answer.text === 'string' && !(answer.error && !answer.text)) {
        text.value = answer.text;
        fileBytes = bytes;
      } else {
        fileBytes = null;
      }
      tell(answer);
    }, function (error) {
      tellProblem(say('fileUnread', { name: file.name, reason: error && error.message || String(error) }));
    });
  });

  playButton.addEventListener('click', function () {
    clearTimeout(pending);
    var linkWords = fromLink && hidden && !text.value;
    var words = linkWords ? chosen : text.value;
    if (!/\S/.test(words) && !fileBytes) {
      tellProblem(say('noWords'));
      return;
    }
    var bytes = linkWords ? bytesOf(words) : boxBytes();
    if (!bytes) {
      tellProblem(say('boxTooLarge', sizes(utf8.encode(text.value).length)));
      return;
    }
    var answer = ask(bytes, Check);
    tell(answer, linkWords);
    if (!answer || !answer.ok) return;
    // The words of the link, shown or not, are played without being kept.
    if (!(fromLink && words === chosen)) {
      chosen = words;
      fromLink = hidden = false;
      store(chosen);
      if (location.hash) history.replaceState(null, '', location.href.replace(/#.*$/, ''));
    }
    linkProblem = keptProblem = null;
    panel.hidden = true;
    showChosen();
    cover.click();
  });
  usualButton.addEventListener('click', function () {
    chosen = linkProblem = keptProblem = fileBytes = null;
    fromLink = hidden = false;
    store(null);
    text.value = '';
    if (location.hash) history.replaceState(null, '', location.href.replace(/#.*$/, ''));
    showChosen();
    close();
  });
  closeButton.addEventListener('click', close);

  // ------------------------------------------------------------ the start

  // Before the game starts: the chosen words written as the game's lists.
  // Words that cannot be played keep the cover, with the panel saying why.
  Module.kalundoBeforeStart = function () {
    if (linkProblem || keptProblem) {
      open();
      return false;
    }
    if (chosen === null) return true;
    var answer = askText(chosen, Write);
    if (answer && answer.ok) return true;
    open();
    tell(answer, fromLink && hidden);
    return false;
  };

  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    showChosen();
    if (initialized) initialized.apply(this, arguments);
  };
  showChosen();
};
