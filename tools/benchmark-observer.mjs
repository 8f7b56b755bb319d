// The benchmark's in-page observer: an init script, so it runs before anything else in every
// page the benchmark opens (the app, the script-free floor and the blank page).
//
// It only watches: it marks the adjective tile's parts (and the blank page's heading) with an
// elementtiming attribute as the parser inserts them, which is before anything can paint, so
// that Element Timing reports when they are painted. Everything it learns it reports with
// console.log('bench:' + JSON), which the benchmark reads. Times are milliseconds from the
// start of the navigation, like every timestamp of the page (event timestamps and frame times
// included).
//
// The visit it watches goes: the page up, a tap on the tile (the players menu), Launch (the
// game's card), the game's back control (the home screen again), then the language switch to
// English and back to French. Before each tap it reports where the control stands once it
// stands still; each answer it reports with the tap's time and the frame that shows it.
// A page without scripts reports where the tile stands once it is up.
//
// It also reports the page's own start-up timings (the 'tdt:' marks and measures, buffered, so
// they come even when the observer starts late) and, with `names.frameGaps`, every gap between
// two animation frames longer than two frames: engines without the Long Tasks API (Firefox,
// WebKit) show a long task that way, as a frame held back.
//
// In WebKit, whose automation cannot run a script before the page's own, the benchmark starts
// the observer as soon as the page is there (while it is read) and collects the reports from
// window.tdtBenchReports instead of the console, which that automation keeps to itself.
// The module's start-up steps, in order, each timed by the page as a measure 'tdt:<step>' (main
// in the task that instantiates the module, then a task each).
export const START_STEPS = ['main', 'page-claimed', 'home-built', 'home-started', 'first-frame', 'frame-applied', 'take-over'];

export function observer(names) {
  // Not in frames, not twice, and not in a new tab's initial blank document.
  if (window.top !== window || window.tdtBenchReports || location.protocol === 'about:') return;
  const reports = (window.tdtBenchReports = []);
  const send = (kind, data) => {
    if (names.collect) reports.push({ kind, ...data });
    else console.log('bench:' + JSON.stringify({ kind, ...data }));
  };
  const sel = (name) => `[data-name="${name}"]`;
  const nameOf = (el) => (el && el.getAttribute ? el.getAttribute('data-name') || el.id || el.localName : null);

  // Element Timing for the tile and each of its parts; the blank page has its one heading.
  const marked = `${sel(names.tile)}, ${sel(names.tile)} *, h1`;
  const mark = (el) => { if (!el.hasAttribute('elementtiming')) el.setAttribute('elementtiming', nameOf(el)); };
  const marker = new MutationObserver((records) => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (node.nodeType !== 1) continue;
        if (node.matches(marked)) mark(node);
        node.querySelectorAll(marked).forEach(mark);
      }
    }
    checkUp();
    checkClaimed();
  });
  // The module taking the page over removes each element's data-tdt.
  marker.observe(document, { childList: true, subtree: true, attributeFilter: ['data-tdt'] });

  // The moment the module has claimed the page (no element keeps the page's data-tdt), for a
  // build that sets no 'tdt:took-over' mark.
  let claimed = false;
  const checkClaimed = () => {
    if (claimed || document.scripts.length === 0 || !document.getElementById('app') || document.querySelector('[data-tdt]')) return;
    if (!document.querySelector('#app > *')) return;
    claimed = true;
    send('claimed', { t: performance.now() });
  };

  if (names.frameGaps) {
    send('frames', {});
    const frameMs = 1000 / 60;
    let last = null;
    const tick = (now) => {
      if (last !== null && now - last > 2 * frameMs) send('gap', { start: last, duration: now - last });
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }

  const shown = (name, needText) => {
    const el = document.querySelector(sel(name));
    if (!el || !el.checkVisibility()) return null;
    const r = el.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0 || (needText && el.textContent.trim() === '')) return null;
    return r;
  };
  const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2, inView: r.bottom <= innerHeight && r.top >= 0 });

  const observe = (type, each) => {
    try {
      new PerformanceObserver((list) => list.getEntries().forEach(each)).observe({ type, buffered: true });
    } catch (error) {
      send('unsupported', { type });
    }
  };
  observe('paint', (e) => send('paint', { name: e.name, t: e.startTime }));
  // The page's first byte: how soon the network, or the service worker, answered it.
  observe('navigation', (e) => send('navigation', { responseStart: e.responseStart }));
  observe('largest-contentful-paint', (e) => send('lcp', { t: e.startTime, size: e.size, of: nameOf(e.element) }));
  observe('element', (e) => send('element', { id: e.identifier, t: e.renderTime || e.loadTime }));
  observe('longtask', (e) => send('longtask', { start: e.startTime, duration: e.duration }));
  const timing = (e) => { if (e.name.startsWith('tdt:')) send('timing', { name: e.name.slice(4), start: e.startTime, duration: e.duration }); };
  observe('mark', timing);
  observe('measure', timing);
  // Long animation frames say which script a long task spent its time in.
  observe('long-animation-frame', (e) => send('frame', {
    start: e.startTime, duration: e.duration,
    scripts: e.scripts.map((s) => ({ what: `${s.invoker} ${s.sourceFunctionName || ''}`.trim(), file: s.sourceURL.split('/').pop(), duration: s.duration })),
  }));

  // Where to tap an element: its centre, once it stops moving (the players menu rises in) and
  // takes taps (a control that has just appeared is marked settling and ignores them).
  const whenStill = (name, then) => {
    let last = '', still = 0;
    const look = () => {
      const settling = document.querySelector(sel(name))?.closest('.settling');
      const r = settling ? null : shown(name, false);
      const key = r ? `${r.x},${r.y},${r.width},${r.height}` : '';
      still = r && key === last ? still + 1 : 0;
      last = key;
      if (still >= 2) then(centre(r));
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };
  const reportWhenStill = (name) => () => whenStill(name, (at) => send(`${name}At`, at));

  // Up: the page has loaded and, for the app, the module has taken the home screen over (no
  // element keeps the page's data-tdt) and drawn its first frame. A page without scripts (the
  // blank page, the floor) is up once it has loaded.
  let loaded = document.readyState === 'complete', up = false;
  addEventListener('load', () => { loaded = true; checkUp(); });
  function checkUp() {
    if (up || !loaded) return;
    const isApp = document.scripts.length > 0;
    if (isApp && (document.querySelector('[data-tdt]') || !shown(names.tile, false))) return;
    up = true;
    requestAnimationFrame(() => requestAnimationFrame((frame) => {
      marker.disconnect();
      if (!isApp) { const r = shown(names.tile, false); send('up', { t: frame, tile: r && centre(r) }); return; }
      whenStill(names.tile, (at) => send('up', { t: frame, tap: at }));
    }));
  }

  // The first finger down, wherever it lands.
  addEventListener('pointerdown', (e) => {
    send('firstDown', { t: e.timeStamp, on: nameOf(e.target.closest?.('[data-name]')) });
  }, { capture: true, passive: true, once: true });

  // A tap answered: from the timestamp of the tap's first event (pointerdown, as the finger
  // lands) on `from` to the frame that shows the answer. `answered` is called as the finger
  // lands and gives the test of the answer (it may take note of the screen before the tap).
  // The change is seen by a MutationObserver in the frame that makes it; the next frame's time
  // is when that frame has been drawn. `via`, if given, is a step on the way (the loading
  // window), timed the same way.
  const answer = (key, from, answered, after, via) => {
    let down = null, viaFrame = null, viaSeen = false;
    addEventListener('pointerdown', (e) => {
      if (down !== null || !e.target.closest || !e.target.closest(sel(from))) return;
      down = e.timeStamp;
      const isAnswered = answered();
      const check = () => {
        if (via && !viaSeen && shown(via, false)) {
          viaSeen = true;
          requestAnimationFrame((frame) => { viaFrame = frame; });
        }
        if (!isAnswered()) return;
        mo.disconnect();
        const applied = performance.now();
        requestAnimationFrame((frame) => {
          send(key, { tap: down, applied, frame, viaFrame });
          if (after) after();
        });
      };
      const mo = new MutationObserver(check);
      mo.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    }, { capture: true, passive: true });
  };
  const showing = (name, needText) => () => () => shown(name, needText) !== null;
  // The language switched: the page says so and the tile reads otherwise than before the tap.
  const tileText = () => document.querySelector(sel(names.tile))?.innerText ?? '';
  const inLanguage = (lang) => () => {
    const before = tileText();
    return () => document.documentElement.lang.startsWith(lang) && tileText() !== before;
  };
  answer('menu', names.tile, showing(names.menu, false), reportWhenStill(names.launch));
  answer('card', names.launch, showing(names.card, true), reportWhenStill(names.home), names.loading);
  answer('home', names.home, showing(names.tile, false), reportWhenStill(names.english));
  answer('english', names.english, inLanguage('en'), reportWhenStill(names.french));
  answer('french', names.french, inLanguage('fr'), () => setTimeout(() => send('settled', { t: performance.now() }), 200));

  // Started late (WebKit), the page may be further on already.
  checkClaimed();
  checkUp();
}
