// Runs first in app.js. A function of the games' module called before that module arrived: the
// split module's placeholder asks for it to be loaded at once (library.js, TDTGames).
Module['loadSplitModule'] = function () {
  TDTGames.loadAtOnce();
};

// The module is compiled from the response the page started fetching while it was read
// (boot.js), so no engine fetches it twice. A module that cannot be fetched, compiled or
// instantiated makes the page say that the app cannot start.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var page = typeof tdtPage === 'object' ? tdtPage : null;
  if (page) page.alive();
  var response = (page && page.module()) || fetch('app.wasm', { credentials: 'same-origin' });
  response
    .then(function (answer) {
      if (!answer.ok) throw new Error('app.wasm: ' + answer.status);
      if (page) page.alive();
      // Streaming compiles while the bytes arrive; a host that serves another type gets the
      // whole body compiled instead.
      var wasm = /^application\/wasm/.test(answer.headers.get('Content-Type') || '');
      if (wasm && typeof WebAssembly.instantiateStreaming === 'function') return WebAssembly.instantiateStreaming(answer, imports);
      return answer.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    })
    .then(
      function (result) {
        if (page) page.alive();
        // Start-up's first mark (library.js times the steps that follow).
        performance.mark('tdt:instantiated');
        receiveInstance(result.instance, result.module);
      },
      function (error) {
        console.error('The app could not start: ' + error);
        if (page) page.cannotStart();
      },
    );
  return {};
};
