// For tests and tools: window.vorn.rect(name) is the active UI element's rectangle in CSS pixels
// of the page (null while there is none), window.vorn.file(name) a data-folder file's text (null
// when there is none).
window.vorn = {
  rect: function (name) {
    if (!runtimeInitialized) return null;
    const answer = ccall('vorn_ui_rect', 'string', ['string'], [String(name)]);
    if (!answer) return null;
    const [x, y, w, h, screenW, screenH] = answer.split(' ').map(Number);
    const canvas = Module.canvas.getBoundingClientRect();
    const sx = canvas.width / screenW, sy = canvas.height / screenH;
    return { x: canvas.left + x * sx, y: canvas.top + (screenH - y - h) * sy, w: w * sx, h: h * sy };
  },
  file: function (name) {
    name = String(name);
    if (!runtimeInitialized || name.includes('/') || name === '.' || name === '..') return null;
    try { return FS.readFile('/data/' + name, { encoding: 'utf8' }); } catch (e) { return null; }
  },
};
