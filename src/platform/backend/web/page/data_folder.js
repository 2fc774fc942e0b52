// The player's data folder in IndexedDB (the game finds it through indexed_db_data_folder.h):
// read in before the game starts, written back after every save. A save ends by renaming its
// finished temporary file over the old one, so each rename into the folder writes that file to
// IndexedDB at once, in a transaction of its own that is committed in the same task: a tab closed
// right after a save (the phone's app switcher, a swipe away) still keeps it. Anything else that
// changed in the folder follows in a whole write-back when the page is hidden or left.
// Module.dataFolderWrites counts the writes that have finished; Module.dataFolderIdle() tells
// whether every save so far is in IndexedDB.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  Module['dataFolderWrites'] = 0;

  addRunDependency('cny-data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('The saved game could not be read: ' + error);
    removeRunDependency('cny-data-folder');
  });

  var unfinished = 0;
  function finished(error) {
    if (error) console.error('The game could not be saved in the browser: ' + error);
    unfinished--;
    Module['dataFolderWrites']++;
  }
  // The folder's database, open since the folder was read in (the file system keeps it).
  function database() {
    return IDBFS.dbs[folder];
  }

  // The whole folder, compared with what IndexedDB holds: slower (it reads the stored list first).
  function writeBackAll() {
    unfinished++;
    FS.syncfs(false, finished);
  }

  function putEntry(store, path) {
    return function (error, entry) {
      if (error) throw error;
      store.put(entry, path);
    };
  }

  // One file's change, started now: its entry stored or removed in a committed transaction.
  function writeFile(path, removed) {
    var db = database();
    if (!db) {
      writeBackAll();
      return;
    }
    unfinished++;
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      if (removed) {
        store.delete(path);
      } else {
        // The file and the folders it lies in, which a later visit creates first.
        for (var at = path; at.length > folder.length; at = at.substring(0, at.lastIndexOf('/'))) {
          IDBFS.loadLocalEntry(at, putEntry(store, at));
        }
      }
      transaction.oncomplete = function () { finished(null); };
      transaction.onabort = function () { finished(transaction.error || 'the write was stopped'); };
      // Sent to the database now instead of after this task's other work.
      if (transaction.commit) transaction.commit();
    } catch (error) {
      finished(error);
    }
  }

  Module['dataFolderIdle'] = function () {
    return unfinished === 0;
  };
  function inFolder(path) {
    return path.indexOf(folder + '/') === 0;
  }
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    rename(oldPath, newPath);
    // The temporary file lived only during this one call: IndexedDB never had it.
    if (inFolder(newPath)) writeFile(newPath, false);
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inFolder(path)) writeFile(path, true);
  };
  // A phone may end a hidden page without a word.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') writeBackAll();
  });
  window.addEventListener('pagehide', writeBackAll);
});
