// The player's data folder in IndexedDB (the game finds it through indexed_db_data_folder.h):
// read in before the game starts, written back after every save. A save ends by renaming its
// finished temporary file over the old one, so each rename into the folder is written back at
// once. Module.dataFolderWrites counts the write-backs that have finished;
// Module.dataFolderIdle() tells whether every save so far is in IndexedDB.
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

  // One write-back at a time; a save during one is written by one more after it.
  var writing = false;
  var pending = false;
  function writeBack() {
    if (writing) {
      pending = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.error('The game could not be saved in the browser: ' + error);
      Module['dataFolderWrites']++;
      if (pending) {
        pending = false;
        writeBack();
      }
    });
  }
  Module['dataFolderIdle'] = function () {
    return !writing && !pending;
  };
  function inFolder(path) {
    return path.indexOf(folder + '/') === 0;
  }
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    rename(oldPath, newPath);
    if (inFolder(newPath)) writeBack();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inFolder(path)) writeBack();
  };
});
