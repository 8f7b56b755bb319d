// Runs first in app.js, before the module is up: taps on the home screen that came with the
// page are held here, and replayed once the module has taken the screen over.
var tdtHeldTaps = [];
function tdtHoldTap(event) {
  var target = event.target && event.target.closest ? event.target.closest('[data-tdt]') : null;
  if (target) tdtHeldTaps.push(Number(target.getAttribute('data-tdt')));
}
document.addEventListener('click', tdtHoldTap, true);
// A function of the games' module called before that module arrived: the split module's
// placeholder asks for it to be loaded at once (library.js, TDTGames).
Module['loadSplitModule'] = function () {
  TDTGames.loadAtOnce();
};
