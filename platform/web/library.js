// The page side of the binding block: applies the engine's encoded DOM changes once per frame,
// queues page events for the engine's next step, and gives the engine storage, fetch, sound
// and the phone's features. Nothing here decides anything about the games.
mergeInto(LibraryManager.library, {
  $TDT: {
    elements: null, // element id -> element
    ids: null, // element -> element id
    decoder: null,
    audio: null,
    backCaught: false,
    ignoredPops: 0,
    started: false,

    wellFormed: function (text) {
      if (typeof text.toWellFormed === 'function') return text.toWellFormed();
      return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
    },

    // Copies a page string into the module's memory for the duration of one call.
    withString: function (text, use) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      try { use(pointer); } finally { _free(pointer); }
    },

    post: function (id, type, value) {
      TDT.withString(TDT.wellFormed(value), function (pointer) { _tdt_event(id, type, pointer); });
    },

    eventNames: { 1: 'click', 2: 'input', 3: 'change', 4: 'pointerenter' },

    forget: function (element) {
      var all = [element].concat(Array.prototype.slice.call(element.querySelectorAll('*')));
      for (var i = 0; i < all.length; i++) {
        var id = TDT.ids.get(all[i]);
        if (id !== undefined) { TDT.elements.delete(id); TDT.ids.delete(all[i]); }
      }
    },

    // Applies one frame of changes; see DomView.cpp for the layout.
    apply: function (pointer, size) {
      var view = new DataView(HEAPU8.buffer, pointer, size);
      var at = 0;
      function u8() { return view.getUint8(at++); }
      function u32() { var value = view.getUint32(at, true); at += 4; return value; }
      function text() {
        var length = u32();
        var start = pointer + at;
        at += length;
        return TDT.decoder.decode(HEAPU8.subarray(start, start + length));
      }
      while (at < size) {
        var op = u8();
        var id = u32();
        var element = TDT.elements.get(id);
        switch (op) {
          case 1: { // create
            var created = document.createElement(text());
            TDT.elements.set(id, created);
            TDT.ids.set(created, id);
            break;
          }
          case 2: { // append
            var parent = TDT.elements.get(u32());
            if (parent && element) parent.appendChild(element);
            break;
          }
          case 3: // remove
            if (element) { TDT.forget(element); element.remove(); }
            break;
          case 4: { // text, always as text
            var content = text();
            if (element) element.textContent = content;
            break;
          }
          case 5: { // attribute
            var name = text(), value = text();
            // Event handler attributes would run text as code; the engine never sets them.
            if (element && !/^on/i.test(name)) element.setAttribute(name, value);
            break;
          }
          case 6: { // class
            var className = text(), on = u8();
            if (element) element.classList.toggle(className, on === 1);
            break;
          }
          case 7: { // style
            var property = text(), styleValue = text();
            if (element) element.style.setProperty(property, styleValue);
            break;
          }
          case 8: { // hidden
            var hidden = u8();
            if (element) element.hidden = hidden === 1;
            break;
          }
          case 9: { // value of a form control
            var formValue = text();
            if (element && element.value !== formValue) element.value = formValue;
            break;
          }
          case 10: { // listen
            var type = u8();
            if (element) TDT.listen(element, id, type);
            break;
          }
        }
      }
    },

    listen: function (element, id, type) {
      element.addEventListener(TDT.eventNames[type], function () {
        TDT.post(id, type, type === 2 || type === 3 ? String(element.value) : '');
      });
    },

    frame: function (now) {
      var pointer = _tdt_frame(now);
      var size = _tdt_frame_size();
      if (size > 0) {
        TDT.apply(pointer, size);
        if (!TDT.started) {
          TDT.started = true;
          var splash = document.getElementById('splash');
          if (splash) splash.remove();
        }
      }
      requestAnimationFrame(TDT.frame);
    },
  },

  tdt_start__deps: ['$TDT'],
  tdt_start: function () {
    TDT.elements = new Map();
    TDT.ids = new WeakMap();
    TDT.decoder = new TextDecoder();
    TDT.audio = new Map();
    TDT.elements.set(0, document.getElementById('app'));
    document.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') _tdt_back();
    });
    window.addEventListener('popstate', function () {
      if (TDT.ignoredPops > 0) { TDT.ignoredPops--; return; }
      if (TDT.backCaught) { TDT.backCaught = false; _tdt_back(); }
    });
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function () {});
    }
    requestAnimationFrame(TDT.frame);
  },

  tdt_storage_get__deps: ['$stringToNewUTF8'],
  tdt_storage_get: function (key) {
    try {
      var value = window.localStorage.getItem('tdt:' + UTF8ToString(key));
      return value === null ? 0 : stringToNewUTF8(value);
    } catch (error) {
      return 0;
    }
  },

  tdt_storage_set: function (key, value) {
    try {
      window.localStorage.setItem('tdt:' + UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (error) {
      return 0;
    }
  },

  tdt_log: function (line) {
    console.log(UTF8ToString(line));
  },

  tdt_random_words: function (words, count) {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
  },

  tdt_vibrate: function (milliseconds) {
    try { if (navigator.vibrate) navigator.vibrate(milliseconds); } catch (error) {}
  },

  tdt_open_url: function (url) {
    var link = UTF8ToString(url);
    // Only web and store links leave the app; anything else could run in its context.
    if (/^(https?:|market:|itms-apps:)/i.test(link)) window.open(link, '_blank', 'noopener,noreferrer');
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

  tdt_catch_back__deps: ['$TDT'],
  tdt_catch_back: function (on) {
    if (on && !TDT.backCaught) {
      history.pushState({ tdtBack: true }, '');
      TDT.backCaught = true;
    } else if (!on && TDT.backCaught) {
      TDT.backCaught = false;
      TDT.ignoredPops++;
      history.back();
    }
  },

  tdt_fetch: function (request, path) {
    var url = UTF8ToString(path);
    (async function () {
      try {
        var response = await fetch(url);
        if (!response.ok) throw new Error(String(response.status));
        var total = Number(response.headers.get('Content-Length')) || 0;
        _tdt_fetch_progress(request, 0, total);
        var reader = response.body.getReader();
        var chunks = [];
        var loaded = 0;
        for (;;) {
          var part = await reader.read();
          if (part.done) break;
          chunks.push(part.value);
          loaded += part.value.length;
          _tdt_fetch_progress(request, loaded, total);
        }
        var body = _malloc(loaded + 1);
        var offset = body;
        for (var i = 0; i < chunks.length; i++) { HEAPU8.set(chunks[i], offset); offset += chunks[i].length; }
        _tdt_fetch_done(request, 1, body, loaded);
        _free(body);
      } catch (error) {
        _tdt_fetch_done(request, 0, 0, 0);
      }
    })();
  },

  tdt_audio_create__deps: ['$TDT'],
  tdt_audio_create: function (source, path) {
    var audio = new Audio();
    audio.preload = 'auto';
    audio.src = UTF8ToString(path);
    TDT.audio.set(source, audio);
  },
  tdt_audio_play__deps: ['$TDT'],
  tdt_audio_play: function (source) {
    var audio = TDT.audio.get(source);
    // Browsers refuse sound before the first touch; playback then waits for the next play.
    if (audio) audio.play().catch(function () {});
  },
  tdt_audio_pause__deps: ['$TDT'],
  tdt_audio_pause: function (source) {
    var audio = TDT.audio.get(source);
    if (audio) audio.pause();
  },
  tdt_audio_loop__deps: ['$TDT'],
  tdt_audio_loop: function (source, loop) {
    var audio = TDT.audio.get(source);
    if (audio) audio.loop = loop === 1;
  },
  tdt_audio_volume__deps: ['$TDT'],
  tdt_audio_volume: function (source, volume) {
    var audio = TDT.audio.get(source);
    if (audio) audio.volume = Math.min(1, Math.max(0, volume));
  },
});
