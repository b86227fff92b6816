// The coil's drawing in the designer: the SVG file the command writes, shown
// whole as an image and then zoomed and panned (the wheel, a drag, a pinch,
// the buttons, or + - 0 and the arrows on the focused drawing). The file
// itself stays as written, for its download and its 1:1 print.
'use strict';

class DrawingView {
  constructor(viewport, buttons) {
    this.viewport = viewport;
    this.image = null;
    this.text = null;
    this.url = null;
    this.sheet = null;  // the file's own viewBox, as text
    this.scale = 1;     // the view: the whole sheet, fitted, scaled about the viewport's corner and moved
    this.x = 0;
    this.y = 0;
    this.pointers = new Map();
    for (const button of buttons.querySelectorAll('[data-zoom]')) {
      button.addEventListener('click', () => {
        const how = button.dataset.zoom;
        if (how === 'fit') this.fit();
        else this.zoom(how === 'in' ? 1.5 : 1 / 1.5);
      });
    }
    viewport.addEventListener('wheel', event => {
      if (!this.image) return;
      event.preventDefault();
      this.zoom(Math.exp(-event.deltaY * 0.0015), this.pointAt(event));
    }, {passive: false});
    viewport.addEventListener('pointerdown', event => {
      if (!this.image) return;
      viewport.setPointerCapture(event.pointerId);
      this.pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    });
    viewport.addEventListener('pointermove', event => this.moved(event));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      viewport.addEventListener(end, event => this.pointers.delete(event.pointerId));
    }
    viewport.addEventListener('keydown', event => {
      if (!this.image) return;
      const step = this.viewport.clientWidth / 10;
      const steps = {ArrowLeft: [step, 0], ArrowRight: [-step, 0], ArrowUp: [0, step], ArrowDown: [0, -step]};
      if (event.key === '+' || event.key === '=') this.zoom(1.5);
      else if (event.key === '-') this.zoom(1 / 1.5);
      else if (event.key === '0') this.fit();
      else if (steps[event.key]) this.pan(...steps[event.key]);
      else return;
      event.preventDefault();
    });
  }

  /**
   * Shows a new drawing, as an image of the file itself (the browser draws
   * it off the page's own work); a sheet of the same size keeps the view.
   */
  show(text) {
    if (text === this.text) return;
    this.text = text;
    if (this.url) URL.revokeObjectURL(this.url);
    this.url = null;
    if (text === null) {
      if (this.image) this.image.remove();
      this.image = null;
      this.viewport.classList.add('empty');
      return;
    }
    const sheet = (/viewBox="([^"]*)"/.exec(text) || [])[1] || '';
    if (sheet !== this.sheet) [this.scale, this.x, this.y] = [1, 0, 0];
    this.sheet = sheet;
    if (!this.image) {
      this.image = document.createElement('img');
      this.image.alt = '';
      this.image.draggable = false;
      // The new drawing is decoded beside the page's work; the last one
      // stays on display until it is ready, so nothing flickers.
      this.image.decoding = 'async';
      this.viewport.appendChild(this.image);
    }
    this.url = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
    this.image.src = this.url;
    this.viewport.classList.remove('empty');
    const title = /<title>([^<]*)<\/title>/.exec(text);
    this.viewport.setAttribute('aria-label', title ? `Drawing: ${title[1]}` : 'The coil\'s drawing');
    this.apply();
  }

  apply() {
    if (this.image) this.image.style.transform = `translate(${this.x.toFixed(1)}px, ${this.y.toFixed(1)}px) scale(${+this.scale.toFixed(4)})`;
  }

  fit() {
    [this.scale, this.x, this.y] = [1, 0, 0];
    this.apply();
  }

  /** A client position in the viewport's own pixels. */
  pointAt(event) {
    const rect = this.viewport.getBoundingClientRect();
    return [event.clientX - rect.left, event.clientY - rect.top];
  }

  /** Zooms by `factor` (above 1: closer) about a point of the viewport (its centre by default). */
  zoom(factor, about) {
    if (!this.image) return;
    const [px, py] = about || [this.viewport.clientWidth / 2, this.viewport.clientHeight / 2];
    // From half the sheet up to 200 times.
    const scale = Math.min(Math.max(this.scale * factor, 0.5), 200);
    const f = scale / this.scale;
    [this.x, this.y, this.scale] = [px - (px - this.x) * f, py - (py - this.y) * f, scale];
    this.apply();
  }

  pan(dx, dy) {
    this.x += dx;
    this.y += dy;
    this.apply();
  }

  moved(event) {
    const before = this.pointers.get(event.pointerId);
    if (!before || !this.image) return;
    if (this.pointers.size === 1) {
      this.pan(event.clientX - before.x, event.clientY - before.y);
    } else if (this.pointers.size === 2) {
      // A pinch: the distance between the two fingers, before and after.
      const [other] = [...this.pointers.entries()].filter(([id]) => id !== event.pointerId).map(([, p]) => p);
      const was = Math.hypot(before.x - other.x, before.y - other.y);
      const now = Math.hypot(event.clientX - other.x, event.clientY - other.y);
      if (was > 0 && now > 0) {
        this.zoom(now / was, this.pointAt({clientX: (event.clientX + other.x) / 2, clientY: (event.clientY + other.y) / 2}));
      }
    }
    this.pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
  }
}
