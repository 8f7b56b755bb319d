// The page side of the binding block: applies the engine's encoded DOM changes once per frame,
// queues page events for the engine's next step, and gives the engine storage, fetch, sound
// and the phone's features. Strings cross in both directions as an address and a byte length.
mergeInto(LibraryManager.library, {
  $TDT: {
    elements: null, // element id -> element
    ids: null, // element -> element id
    decoder: null,
    audio: null,
    encoder: null,
    backCaught: false, // the app's history entry is on top, so back comes to the app
    dropping: false, // history.back() is under way to drop that entry
    wantCatch: false, // what the engine asked for last
    started: false, // the module has taken the screen over and hears the page's events
    replaying: false, // the taps the page held while the module started are being replayed
    dead: false, // the module aborted: nothing calls into it any more
    build: '@TDT_BUILD@', // stamped by the build; the page carries the same one
    prerendered: null, // element id -> element of the page's home screen, until taken over
    claimed: null, // the elements taken over in the first frame
    early: null, // the elements the page's early players menu changed, left alone by the first frame

    wellFormed: function (text) {
      if (typeof text.toWellFormed === 'function') return text.toWellFormed();
      // A pair is kept whole; a surrogate left alone becomes U+FFFD.
      return text.replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g, function (unit) {
        return unit.length === 2 ? unit : '\uFFFD';
      });
    },

    // A string of the module's memory, given by its address and byte length (never ended by
    // a NUL: a name may hold one). Most texts of a frame are short ASCII (tags, class and
    // attribute names), which are read by hand: a TextDecoder call costs more than the loop.
    read: function (pointer, size) {
      if (size <= TDT.shortText) {
        var text = '';
        for (var at = pointer, end = pointer + size; at < end; at++) {
          var byte = HEAPU8[at];
          if (byte > 0x7f) return TDT.decode(pointer, size);
          text += String.fromCharCode(byte);
        }
        return text;
      }
      return TDT.decode(pointer, size);
    },

    shortText: 32, // bytes; longer texts are mostly the player's words, which TextDecoder reads

    decode: function (pointer, size) {
      if (!TDT.decoder) TDT.decoder = new TextDecoder();
      return TDT.decoder.decode(HEAPU8.subarray(pointer, pointer + size));
    },

    encode: function (text) {
      if (!TDT.encoder) TDT.encoder = new TextEncoder();
      return TDT.encoder.encode(TDT.wellFormed(String(text)));
    },

    // Copies a page string, made well-formed, into the module's memory for one call, which
    // receives its address and byte length.
    withString: function (text, use) {
      var bytes = TDT.encode(text);
      var pointer = {{{ TDT_EXPORTS.malloc }}}(bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      try { return use(pointer, bytes.length); } finally { {{{ TDT_EXPORTS.free }}}(pointer); }
    },

    // Calls into the module. If it aborts all the same, the page says so and offers a reload
    // instead of freezing; the error still reaches the console.
    call: function (enter) {
      if (TDT.dead) return undefined;
      try {
        return enter();
      } catch (error) {
        TDT.dead = true;
        TDT.writeLog();
        var notice = document.getElementById('crash');
        if (notice) notice.hidden = false;
        throw error;
      }
    },

    post: function (id, type, value) {
      // Until the take-over is done, the page (boot.js) holds the taps and they are replayed in order.
      if (!TDT.started) return;
      TDT.call(function () {
        TDT.withString(value, function (pointer, size) { {{{ TDT_EXPORTS.tdt_event }}}(id, type, pointer, size, TDT.replaying ? 1 : 0); });
      });
    },

    back: function (fromHistory) {
      TDT.call(function () { {{{ TDT_EXPORTS.tdt_back }}}(fromHistory); });
    },

    // Keeps or drops the history entry that brings the phone's back button to the app. A drop
    // is settled when its pop arrives; a request made meanwhile waits for it.
    catchBack: function (on) {
      TDT.wantCatch = on;
      if (TDT.dropping) return;
      if (on && !TDT.backCaught) {
        history.pushState({ tdtBack: true }, '');
        TDT.backCaught = true;
      } else if (!on && TDT.backCaught) {
        TDT.backCaught = false;
        TDT.dropping = true;
        history.back();
      }
    },

    popped: function () {
      if (TDT.dropping) {
        TDT.dropping = false;
        TDT.catchBack(TDT.wantCatch);
      } else if (TDT.backCaught) {
        TDT.backCaught = false;
        TDT.back(1);
      }
    },

    eventNames: {{{ JSON.stringify(TDT_CODES.eventName) }}},

    leaving: [], // removed elements, out of sight, that leave the page once the frame is painted

    // A removed element is hidden at once, which takes it off the screen and out of the
    // accessibility tree in this frame; taking it out of the page, the costly part for a
    // whole scene, waits for a task of its own after the frame.
    leave: function (element) {
      element.hidden = true;
      TDT.leaving.push(element);
      if (TDT.leaving.length === 1) setTimeout(TDT.removeLeaving, 0);
    },

    removeLeaving: function () {
      TDT.leaving.splice(0).forEach(function (element) {
        TDT.forget(element);
        element.remove();
      });
    },

    forget: function (element) {
      var all = [element].concat(Array.prototype.slice.call(element.querySelectorAll('*')));
      for (var i = 0; i < all.length; i++) {
        var id = TDT.ids.get(all[i]);
        if (id !== undefined) { TDT.elements.delete(id); TDT.ids.delete(all[i]); }
      }
    },

    // Applies one frame of changes; see DomView.cpp for the layout. The codes are DomView's,
    // from platform/web/DomOps.def (TDT_CODES is made by the build from it).
    apply: function (pointer, size) {
      var view = new DataView(HEAPU8.buffer, pointer, size);
      var at = 0;
      function u8() { return view.getUint8(at++); }
      function u32() { var value = view.getUint32(at, true); at += 4; return value; }
      function text() {
        var length = u32();
        var start = pointer + at;
        at += length;
        return TDT.read(start, length);
      }
      var sceneAppended = false;
      var revealed = [];
      while (at < size) {
        var op = u8();
        var id = u32();
        var element = TDT.elements.get(id);
        switch (op) {
          case {{{ TDT_CODES.op.Create }}}: { // create, or take over the element the page came with
            var tag = text();
            var created = TDT.prerendered && TDT.prerendered.get(id);
            if (created && created.tagName.toLowerCase() === tag) {
              TDT.prerendered.delete(id);
              TDT.claimed.add(created);
            } else {
              created = document.createElement(tag);
            }
            TDT.elements.set(id, created);
            TDT.ids.set(created, id);
            break;
          }
          case {{{ TDT_CODES.op.Append }}}: { // append; an element taken over from the page is already in place
            var parentId = u32();
            var parent = TDT.elements.get(parentId);
            if (parent && element && !(TDT.claimed && TDT.claimed.has(element) && element.parentNode === parent)) {
              parent.appendChild(element);
              if (parentId === 0) sceneAppended = true;
            }
            break;
          }
          case {{{ TDT_CODES.op.Remove }}}: // remove
            if (element) TDT.leave(element);
            break;
          case {{{ TDT_CODES.op.Text }}}: { // text, always as text; the same text is left alone, so nothing is laid out again
            var content = text();
            if (TDT.early && TDT.early.has(element)) break;
            if (element && element.textContent !== content) element.textContent = content;
            break;
          }
          case {{{ TDT_CODES.op.Attribute }}}: { // attribute
            var name = text(), value = text();
            if (TDT.early && TDT.early.has(element)) break;
            // Event handler attributes would run text as code; the engine never sets them.
            if (element && !/^on/i.test(name) && element.getAttribute(name) !== value) element.setAttribute(name, value);
            break;
          }
          case {{{ TDT_CODES.op.Class }}}: { // class
            var className = text(), on = u8();
            if (element) element.classList.toggle(className, on === 1);
            break;
          }
          case {{{ TDT_CODES.op.Style }}}: { // style
            var property = text(), styleValue = text();
            if (element) element.style.setProperty(property, styleValue);
            break;
          }
          case {{{ TDT_CODES.op.Hidden }}}: { // hidden
            var hidden = u8() === 1;
            if (TDT.early && TDT.early.has(element)) break;
            if (element && element.hidden !== hidden) {
              element.hidden = hidden;
              TDT.shownChanged = true;
            }
            break;
          }
          case {{{ TDT_CODES.op.Value }}}: { // value of a form control
            var formValue = text();
            if (TDT.early && TDT.early.has(element)) break;
            if (element && element.value !== formValue) element.value = formValue;
            break;
          }
          case {{{ TDT_CODES.op.Listen }}}: { // listen
            var type = u8();
            if (element) TDT.listen(element, id, type);
            break;
          }
          case {{{ TDT_CODES.op.Focus }}}: // the focus, given once the frame is in (followWindows)
            if (element) TDT.focusAsked = element;
            break;
          case {{{ TDT_CODES.op.Reveal }}}: // scroll into sight, once the frame is in
            if (element) revealed.push(element);
            break;
        }
      }
      // A new scene (appended to the app's root) opens at its top, not at the scroll position
      // of the one before; scrolled once the whole frame is in, so the page is laid out once.
      if (sceneAppended) window.scrollTo(0, 0);
      // What the frame asked to bring into sight scrolls the page the least it must, clear of
      // the bars that stay on screen (the page's scroll padding), gently unless the player
      // asked for reduced motion.
      revealed.forEach(function (shown) {
        if (!TDT.showing(shown)) return;
        var still = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
        shown.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
      });
    },

    // A new version of the app that has installed beside the one running waits for the players:
    // the home screen offers it, and taking the offer lets it take over and reloads the page.
    watchForUpdates: function (registration) {
      // A browser that blocks service workers may answer the registration with nothing.
      if (!registration) return;
      var waiting = function (worker) {
        if (worker && navigator.serviceWorker.controller) TDT.waitingWorker = worker;
      };
      waiting(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        if (!worker) return;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') waiting(worker);
        });
      });
      navigator.serviceWorker.addEventListener('controllerchange', function () {
        if (TDT.takingUpdate) location.reload();
      });
    },

    // The files a game fetches after start-up (the games' module, its lists and picture) must
    // be of the page's own build. Each request names the build; a service worker of a newer
    // build, which has replaced this page's files, answers with no content and its own build
    // instead, and the page reloads into the new build: the answer never settles, so nothing
    // else happens meanwhile. Every stored value is already in storage, and a game in progress
    // has all it needs, so nothing is lost.
    ofThisBuild: function (url) {
      return url + (url.indexOf('?') === -1 ? '?' : '&') + 'build=' + TDT.build;
    },
    isOtherBuild: function (build) {
      return !!build && build !== TDT.build;
    },
    fetchOfThisBuild: function (url) {
      return fetch(TDT.ofThisBuild(url)).then(function (response) {
        if (!TDT.isOtherBuild(response.headers.get('Tdt-Build'))) return response;
        TDT.buildGone();
        return new Promise(function () {});
      });
    },
    buildGone: function () {
      if (TDT.reloading) return;
      TDT.reloading = true;
      location.reload();
    },

    // The window on top takes the focus when it opens, keeps Tab inside it, and gives the focus
    // back to what had it when it closes, unless the engine said where the focus goes next
    // (the screen's next control). Windows are the page's dialogs; the one on top is the one
    // the engine's window stack puts highest (data-layer), or among equals the last shown in
    // the page's order (the players menu the page opened before the module was up). Whether an
    // element shows is read from the hidden flags the engine sets, so no layout is forced.
    showing: function (element) {
      return element.isConnected && !element.closest('[hidden]');
    },

    topWindow: function () {
      var top = null;
      var highest = -1;
      document.querySelectorAll('#app [role="dialog"]').forEach(function (dialog) {
        var layer = Number(dialog.getAttribute('data-layer')) || 0;
        if (TDT.showing(dialog) && layer >= highest) {
          top = dialog;
          highest = layer;
        }
      });
      return top;
    },

    focusAsked: null, // where the engine asked this frame for the focus to go

    // Focuses the element without scrolling the screen; an element that is not a control takes
    // the focus out of the Tab order.
    focus: function (element) {
      if (!element.matches(TDT.focusable)) element.setAttribute('tabindex', '-1');
      element.focus({ preventScroll: true });
    },

    focusable: 'button, input, select, textarea, a[href], [tabindex]',

    focusables: function (within) {
      return Array.prototype.filter.call(
        within.querySelectorAll('button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])'),
        function (element) { return !element.disabled && TDT.showing(element); });
    },

    followWindows: function () {
      var top = TDT.topWindow();
      var open = TDT.openWindows || (TDT.openWindows = []);
      var asked = TDT.focusAsked && TDT.showing(TDT.focusAsked) ? TDT.focusAsked : null;
      TDT.focusAsked = null;
      // Windows that closed give the focus back to what had it before them.
      while (open.length && open[open.length - 1].dialog !== top && !TDT.showing(open[open.length - 1].dialog)) {
        var closed = open.pop();
        var back = closed.opener;
        if (asked) continue;
        if (back && TDT.showing(back)) back.focus({ preventScroll: true });
        else if (document.activeElement && closed.dialog.contains(document.activeElement)) document.activeElement.blur();
      }
      // The focus never goes behind the window on top.
      if (asked && top && !top.contains(asked)) asked = null;
      if (top && !(open.length && open[open.length - 1].dialog === top)) {
        open.push({ dialog: top, opener: document.activeElement });
        if (!asked) TDT.focus(TDT.focusables(top)[0] || top);
      }
      if (asked) TDT.focus(asked);
    },

    trapTab: function (event) {
      if (event.key !== 'Tab') return;
      var top = TDT.topWindow();
      if (!top) return;
      var inside = TDT.focusables(top);
      if (inside.length === 0) { event.preventDefault(); top.focus(); return; }
      var first = inside[0];
      var last = inside[inside.length - 1];
      var at = document.activeElement;
      if (!top.contains(at)) { event.preventDefault(); first.focus(); }
      else if (event.shiftKey && at === first) { event.preventDefault(); last.focus(); }
      else if (!event.shiftKey && at === last) { event.preventDefault(); first.focus(); }
    },

    listen: function (element, id, type) {
      element.addEventListener(TDT.eventNames[type], function () {
        TDT.post(id, type, type === {{{ TDT_CODES.event.Input }}} || type === {{{ TDT_CODES.event.Change }}} ? String(element.value) : '');
      });
    },

    // Calls then at the page's next idle moment (or soon, where the browser cannot tell), with
    // a deadline that says how long it may take.
    whenIdle: function (then) {
      if (typeof requestIdleCallback === 'function') {
        requestIdleCallback(then, { timeout: 1000 });
      } else {
        setTimeout(function () {
          var end = performance.now() + 8;
          then({ timeRemaining: function () { return Math.max(0, end - performance.now()); } });
        }, 16);
      }
    },

    // Log lines go to the console at the next idle moment: with developer tools attached a
    // console.log costs milliseconds, which the frame or the tap that wrote it would wait for.
    // An abort writes them at once.
    logLines: [],

    log: function (line) {
      TDT.logLines.push(line);
      if (TDT.logLines.length === 1) TDT.whenIdle(TDT.writeLog);
    },

    writeLog: function () {
      TDT.logLines.splice(0).forEach(function (line) { console.log(line); });
    },

    // Runs the steps in order, one task each, while the module lives.
    inTasks: function (steps) {
      var next = function () {
        if (TDT.dead) return;
        steps.shift()();
        if (steps.length) setTimeout(next, 0);
      };
      setTimeout(next, 0);
    },

    // Start-up's steps are timed on the page's performance timeline, where the benchmark reads
    // them: a measure each, named for its step ('tdt:home-built'), and the marks
    // 'tdt:instantiated' (pre.js) and 'tdt:took-over'. Each costs a few microseconds.
    timed: function (step, run) {
      var start = performance.now();
      var result = run();
      performance.measure(step, { start: start });
      return result;
    },

    // Start-up runs in short tasks, none of which keeps a tap waiting long: after main (the
    // services and the engine), the home screen is built, its start steps run, its first frame
    // is drawn, the drawing is applied to the page it takes over, and the take-over finishes
    // with the held taps replayed. Then the frames run as usual and, at the first idle moment,
    // the audio context is made.
    open: function () {
      var changes = 0;
      TDT.inTasks([
        function () { TDT.timed('tdt:home-built', function () { TDT.call(function () { {{{ TDT_EXPORTS.tdt_open }}}(); }); }); },
        function () { TDT.timed('tdt:home-started', function () { TDT.call(function () { {{{ TDT_EXPORTS.tdt_start_scene }}}(); }); }); },
        function () {
          TDT.timed('tdt:first-frame', function () { changes = TDT.call(function () { return {{{ TDT_EXPORTS.tdt_frame }}}(performance.now()); }); });
        },
        function () {
          // The changes stay in the module's memory until the next frame.
          TDT.timed('tdt:frame-applied', function () {
            TDT.call(function () {
              var early = TDT.fromPage ? tdtPage.peek() : { touched: [], window: null };
              TDT.early = new Set(early.touched);
              if (early.window) TDT.openWindows = [early.window];
              var length = {{{ TDT_EXPORTS.tdt_frame_size }}}();
              if (length > 0) TDT.apply(changes, length);
            });
          });
          TDT.shownChanged = false;
        },
        function () {
          TDT.started = true;
          TDT.timed('tdt:take-over', TDT.tookOver);
          performance.mark('tdt:took-over');
          requestAnimationFrame(TDT.frame);
          TDT.whenIdle(TDTSound.prepare);
        },
      ]);
    },

    frame: function (now) {
      TDT.call(function () {
        var pointer = {{{ TDT_EXPORTS.tdt_frame }}}(now);
        var length = {{{ TDT_EXPORTS.tdt_frame_size }}}();
        if (length > 0) TDT.apply(pointer, length);
      });
      if (TDT.shownChanged || TDT.focusAsked) {
        TDT.shownChanged = false;
        TDT.followWindows();
      }
      if (TDT.dead) return;
      requestAnimationFrame(TDT.frame);
    },

    // Takes over the home screen the page came with, if the page and the module are of one
    // build; otherwise the module builds the screen itself. boot.js has already put the page in
    // the stored language, so the first frame finds it as it draws it; the parts still waiting
    // in templates it puts in place now. A players menu boot.js opened stays as it is in the
    // first frame, and counts as a window already open, which keeps its focus.
    takeOver: function () {
      var app = document.getElementById('app');
      var meta = document.querySelector('meta[name="tdt-build"]');
      TDT.prerendered = new Map();
      TDT.claimed = new Set();
      TDT.fromPage = typeof tdtPage === 'object';
      if (meta && meta.content === TDT.build) {
        if (TDT.fromPage) tdtPage.placeAll();
        app.querySelectorAll('[data-tdt]').forEach(function (element) {
          TDT.prerendered.set(Number(element.getAttribute('data-tdt')), element);
        });
      } else {
        // A page of another build: its taps and early menu mean nothing to this module.
        if (TDT.fromPage) tdtPage.takeOver();
        TDT.fromPage = false;
        app.textContent = '';
      }
      // The screen is never left out of sight, even if boot.js stopped half way.
      document.documentElement.classList.remove('lang-en');
    },

    // After the first frame: what the module did not claim goes, the claimed elements drop the
    // page's id and English differences, the taps held meanwhile are replayed (a tile's tap
    // opens the players menu already on screen, then the fields changed in it are sent), and
    // the service worker, which can wait, registers.
    tookOver: function () {
      TDT.prerendered.forEach(function (element) { element.remove(); });
      TDT.prerendered = null;
      TDT.claimed.forEach(function (element) {
        element.removeAttribute('data-tdt');
        Array.prototype.slice.call(element.attributes).forEach(function (attribute) {
          if (attribute.name.indexOf('data-en') === 0) element.removeAttribute(attribute.name);
        });
      });
      TDT.claimed = null;
      TDT.early = null;
      TDT.followWindows();
      // The page held the taps until now, the start-up's tasks included.
      var handover = TDT.fromPage ? tdtPage.takeOver() : { held: [], edited: [], window: null, menuTap: -1 };
      if (handover.window) TDT.openWindows = [handover.window];
      // The tile's tap opens the menu, the names typed in it follow, then whatever was tapped
      // after them (Launch), in the order the player did it.
      var held = handover.held;
      var menuOpened = handover.menuTap >= 0 ? handover.menuTap + 1 : held.length;
      var replay = function (id) {
        var element = TDT.elements.get(id);
        if (element && element.isConnected) element.click();
      };
      TDT.replaying = true;
      held.slice(0, menuOpened).forEach(replay);
      handover.edited.forEach(function (field) {
        if (field.isConnected) field.dispatchEvent(new Event('input'));
      });
      held.slice(menuOpened).forEach(replay);
      TDT.replaying = false;
      if (typeof tdtPage === 'object') tdtPage.started();
      if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        setTimeout(function () {
          navigator.serviceWorker.register('sw.js').then(TDT.watchForUpdates, function () {});
        }, 0);
      }
    },
  },

  // Called at the end of main: 'tdt:main' runs from the module's instantiation (pre.js), the
  // runtime's start and the static objects' constructors included; 'tdt:page-claimed' is the
  // page's home screen gathered for the first frame.
  tdt_start__deps: ['$TDT'],
  tdt_start: function () {
    var instantiated = performance.getEntriesByName('tdt:instantiated');
    if (instantiated.length) performance.measure('tdt:main', { start: instantiated[instantiated.length - 1].startTime });
    TDT.elements = new Map();
    TDT.ids = new WeakMap();
    TDT.audio = new Map();
    TDT.elements.set(0, document.getElementById('app'));
    TDT.timed('tdt:page-claimed', TDT.takeOver);
    document.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') TDT.back(0);
      TDT.trapTab(event);
    });
    window.addEventListener('popstate', TDT.popped);
    TDT.open();
  },

  // Stored text comes back well-formed (a lone surrogate becomes U+FFFD) in a malloc'd copy
  // whose byte length goes to *size.
  tdt_storage_get__deps: ['$TDT'],
  tdt_storage_get: function (key, keySize, size) {
    var value;
    try {
      value = window.localStorage.getItem('{{{ TDT_RULES.store.prefix }}}' + TDT.read(key, keySize));
    } catch (error) {
      return 0;
    }
    if (value === null) return 0;
    var bytes = TDT.encode(value);
    var pointer = {{{ TDT_EXPORTS.malloc }}}(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAPU32[size >> 2] = bytes.length;
    return pointer;
  },

  tdt_storage_set__deps: ['$TDT'],
  tdt_storage_set: function (key, keySize, value, valueSize) {
    try {
      window.localStorage.setItem('{{{ TDT_RULES.store.prefix }}}' + TDT.read(key, keySize), TDT.read(value, valueSize));
      return 1;
    } catch (error) {
      return 0;
    }
  },

  tdt_log__deps: ['$TDT'],
  tdt_log: function (line, size) {
    TDT.log(TDT.read(line, size));
  },

  tdt_random_words: function (words, count) {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
  },

  tdt_vibrate: function (milliseconds) {
    try { if (navigator.vibrate) navigator.vibrate(milliseconds); } catch (error) {}
  },

  tdt_open_url__deps: ['$TDT'],
  tdt_open_url: function (url, size) {
    var link = TDT.read(url, size);
    // Only web links leave the app; anything else could run in its context.
    if (/^https?:\/\//i.test(link)) window.open(link, '_blank', 'noopener,noreferrer');
  },

  tdt_set_fullscreen: function (on) {
    try {
      if (on && !document.fullscreenElement && document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function () {});
      } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
      }
    } catch (error) {}
  },

  // The screen stays awake while a game is open. The browser drops the lock when the page goes
  // to the background, so it is asked for again when the app comes back to the front.
  tdt_keep_screen_on__deps: ['$TDT'],
  tdt_keep_screen_on: function (on) {
    TDT.wantAwake = on === 1;
    if (!TDT.awakeListening) {
      TDT.awakeListening = true;
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible' && TDT.wantAwake && !TDT.wakeLock) TDT.requestWakeLock();
      });
      TDT.requestWakeLock = function () {
        try {
          if (!navigator.wakeLock) return;
          navigator.wakeLock.request('screen').then(function (lock) {
            if (!TDT.wantAwake) { lock.release().catch(function () {}); return; }
            TDT.wakeLock = lock;
            lock.addEventListener('release', function () { if (TDT.wakeLock === lock) TDT.wakeLock = null; });
          }, function () {});
        } catch (error) {}
      };
    }
    if (TDT.wantAwake) {
      if (!TDT.wakeLock) TDT.requestWakeLock();
    } else if (TDT.wakeLock) {
      var lock = TDT.wakeLock;
      TDT.wakeLock = null;
      lock.release().catch(function () {});
    }
  },

  tdt_update_waiting__deps: ['$TDT'],
  tdt_update_waiting: function () {
    return TDT.waitingWorker ? 1 : 0;
  },

  tdt_take_update__deps: ['$TDT'],
  tdt_take_update: function () {
    if (!TDT.waitingWorker) return;
    // Another tab has already let it take over: this page's build is gone, and a reload brings
    // the new one.
    if (TDT.waitingWorker === navigator.serviceWorker.controller) {
      TDT.buildGone();
      return;
    }
    TDT.takingUpdate = true;
    TDT.waitingWorker.postMessage('take-over');
  },

  tdt_install_way: function () {
    return typeof tdtPage === 'object' ? tdtPage.installWay() : {{{ TDT_RULES.install.none }}};
  },

  tdt_prompt_install: function () {
    if (typeof tdtPage === 'object') tdtPage.promptInstall();
  },

  tdt_set_page_language__deps: ['$TDT'],
  tdt_set_page_language: function (code, size) {
    // Changing the page's language restyles the whole page: only when it changes, and in the
    // task after the frame whose texts it changes, so that the two costs never add up in one.
    var lang = TDT.read(code, size);
    setTimeout(function () {
      if (document.documentElement.lang !== lang) document.documentElement.lang = lang;
    }, 0);
  },

  tdt_catch_back__deps: ['$TDT'],
  tdt_catch_back: function (on) {
    // The history changes after the frame that asked for it, not in the task of the tap.
    setTimeout(function () { TDT.catchBack(on === 1); }, 0);
  },

  // The games' code is a module of its own (app.games.wasm, when the build splits it): fetched
  // and compiled in the background with the first game's files, and put in place before those
  // files are handed over, so the game's scene is built with it. A function of it called earlier
  // all the same loads it at once (pre.js, loadSplitModule).
  $TDTGames__deps: ['$TDT'],
  $TDTGames: {
    file: 'app.games.wasm',
    split: {{{ SPLIT_MODULE }}}, // 0 in the debug build, which keeps one module
    ready: null, // settles once the module is in place, or could not be had
    compiled: null,
    placed: false,

    load: function () {
      if (!TDTGames.split) return Promise.resolve();
      if (!TDTGames.ready) {
        TDTGames.ready = TDT.fetchOfThisBuild(TDTGames.file)
          .then(function (response) {
            if (!response.ok) throw new Error(String(response.status));
            return response.arrayBuffer();
          })
          .then(function (bytes) { return WebAssembly.compile(bytes); })
          .then(function (compiled) {
            TDTGames.compiled = compiled;
            TDTGames.place();
          })
          // Without it (offline before it was ever kept, a cut connection) the game's files
          // count as not downloaded, and the next launch asks for it again.
          .catch(function () {
            TDTGames.ready = null;
          });
      }
      return TDTGames.ready;
    },

    // Instantiating the module writes its functions into the first module's table, where
    // their placeholders were.
    place: function () {
      if (TDTGames.placed || !Module['asm']) return;
      new WebAssembly.Instance(TDTGames.compiled, { primary: Module['asm'] });
      TDTGames.placed = true;
    },

    // The fallback for a call that came before the module: a synchronous request (bytes read
    // through a text response, the only kind a synchronous request gives) and compile.
    loadAtOnce: function () {
      if (TDTGames.placed) return;
      if (!TDTGames.compiled) {
        var request = new XMLHttpRequest();
        request.open('GET', TDT.ofThisBuild(TDTGames.file), false);
        request.overrideMimeType('text/plain; charset=x-user-defined');
        request.send(null);
        if (TDT.isOtherBuild(request.getResponseHeader('Tdt-Build'))) {
          TDT.buildGone();
          throw new Error('The page is reloading into the new version.');
        }
        if (request.status !== 200) throw new Error('The games could not be loaded (' + request.status + ').');
        var text = request.responseText;
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
        TDTGames.compiled = new WebAssembly.Module(bytes);
      }
      TDTGames.place();
    },
  },

  tdt_fetch__deps: ['$TDT', '$TDTGames'],
  tdt_fetch: function (request, path, pathSize) {
    var url = TDT.read(path, pathSize);
    // The fetch starts after the frame that asked for it, not in the task of the tap. The games'
    // module is fetched with a game's first file and must be in place before any is handed over.
    setTimeout(async function () {
      var games = TDTGames.load();
      var missing = false; // answered without the file
      try {
        var response = await TDT.fetchOfThisBuild(url);
        missing = !response.ok;
        if (missing) throw new Error(String(response.status));
        var total = Number(response.headers.get('Content-Length')) || 0;
        TDT.call(function () { {{{ TDT_EXPORTS.tdt_fetch_progress }}}(request, 0, total); });
        var reader = response.body.getReader();
        var chunks = [];
        var loaded = 0;
        for (;;) {
          var part = await reader.read();
          if (part.done) break;
          chunks.push(part.value);
          loaded += part.value.length;
          TDT.call(function () { {{{ TDT_EXPORTS.tdt_fetch_progress }}}(request, loaded, total); });
        }
      } catch (error) {
        // Answered without the file (missing from the site), or no answer at all (offline, a
        // cut connection), which the launch offers to try again.
        await games;
        TDT.call(function () { {{{ TDT_EXPORTS.tdt_fetch_done }}}(request, missing ? 0 : -1, 0, 0); });
        return;
      }
      await games;
      // A game's files are no use without the games' code: they count as not downloaded.
      if (TDTGames.split && !TDTGames.placed) {
        TDT.call(function () { {{{ TDT_EXPORTS.tdt_fetch_done }}}(request, -1, 0, 0); });
        return;
      }
      TDT.call(function () {
        var body = {{{ TDT_EXPORTS.malloc }}}(loaded + 1);
        var offset = body;
        for (var i = 0; i < chunks.length; i++) { HEAPU8.set(chunks[i], offset); offset += chunks[i].length; }
        try { {{{ TDT_EXPORTS.tdt_fetch_done }}}(request, 1, body, loaded); } finally { {{{ TDT_EXPORTS.free }}}(body); }
      });
    }, 0);
  },

  // Sound over Web Audio. Browsers let a page play sound only after a touch: the audio context
  // is made at the first idle moment after start-up and starts suspended; the first touch, click
  // or key resumes it. Making a context takes tens of milliseconds on a phone, which a touch
  // would otherwise wait for. Until the context runs, the page only remembers what should play.
  // A device without Web Audio stays silent, with one line in the console.
  $TDTSound__deps: ['$TDT'],
  $TDTSound: {
    context: null,
    silent: false, // no Web Audio here: the app plays on without sound
    making: false, // clips are being made in idle moments
    gains: {}, // mixer parameter -> { gain (linear), node }
    sources: {}, // id -> { parameter, loop, buffer, playing, node, startedAt, offset }

    // Makes the audio context, once. Outside a gesture it starts suspended.
    prepare: function () {
      if (TDT.dead || TDTSound.silent || TDTSound.context) return;
      var AudioContextClass = window.AudioContext || window.webkitAudioContext;
      try {
        if (!AudioContextClass) throw new Error('no Web Audio');
        TDTSound.context = new AudioContextClass();
      } catch (error) {
        TDTSound.silent = true;
        TDTSound.stopListening();
        TDT.log('Sound is unavailable on this device; the games play on in silence.');
        return;
      }
      for (var parameter in TDTSound.gains) TDTSound.gainNode(parameter);
      if (TDTSound.context.state !== 'running') TDTSound.listen();
      TDT.call(function () { {{{ TDT_EXPORTS.tdt_audio_ready }}}(); });
      TDTSound.makeClips();
    },

    // Makes the clips a stretch at a time in the page's idle moments, so that no frame or tap
    // waits for the synthesis.
    makeClips: function () {
      if (TDTSound.making || !TDTSound.context) return;
      TDTSound.making = true;
      var some = function (deadline) {
        var more;
        do {
          more = TDT.call(function () { return {{{ TDT_EXPORTS.tdt_audio_make }}}(); }) === 1;
        } while (more && deadline.timeRemaining() > 4);
        if (more) TDT.whenIdle(some);
        else TDTSound.making = false;
      };
      TDT.whenIdle(some);
    },

    // Called on every touch, click and key until sound runs: browsers let a context start
    // only inside such a gesture (on phones, the end of a touch). A touch before the first idle
    // moment makes the context here.
    unlock: function () {
      if (TDT.dead || TDTSound.silent) return;
      if (!TDTSound.context) TDTSound.prepare();
      if (!TDTSound.context) return;
      if (TDTSound.context.state === 'running') {
        TDTSound.stopListening();
      } else if (TDTSound.context.resume) {
        TDTSound.context.resume().then(function () {
          if (TDTSound.context.state === 'running') TDTSound.stopListening();
        }, function () {});
      }
    },

    gestures: ['touchend', 'click', 'keydown'],
    listener: null,

    listen: function () {
      if (TDTSound.listener) return;
      TDTSound.listener = function () { TDTSound.unlock(); };
      TDTSound.gestures.forEach(function (type) {
        document.addEventListener(type, TDTSound.listener, { capture: true, passive: true });
      });
    },

    stopListening: function () {
      if (!TDTSound.listener) return;
      TDTSound.gestures.forEach(function (type) {
        document.removeEventListener(type, TDTSound.listener, { capture: true });
      });
      TDTSound.listener = null;
    },

    gainNode: function (parameter) {
      var entry = TDTSound.gains[parameter] || (TDTSound.gains[parameter] = { gain: 1, node: null });
      if (!entry.node && TDTSound.context) {
        entry.node = TDTSound.context.createGain();
        entry.node.gain.value = entry.gain;
        entry.node.connect(TDTSound.context.destination);
      }
      return entry.node;
    },

    start: function (source) {
      var context = TDTSound.context;
      if (!context || !source.buffer) return;
      var node = context.createBufferSource();
      node.buffer = source.buffer;
      node.loop = source.loop;
      node.connect(TDTSound.gainNode(source.parameter));
      var offset = source.loop ? source.offset % source.buffer.duration : 0;
      node.start(0, offset);
      source.node = node;
      source.startedAt = context.currentTime - offset;
    },

    stop: function (source) {
      if (!source.node) return;
      if (source.loop && TDTSound.context) source.offset = TDTSound.context.currentTime - source.startedAt;
      try { source.node.stop(); } catch (error) {}
      source.node.disconnect();
      source.node = null;
    },
  },

  tdt_audio_source__deps: ['$TDTSound'],
  tdt_audio_source: function (id, parameter, size, loop) {
    TDTSound.sources[id] = {
      parameter: TDT.read(parameter, size), loop: loop === 1, buffer: null, playing: false, node: null, startedAt: 0, offset: 0,
    };
    if (TDTSound.silent) return;
    if (!TDTSound.context || TDTSound.context.state !== 'running') TDTSound.listen();
    TDTSound.makeClips();
  },

  tdt_audio_clip__deps: ['$TDTSound'],
  tdt_audio_clip: function (id, offset, samples, count, length, sampleRate) {
    var source = TDTSound.sources[id];
    var context = TDTSound.context;
    if (!source || !context || count === 0) return;
    try {
      if (!source.filling) source.filling = context.createBuffer(1, length, sampleRate);
      source.filling.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), offset);
    } catch (error) {
      return;
    }
    if (offset + count < length) return;
    // The clip is whole: it can play.
    source.buffer = source.filling;
    source.filling = null;
    if (source.playing) TDTSound.start(source);
  },

  tdt_audio_play__deps: ['$TDTSound'],
  tdt_audio_play: function (id) {
    var source = TDTSound.sources[id];
    if (!source) return;
    // A sound effect asked for before the first touch is dropped, not played late.
    if (!source.loop && !source.buffer) return;
    if (source.loop && source.playing) return;
    if (!source.loop) TDTSound.stop(source);
    source.playing = source.loop;
    TDTSound.start(source);
  },

  tdt_audio_pause__deps: ['$TDTSound'],
  tdt_audio_pause: function (id) {
    var source = TDTSound.sources[id];
    if (!source) return;
    source.playing = false;
    TDTSound.stop(source);
  },

  tdt_audio_gain__deps: ['$TDTSound'],
  tdt_audio_gain: function (parameter, size, gain) {
    var name = TDT.read(parameter, size);
    var entry = TDTSound.gains[name] || (TDTSound.gains[name] = { gain: 1, node: null });
    entry.gain = Math.max(0, gain);
    if (entry.node) entry.node.gain.value = entry.gain;
  },
});
