// The browser's Back (button or gesture) is the game's back key. The page adds one history entry
// of its own over the one it was opened with; going back from it comes back here (popstate),
// where the entry is put back and the game hears its back key (Escape, pressed and released as a
// key would be). So every Back reaches the game, and only Module.leavePage(), the game's own
// choice, goes back past the page.
(function () {
  var leaving = false;
  function guard() {
    history.pushState({cnyGame: true}, '');
  }
  function backKey(type) {
    window.dispatchEvent(new KeyboardEvent(type, {key: 'Escape', code: 'Escape', keyCode: 27, which: 27,
                                                  bubbles: true}));
  }
  if (!(history.state && history.state.cnyGame)) guard();
  window.addEventListener('popstate', function () {
    if (leaving) return;
    guard();
    backKey('keydown');
    // Released a moment later, in a frame of its own, as a real key is.
    setTimeout(function () { backKey('keyup'); }, 50);
  });
  Module['leavePage'] = function () {
    leaving = true;
    history.go(-2);
    // Nothing before the page (an installed app, a page opened on its own): the window closes
    // where the browser lets a page close it; elsewhere the game stays, ready for the next Back.
    setTimeout(function () {
      window.close();
      setTimeout(function () {
        leaving = false;
        if (!(history.state && history.state.cnyGame)) guard();
      }, 300);
    }, 300);
  };
})();
