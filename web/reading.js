// The page for a screen reader. Beside the canvas, which a screen reader finds empty, stands a layer that
// shows nothing and takes no finger, but is read out: the texts of the page on screen in reading order and
// its controls as buttons with their words, each over the place where the canvas draws it, so that a finger
// exploring the glass finds them. Activating a button does what a tap on the control does. A page turn is
// said through a polite live region, with the page's title or first line.
'use strict';
window.guideReadingLayer = host => {
  const stageWidth = 1024, stageHeight = 640;
  const layer = document.createElement('div');
  layer.className = 'reading';
  layer.lang = 'fa';
  layer.dir = 'rtl';
  const live = document.createElement('div');
  live.className = 'reading-live';
  live.lang = 'fa';
  live.dir = 'rtl';
  live.setAttribute('role', 'status');
  live.setAttribute('aria-live', 'polite');
  document.body.append(layer, live);
  let shown = '', announced = 0;

  // Where a stage rectangle stands on the letterboxed screen, in CSS pixels.
  function place(element, [x, y, width, height]) {
    const scale = Math.min(innerWidth / stageWidth, innerHeight / stageHeight);
    const left = (innerWidth - stageWidth * scale) / 2, top = (innerHeight - stageHeight * scale) / 2;
    Object.assign(element.style, {left: `${left + x * scale}px`, top: `${top + y * scale}px`,
                                  width: `${width * scale}px`, height: `${height * scale}px`});
  }

  function button(words, act) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = words;
    element.addEventListener('click', event => {
      event.preventDefault();
      act();
    });
    return element;
  }

  function itemElement(item) {
    const element = item.kind === 'control' ? button(item.words, () => host.activate(item.path)) : document.createElement('p');
    if (item.kind !== 'control') element.textContent = item.words;
    place(element, item.box);
    return element;
  }

  // Brings the layer up to the page on screen; `moved` after a change of the screen's size.
  function update(moved = false) {
    const json = host.reading();
    if (json === shown && !moved) return;
    shown = json;
    const page = JSON.parse(json);
    const [next, previous] = page.turns;
    const turns = next ? [button(next, () => host.turn(-1)), button(previous, () => host.turn(1))] : [];
    // The next page lies toward the left, where a swipe toward the left leads.
    turns.forEach((element, i) => place(element, [i ? stageWidth - 60 : 0, stageHeight - 60, 60, 60]));
    layer.replaceChildren(...page.items.map(itemElement), ...turns);
    if (page.frame !== announced) {
      announced = page.frame;
      const first = page.items.find(item => item.kind === 'text') || page.items[0];
      live.textContent = first ? first.words.split('\n')[0].slice(0, 160) : '';
    }
  }
  return {update};
};
