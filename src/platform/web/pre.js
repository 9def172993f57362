// Runs inside the game's script before the game starts: its command line, the saved files
// (the documents folder lives in IndexedDB, read in before start-up reads it and written back
// after every completed save and whenever the page is hidden), and the page's look-up of a
// text of the string tables. The game's worker threads run this script too: there, none of it.
if (typeof window === 'object') {
Module.arguments = ['--content', '/content', '--documents', '/documents',
                    '--language', (navigator.language || 'en').slice(0, 2)];

(function () {
  var told = false;
  // Storage that is full or refused costs the player the saved files, not the game: one line.
  function tell(what, error) {
    if (told) return;
    told = true;
    var why = error ? ' (' + (error.message || error) + ')' : '';
    console.warn('wyldmere: ' + what + why + '; playing on without it');
  }

  // A storage that never answers is taken as refused after this long.
  var kPatienceMs = 10000;
  var storage = false;  // the folder is on IndexedDB, not only in memory

  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir('/documents');
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      tell('this browser gives the page no storage (IndexedDB) for the saved files', null);
      return;
    }
    FS.mount(IDBFS, {}, '/documents');
    storage = true;
    addRunDependency('wyldmere-documents');
    var finished = false;
    function finish(error) {
      if (finished) return;
      finished = true;
      if (error) tell('the saved files could not be read from the browser storage', error);
      removeRunDependency('wyldmere-documents');
    }
    var patience = setTimeout(function () { finish('no answer'); }, kPatienceMs);
    FS.syncfs(true, function (error) { clearTimeout(patience); finish(error); });
  });

  // One write to IndexedDB at a time; saves that come meanwhile are written by one more.
  var writing = false, again = false;
  Module.wyldmereFlushDocuments = function () {
    if (!storage) return;
    if (writing) { again = true; return; }
    writing = true;
    var finished = false;
    function finish(error) {
      if (finished) return;
      finished = true;
      writing = false;
      if (error) tell('the saved files could not be kept in the browser storage', error);
      if (again) { again = false; Module.wyldmereFlushDocuments(); }
    }
    var patience = setTimeout(function () { finish('no answer'); }, kPatienceMs);
    FS.syncfs(false, function (error) { clearTimeout(patience); finish(error); });
  };
  // A hidden page gets no more animation frames: one frame a moment later lets the game hear
  // of its suspension (SDL has queued it by then) and save, and the files go to storage.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState !== 'hidden' || !Module.calledRun) return;
    setTimeout(function () {
      Module._wyldmereWebFrameNow();
      Module.wyldmereFlushDocuments();
    }, 20);
  });

  // A text of the English string table, or null.
  Module.wyldmereText = function (key) {
    try {
      var table = JSON.parse(FS.readFile('/content/translations/english.txt', {encoding: 'utf8'}));
      return typeof table[key] === 'string' ? table[key] : null;
    } catch (e) {
      return null;
    }
  };
})();
}
