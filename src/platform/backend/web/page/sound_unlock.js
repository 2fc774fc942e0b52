// Browsers let a page make sound only after the player's own gesture, and on a phone a touch
// counts only as it ends (touchend), which emscripten's OpenAL does not wait for: it listens for
// touchstart once and then no more. So every tap, click or key resumes the sound contexts still
// suspended, until they run. A hidden page (the player switched apps) is silent: every context is
// suspended, and they are resumed when the page shows again (a browser that wants a gesture for
// that gets it with the next tap). Module.soundStates() lists their states, for tests.
(function () {
  var silencedWhileHidden = false;
  function audioContexts() {
    var found = [];
    if (typeof AL === 'undefined' || !AL.contexts) return found;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx) found.push(context.audioCtx);
    }
    return found;
  }
  function resumeSound() {
    if (silencedWhileHidden) return;
    audioContexts().forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  Module['soundStates'] = function () {
    return audioContexts().map(function (context) { return context.state; });
  };
  ['touchend', 'mousedown', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resumeSound, true);
  });
  function silence() {
    silencedWhileHidden = true;
    audioContexts().forEach(function (context) { context.suspend(); });
  }
  function followVisibility() {
    if (document.visibilityState === 'hidden') {
      silence();
    } else {
      silencedWhileHidden = false;
      resumeSound();
    }
  }
  document.addEventListener('visibilitychange', followVisibility);
  window.addEventListener('pagehide', silence);
  window.addEventListener('pageshow', followVisibility);
})();
