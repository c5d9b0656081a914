// Runs inside the game's module, before main (linked with --pre-js).
//
// The player's data folder is a folder of the page's own storage
// (IndexedDB): it is read back before the game starts, and written back each
// time the game changes its settings or keeps a party photo
// (browser_storage.cpp asks). Without
// storage (a private window that refuses it) the game still runs; its
// settings then last as long as the page.

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('party-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('party: the saved settings cannot be read (' + error + '); they last as long as the page');
    removeRunDependency('party-data');
  });
});

// One save at a time: a save asked for during another runs when it ends.
var partySave = { running: false, again: false };
Module.partySaveData = function () {
  if (partySave.running) {
    partySave.again = true;
    return;
  }
  partySave.running = true;
  FS.syncfs(false, function (error) {
    partySave.running = false;
    if (error) console.warn('party: the settings and photos cannot be saved (' + error + ')');
    if (partySave.again) {
      partySave.again = false;
      Module.partySaveData();
    }
  });
};

// Every tab has a copy of the data folder of its own; the page's local
// storage is the one copy they all see at once. A write to the data folder
// brings the file in from there just before it reads it and hands it back
// just after it writes (data_folder.h), so no tab undoes another's keys.
function partySharedName(path) {
  return 'party:' + path;
}
Module.partyFetchFile = function (path) {
  try {
    var text = localStorage.getItem(partySharedName(path));
    if (text !== null) FS.writeFile(path, text);
  } catch (error) {
    // No local storage (a private window): the tab's own copy is all there is.
  }
};
Module.partyPublishFile = function (path) {
  try {
    localStorage.setItem(partySharedName(path), FS.readFile(path, { encoding: 'utf8' }));
  } catch (error) {
    console.warn('party: ' + path + ' cannot be shared with other tabs (' + error + ')');
  }
};

// The page may leave these out.
Module.partyFirstFrame = Module.partyFirstFrame || function () {};
Module.partyEnded = Module.partyEnded || function () {};
