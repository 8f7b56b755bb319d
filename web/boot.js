// Runs before the first paint and looks after the home screen until the module takes it over.
//
// The page holds the home screen in French, each element carrying where it differs in English:
// data-en its text, data-en-<name> an attribute (data-en-hidden hides it), data-en-shown shows
// it. With English stored, the screen stays out of sight until the page is read, then turns
// English, so the first frame is never in the other language.
//
// Only the first screen is painted at once; the rest (the windows, the later tiles, the footer)
// waits in templates standing in their place, put in place one a frame after the first paint.
//
// Taps made before the module is up are held and replayed once it has taken the screen over. A
// tap on a game's tile also opens the players menu at once, filled from the stored preferences
// as the module fills it, and the module carries on from that menu.
//
// What this script shares with the module (the store's keys and how a stored value reads, the
// player count's bounds, the install ways, the players menu's names) the build writes in from
// the module's own code, where a macro names the rule (TDT_RULES, platform/web/PageRules.h), as
// in library.js.
var tdtPage = (function () {
  // ---- Stored preferences, read with the module's rules (see the README's "Saved state"):
  // a value missing, of another type or malformed reads as its type's zero.
  function stored(key) {
    try {
      return localStorage.getItem('{{{ TDT_RULES.store.prefix }}}' + key);
    } catch (error) {
      return null; // storage refused: as for a first visit
    }
  }
  // What follows the type's tag, or null for a value missing or of another type.
  function tagged(value, tag) {
    return value !== null && value.slice(0, tag.length) === tag ? value.slice(tag.length) : null;
  }
  function storedInt(key) {
    var value = tagged(stored(key), '{{{ TDT_RULES.store.intTag }}}');
    if (value === null || !/^-?[0-9]+$/.test(value)) return 0;
    var number = Number(value);
    return number < {{{ TDT_RULES.store.intMin }}} || number > {{{ TDT_RULES.store.intMax }}} ? 0 : number;
  }
  function storedString(key) {
    var value = tagged(stored(key), '{{{ TDT_RULES.store.stringTag }}}');
    if (value === null) return '';
    return typeof value.toWellFormed === 'function' ? value.toWellFormed() : value;
  }

  var english = storedInt('{{{ TDT_RULES.keys.language }}}') === {{{ TDT_RULES.language.english }}};
  var englishPrefix = 'data-en-';

  function turnEnglish(root) {
    root.querySelectorAll('[data-tdt]').forEach(function (element) {
      Array.prototype.slice.call(element.attributes).forEach(function (attribute) {
        var name = attribute.name;
        if (name === 'data-en') element.textContent = attribute.value;
        else if (name === 'data-en-shown') element.hidden = false;
        else if (name.indexOf(englishPrefix) === 0) element.setAttribute(name.slice(englishPrefix.length), attribute.value);
      });
    });
  }

  function place(template) {
    if (english) turnEnglish(template.content);
    template.replaceWith(template.content);
  }

  function templates() {
    var app = document.getElementById('app');
    return app ? Array.prototype.slice.call(app.querySelectorAll('template')) : [];
  }

  function placeAll() {
    templates().forEach(place);
  }

  // One template a frame, each in a task of its own after that frame, so the first paint
  // comes first and no task grows long.
  function placeLater() {
    requestAnimationFrame(function () {
      setTimeout(function () {
        var next = templates()[0];
        if (!next) return;
        place(next);
        placeLater();
      }, 0);
    });
  }

  document.addEventListener('readystatechange', function read() {
    document.removeEventListener('readystatechange', read);
    if (english) {
      turnEnglish(document.getElementById('app'));
      document.documentElement.classList.remove('lang-en');
    }
    placeLater();
  });
  if (english) {
    document.documentElement.classList.add('lang-en');
    document.documentElement.lang = 'en';
  }

  // ---- The module, fetched from here so that every engine fetches it once (a preload is not
  // reused by every engine's loader), and as early as the page allows.
  var module = null;
  function fetchModule() {
    if (!module && typeof fetch === 'function') module = fetch('app.wasm', { credentials: 'same-origin' });
    return module;
  }
  fetchModule();

  // ---- Installing on the home screen. The browser's prompt may come before the module is up:
  // it is kept for the footer's install control (InstallOffer).
  var installPrompt = null;
  window.addEventListener('beforeinstallprompt', function (event) {
    event.preventDefault();
    installPrompt = event;
  });
  window.addEventListener('appinstalled', function () {
    installPrompt = null;
  });

  // No way from here (installed already, or no prompt), the browser's prompt, or by hand from
  // the share sheet, on an iPhone's or iPad's Safari, which has no prompt.
  function installWay() {
    var installed = navigator.standalone === true || (!!window.matchMedia && matchMedia('(display-mode: standalone)').matches);
    if (installed) return {{{ TDT_RULES.install.none }}};
    if (installPrompt) return {{{ TDT_RULES.install.prompt }}};
    var apple = /iPhone|iPad|iPod/.test(navigator.userAgent) || (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
    return apple && 'standalone' in navigator ? {{{ TDT_RULES.install.byHand }}} : {{{ TDT_RULES.install.none }}};
  }

  function promptInstall() {
    var prompt = installPrompt;
    installPrompt = null;
    if (prompt) prompt.prompt();
  }

  // ---- The watchdog: a page whose module cannot start says so instead of standing there dead.
  // It looks out for app.js failing to load or to parse, the module failing to compile or
  // instantiate, and a take-over that never comes: some time after the page has loaded, counted
  // only while the page is in sight and started afresh by each sign of life.
  var STALL_SECONDS = 15;
  var started = false;
  var failed = false;
  var quiet = 0; // seconds in sight without a sign of life, once the page has loaded

  // The oldest engines the app supports run WebAssembly under the page's policy (they know
  // 'wasm-unsafe-eval'); an engine that refuses the smallest module is older than that.
  function tooOld() {
    try {
      new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
      return false;
    } catch (error) {
      return true;
    }
  }

  function cannotStart() {
    if (started || failed) return;
    failed = true;
    var words = texts();
    var language = english ? 1 : 0;
    var old = tooOld();
    var notice = document.createElement('div');
    notice.id = 'start-notice';
    notice.className = 'crash';
    notice.setAttribute('role', 'alertdialog');
    notice.setAttribute('aria-labelledby', 'start-notice-text');
    var text = document.createElement('p');
    text.id = 'start-notice-text';
    text.textContent = words ? words[old ? 'startTooOld' : 'startFailed'][language] : '';
    notice.appendChild(text);
    if (!old) {
      var reload = document.createElement('button');
      reload.type = 'button';
      reload.className = 'crash-reload';
      reload.textContent = words ? words.startReload[language] : '';
      reload.addEventListener('click', function () { location.reload(); });
      notice.appendChild(reload);
    }
    else notice.tabIndex = -1;
    document.body.appendChild(notice);
    var app = document.getElementById('app');
    if (app) app.setAttribute('inert', '');
    (reload || notice).focus();
  }

  window.addEventListener('error', function (event) {
    var target = event.target;
    var script = target && target.tagName === 'SCRIPT' ? target.src : event.filename;
    if (script && /\/app\.js([?#]|$)/.test(script)) cannotStart();
  }, true);

  function countQuiet() {
    if (started || failed) return;
    if (!document.hidden) quiet++;
    if (quiet >= STALL_SECONDS) cannotStart();
    else setTimeout(countQuiet, 1000);
  }
  window.addEventListener('load', function () { setTimeout(countQuiet, 1000); });

  // ---- The players menu opened before the module is up.
  var held = []; // data-tdt of each control tapped, in order
  var touched = []; // the elements the early menu changed
  var edited = []; // its fields and slider the players changed
  var menu = null; // { window, tap (its tile tap's place in held), opener }
  var fewest = {{{ TDT_RULES.players.min }}};
  var most = {{{ TDT_RULES.players.max }}};
  var countLabels = {{{ JSON.stringify(TDT_RULES.menu.count) }}}; // French, English
  var chosenTitles = {{{ JSON.stringify(TDT_RULES.menu.chosenTitle) }}};
  var chosenDescriptions = {{{ JSON.stringify(TDT_RULES.menu.chosenDescription) }}};

  function clampCount(count) {
    return Math.min(most, Math.max(fewest, count));
  }

  function named(within, name) {
    return within.querySelector('[data-name="' + name + '"]');
  }

  function texts() {
    try {
      return JSON.parse(document.getElementById('tdt-texts').textContent);
    } catch (error) {
      return null;
    }
  }

  function showCount(window, count) {
    var patterns = texts();
    countLabels.forEach(function (name, language) {
      var label = named(window, name);
      if (label && patterns) label.textContent = patterns.playersCount[language].split('{n}').join(String(count));
    });
    for (var n = 1; n <= most; n++) {
      var field = named(window, String(n));
      if (field) field.hidden = n > count;
    }
  }

  // The chosen game's title and description, in both languages, as the module's menu shows them.
  function showGame(window, tile) {
    var patterns = texts();
    var number = tile.getAttribute('data-name').slice('{{{ TDT_RULES.menu.tilePrefix }}}'.length);
    var game = patterns && patterns.games && patterns.games[number];
    if (!game) return;
    chosenTitles.forEach(function (titleName, i) {
      var title = named(window, titleName);
      var description = named(window, chosenDescriptions[i]);
      if (title) title.textContent = game.title[i];
      if (description) description.textContent = game.description[i];
      touched.push(title, description);
    });
  }

  function openMenu(tile) {
    var window = named(document, '{{{ TDT_RULES.menu.window }}}');
    if (!window) {
      templates().forEach(function (template) {
        if (named(template.content, '{{{ TDT_RULES.menu.window }}}')) place(template);
      });
      window = named(document, '{{{ TDT_RULES.menu.window }}}');
    }
    var slider = window && named(window, '{{{ TDT_RULES.menu.slider }}}');
    if (!slider) return false;
    var count = clampCount(storedInt('{{{ TDT_RULES.keys.numberOfPlayers }}}'));
    slider.value = String(count);
    slider.setAttribute('aria-valuenow', String(count));
    touched = [window, slider].concat(countLabels.map(function (name) { return named(window, name); }));
    for (var n = 1; n <= most; n++) {
      var field = named(window, String(n));
      if (!field) continue;
      field.value = storedString('{{{ TDT_RULES.keys.playerPrefix }}}' + n);
      touched.push(field);
    }
    showCount(window, count);
    showGame(window, tile);
    window.hidden = false;
    menu = { window: window, tap: held.length, opener: tile };
    var close = named(window, '{{{ TDT_RULES.menu.close }}}');
    if (close) close.focus({ preventScroll: true });
    return true;
  }

  // Closing the early menu undoes its opening: the module never hears of that tile tap.
  function closeMenu() {
    menu.window.hidden = true;
    held.length = menu.tap;
    edited = [];
    if (menu.opener && menu.opener.isConnected) menu.opener.focus({ preventScroll: true });
    menu = null;
  }

  function tapped(event) {
    var target = event.target && event.target.closest ? event.target.closest('[data-tdt]') : null;
    if (!target) return;
    if (menu && target.closest('[data-name="{{{ TDT_RULES.menu.close }}}"]')) {
      closeMenu();
      return;
    }
    var tile = !menu && target.closest('.tile');
    if (tile && !tile.classList.contains('soon') && !openMenu(tile)) return;
    held.push(Number(target.getAttribute('data-tdt')));
  }

  function typed(event) {
    var target = event.target;
    if (!menu || !target || !menu.window.contains(target) || !/^INPUT$/.test(target.tagName)) return;
    if (edited.indexOf(target) === -1) edited.push(target);
    if (target.getAttribute('data-name') === '{{{ TDT_RULES.menu.slider }}}') {
      var count = clampCount(Math.trunc(Number(target.value)) || fewest);
      target.setAttribute('aria-valuenow', String(count));
      showCount(menu.window, count);
    }
  }

  function escaped(event) {
    if (menu && event.key === 'Escape') closeMenu();
  }

  document.addEventListener('click', tapped, true);
  document.addEventListener('input', typed, true);
  document.addEventListener('keydown', escaped, true);

  return {
    // The module's response, fetched as the page was read (or again, if that one was used).
    module: function () {
      var response = fetchModule();
      module = null;
      return response;
    },
    // The module is on its way (its script runs, its code arrived): the watchdog waits afresh.
    alive: function () {
      quiet = 0;
    },
    // The module has taken the screen over: the watchdog stands down.
    started: function () {
      started = true;
    },
    // The module cannot start: the page says so.
    cannotStart: cannotStart,
    installWay: installWay,
    promptInstall: promptInstall,
    // Puts every template still waiting in place, in the stored language.
    placeAll: placeAll,
    // What the early menu holds now, while the page still holds the taps: the elements it
    // changed (the module's first frame leaves them as they are) and the open window with what
    // had the focus before it.
    peek: function () {
      return { touched: menu ? touched : [], window: menu ? { dialog: menu.window, opener: menu.opener } : null };
    },
    // Stops looking after the screen and hands over what happened meanwhile: the taps held, the
    // fields the players changed and the open window.
    takeOver: function () {
      document.removeEventListener('click', tapped, true);
      document.removeEventListener('input', typed, true);
      document.removeEventListener('keydown', escaped, true);
      placeAll();
      var state = this.peek();
      state.held = held;
      state.edited = menu ? edited : [];
      state.menuTap = menu ? menu.tap : -1; // where in held the tile's tap that opened the menu stands
      held = [];
      menu = null;
      return state;
    },
  };
})();
