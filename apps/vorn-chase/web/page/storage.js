// Runs before the game: the data folder (/data) is the browser's IndexedDB, loaded before main()
// starts and stored after each write and when the page is hidden; the leaderboard settings come
// from leaderboard.conf beside the page.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.VORN_DATA_DIR = '/data';
  ENV.XDG_CONFIG_HOME = '/config';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('vorn-data');
  FS.syncfs(true, function (error) {
    if (error) err('The saved data folder could not be read from the browser: ' + (error.message || error));
    removeRunDependency('vorn-data');
  });
  addRunDependency('vorn-config');
  fetch('leaderboard.conf', { cache: 'no-cache' })
    .then(function (answer) { return answer.ok ? answer.text() : null; })
    .then(function (text) {
      if (text === null) return;
      FS.mkdirTree('/config/vorn-chase');
      FS.writeFile('/config/vorn-chase/leaderboard.conf', text);
    })
    .catch(function () {})
    .finally(function () { removeRunDependency('vorn-config'); });
});

var vornStore = { running: false, again: false };
Module.vornStoreData = function () {
  if (vornStore.running) { vornStore.again = true; return; }
  vornStore.running = true;
  FS.syncfs(false, function (error) {
    vornStore.running = false;
    if (error) err('The data folder could not be stored in the browser: ' + (error.message || error));
    if (vornStore.again) { vornStore.again = false; Module.vornStoreData(); }
  });
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && runtimeInitialized) Module.vornStoreData();
});
