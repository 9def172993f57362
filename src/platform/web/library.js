// The page's side of the web platform, linked into the game's script: starting sound on the
// player's first gesture, and the two things the game tells the page (defined by pre.js and
// page.html). Functions the game calls may be called from its worker threads too, so they run
// on the page's thread.
mergeInto(LibraryManager.library, {
  // SDL's web audio calls this with its audio context, which a browser keeps suspended until
  // the player touches, clicks or types; phones accept resuming it only at the end of a
  // gesture, so pointer up and touch end are heard as well as a key.
  $autoResumeAudioContext: function (context) {
    var gestures = ['pointerup', 'touchend', 'mouseup', 'keydown'];
    function stopListening() {
      gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
    }
    function resume() {
      if (context.state === 'running') return stopListening();
      context.resume().then(function () { if (context.state === 'running') stopListening(); });
    }
    gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
  },

  // SDL's web audio calls both of these by name; only a function the game names is linked
  // with what it depends on.
  wyldmereWebFlushDocuments__deps: ['$autoResumeAudioContext', '$dynCall'],
  wyldmereWebFlushDocuments__proxy: 'async',
  wyldmereWebFlushDocuments: function () {
    Module.wyldmereFlushDocuments();
  },

  wyldmereWebRunning__proxy: 'async',
  wyldmereWebRunning: function () {
    if (Module.wyldmereRunning) Module.wyldmereRunning();
  },
});
