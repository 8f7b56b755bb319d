// Runs first in app.js. A function of the games' module called before that module arrived: the
// split module's placeholder asks for it to be loaded at once (library.js, TDTGames).
Module['loadSplitModule'] = function () {
  TDTGames.loadAtOnce();
};
