// Browsers let a page make sound only after the player's own gesture, and on a phone a touch
// counts only as it ends (touchend), which emscripten's OpenAL does not wait for: it listens for
// touchstart once and then no more. So every tap, click or key resumes the sound contexts still
// suspended, until they run.
(function () {
  function resumeSound() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') {
        context.audioCtx.resume();
      }
    }
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resumeSound, true);
  });
})();
