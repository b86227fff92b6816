// The coil's drawing in the designer: the SVG file the command writes, shown
// whole and then zoomed and panned by moving its viewBox (the wheel, a drag,
// a pinch, the buttons, or + - and the arrows on the focused drawing). The
// file itself stays as written, for its download and its 1:1 print.
'use strict';

class DrawingView {
  constructor(viewport, buttons) {
    this.viewport = viewport;
    this.svg = null;
    this.text = null;
    this.whole = null;  // the file's own viewBox [x, y, w, h]
    this.box = null;    // the part on display
    this.pointers = new Map();
    for (const button of buttons.querySelectorAll('[data-zoom]')) {
      button.addEventListener('click', () => {
        const how = button.dataset.zoom;
        if (how === 'fit') this.fit();
        else this.zoom(how === 'in' ? 1 / 1.5 : 1.5);
      });
    }
    viewport.addEventListener('wheel', event => {
      if (!this.svg) return;
      event.preventDefault();
      this.zoom(Math.exp(event.deltaY * 0.0015), this.pointAt(event));
    }, {passive: false});
    viewport.addEventListener('pointerdown', event => {
      if (!this.svg) return;
      viewport.setPointerCapture(event.pointerId);
      this.pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    });
    viewport.addEventListener('pointermove', event => this.moved(event));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      viewport.addEventListener(end, event => this.pointers.delete(event.pointerId));
    }
    viewport.addEventListener('keydown', event => {
      if (!this.svg) return;
      const [, , w, h] = this.box;
      const steps = {ArrowLeft: [-w / 10, 0], ArrowRight: [w / 10, 0], ArrowUp: [0, -h / 10], ArrowDown: [0, h / 10]};
      if (event.key === '+' || event.key === '=') this.zoom(1 / 1.5);
      else if (event.key === '-') this.zoom(1.5);
      else if (event.key === '0') this.fit();
      else if (steps[event.key]) this.pan(...steps[event.key]);
      else return;
      event.preventDefault();
    });
  }

  /** Shows a new drawing; the same sheet size keeps the part on display. */
  show(text) {
    this.text = text;
    if (text === null) {
      this.svg = null;
      this.viewport.textContent = '';
      this.viewport.classList.add('empty');
      return;
    }
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    if (!parsed || parsed.nodeName.toLowerCase() !== 'svg') return;
    const svg = document.importNode(parsed, true);
    const whole = (svg.getAttribute('viewBox') || '0 0 100 100').split(/[\s,]+/).map(Number);
    const same = this.whole && this.whole.every((v, i) => v === whole[i]);
    this.whole = whole;
    if (!same) this.box = [...whole];
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
    svg.setAttribute('aria-hidden', 'true');
    this.viewport.textContent = '';
    this.viewport.classList.remove('empty');
    this.viewport.appendChild(svg);
    this.svg = svg;
    const title = svg.querySelector('title');
    this.viewport.setAttribute('aria-label', title ? `Drawing: ${title.textContent}` : 'The coil\'s drawing');
    this.apply();
  }

  apply() {
    if (this.svg) this.svg.setAttribute('viewBox', this.box.map(v => +v.toFixed(5)).join(' '));
  }

  fit() {
    if (!this.whole) return;
    this.box = [...this.whole];
    this.apply();
  }

  /** The drawing's point under a client position. */
  pointAt(event) {
    const rect = this.viewport.getBoundingClientRect();
    const [x, y, w, h] = this.box;
    const scale = Math.max(w / rect.width, h / rect.height);
    const cx = x + w / 2 + (event.clientX - rect.left - rect.width / 2) * scale;
    const cy = y + h / 2 + (event.clientY - rect.top - rect.height / 2) * scale;
    return [cx, cy];
  }

  /** Zooms by `factor` (below 1: closer) about a point of the drawing (its centre by default). */
  zoom(factor, about) {
    if (!this.svg) return;
    const [x, y, w, h] = this.box;
    const [px, py] = about || [x + w / 2, y + h / 2];
    // From the whole sheet down to a 200th of it.
    const f = Math.min(Math.max(factor, this.whole[2] / w / 200), this.whole[2] * 2 / w);
    this.box = [px - (px - x) * f, py - (py - y) * f, w * f, h * f];
    this.apply();
  }

  pan(dx, dy) {
    this.box[0] += dx;
    this.box[1] += dy;
    this.apply();
  }

  moved(event) {
    const before = this.pointers.get(event.pointerId);
    if (!before || !this.svg) return;
    const rect = this.viewport.getBoundingClientRect();
    const scale = Math.max(this.box[2] / rect.width, this.box[3] / rect.height);
    if (this.pointers.size === 1) {
      this.pan((before.x - event.clientX) * scale, (before.y - event.clientY) * scale);
    } else if (this.pointers.size === 2) {
      // A pinch: the distance between the two fingers, before and after.
      const [other] = [...this.pointers.entries()].filter(([id]) => id !== event.pointerId).map(([, p]) => p);
      const was = Math.hypot(before.x - other.x, before.y - other.y);
      const now = Math.hypot(event.clientX - other.x, event.clientY - other.y);
      if (was > 0 && now > 0) {
        this.zoom(was / now, this.pointAt({clientX: (event.clientX + other.x) / 2,
                                           clientY: (event.clientY + other.y) / 2}));
      }
    }
    this.pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
  }
}
