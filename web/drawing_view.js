// The coil's drawing in the designer: the SVG file the command writes, shown
// whole and then zoomed and panned (the wheel, a drag, a pinch, the buttons,
// or + - 0 and the arrows on the focused drawing). The file itself stays as
// written, for its download and its 1:1 print.
//
// The drawing is held in the page as elements, in a shadow tree of its own
// (so that its ids and styles are its own), and a new file changes only the
// attributes and texts that differ from the one on display: a change of the
// winding length moves the taps, the labels and the winding's outline, and
// the browser lays out and paints those alone, where a new image would be a
// new document to parse, lay out and paint whole at every change.
'use strict';

class DrawingView {
  constructor(viewport, buttons) {
    this.viewport = viewport;
    this.box = null;     // the box that holds the drawing, scaled and moved
    this.svg = null;     // the drawing's root element
    this.markup = null;  // the file on display as markup, each part with its node
    this.shownTransform = '';
    this.text = null;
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
      if (!this.box) return;
      event.preventDefault();
      this.zoom(Math.exp(-event.deltaY * 0.0015), this.pointAt(event));
    }, {passive: false});
    viewport.addEventListener('pointerdown', event => {
      if (!this.box) return;
      viewport.setPointerCapture(event.pointerId);
      this.pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    });
    viewport.addEventListener('pointermove', event => this.moved(event));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      viewport.addEventListener(end, event => this.pointers.delete(event.pointerId));
    }
    viewport.addEventListener('keydown', event => {
      if (!this.box) return;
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
   * Shows a new drawing: the first as it is, each after it by changing the
   * elements on display into the new file's; a sheet of the same size keeps
   * the view.
   */
  show(text) {
    if (text === this.text) return;
    this.text = text;
    if (text === null) {
      if (this.box) this.box.remove();
      [this.box, this.svg, this.markup] = [null, null, null];
      this.viewport.classList.add('empty');
      return;
    }
    const sheet = (/viewBox="([^"]*)"/.exec(text) || [])[1] || '';
    if (sheet !== this.sheet) [this.scale, this.x, this.y] = [1, 0, 0];
    this.sheet = sheet;
    // Most changes keep the file's elements and change some of their
    // attributes and texts (a tap moved, a label's figure): those are set
    // from the new file's markup alone, without parsing the rest of it.
    const markup = this.markup && this.markup.changedTo(text);
    if (markup) {
      this.markup = markup;
    } else {
      this.showParsed(text);
    }
    if (this.viewport.classList.contains('empty')) this.viewport.classList.remove('empty');
    const title = /<title>([^<]*)<\/title>/.exec(text);
    const label = title ? `Drawing: ${title[1]}` : 'The coil\'s drawing';
    if (this.viewport.getAttribute('aria-label') !== label) this.viewport.setAttribute('aria-label', label);
    this.apply();
  }

  /** The new file parsed whole, and the elements on display changed into its own. */
  showParsed(text) {
    const svg = parsedDrawing(text);
    if (this.svg && svg && sameElement(this.svg, svg)) {
      patchElement(this.svg, svg);
    } else {
      if (!this.box) {
        // The drawing's own box, which the view's transform moves and scales.
        this.box = document.createElement('div');
        this.box.className = 'sheet';
        this.box.setAttribute('aria-hidden', 'true');
        const root = this.box.attachShadow({mode: 'open'});
        const style = document.createElement('style');
        style.textContent = DRAWING_STYLE;
        root.appendChild(style);
        this.viewport.appendChild(this.box);
        this.shownTransform = '';
      }
      if (this.svg) this.svg.remove();
      this.svg = svg;
      if (svg) this.box.shadowRoot.appendChild(svg);
    }
    this.markup = this.svg ? DrawingMarkup.of(text, this.svg) : null;
  }

  apply() {
    if (!this.box) return;
    const transform = `translate(${this.x.toFixed(1)}px, ${this.y.toFixed(1)}px) scale(${+this.scale.toFixed(4)})`;
    if (transform !== this.shownTransform) this.box.style.transform = transform;
    this.shownTransform = transform;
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
    if (!this.box) return;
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
    if (!before || !this.box) return;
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

// The drawing fills its box as an image would (the whole sheet, centred); it
// is a picture, not text to select.
const DRAWING_STYLE = 'svg { display: block; width: 100%; height: 100%; user-select: none; }';

const drawingParser = document.createElement('template');
// What could run in a file put into the page: a script, an event handler attribute.
const RUNNABLE = /<script|\son[a-z]+\s*=/i;

/**
 * The root element of an SVG file, parsed as the page parses SVG (its
 * elements ready to move into the page); null for a file without one. The
 * drawing is the program's own, but as it goes into the page itself rather
 * than into an image, nothing in it that could run is kept.
 */
function parsedDrawing(text) {
  drawingParser.innerHTML = text.replace(/^\s*<\?xml[^>]*\?>/, '');
  const svg = drawingParser.content.firstElementChild;
  drawingParser.innerHTML = '';
  if (!svg || svg.localName !== 'svg') return null;
  if (RUNNABLE.test(text)) {
    for (const script of svg.querySelectorAll('script')) script.remove();
    for (const node of [svg, ...svg.querySelectorAll('*')]) {
      for (const name of node.getAttributeNames()) {
        if (/^on/i.test(name)) node.removeAttribute(name);
      }
    }
  }
  return svg;
}

function sameNames(a, b) {
  return a.length === b.length && a.every((name, i) => name === b[i]);
}

function sameElement(a, b) {
  return a.namespaceURI === b.namespaceURI && a.localName === b.localName;
}

/**
 * Changes the element on display `shown` into `wanted`, the same element of
 * a new file: its attributes, then its children one by one where both have
 * as many, and whole where they do not. What is the same is left alone.
 */
function patchElement(shown, wanted) {
  const attributes = wanted.attributes;
  const names = wanted.getAttributeNames();
  if (!sameNames(shown.getAttributeNames(), names)) {
    // Other attributes, or in another order: all of them anew, in the file's order.
    for (const name of shown.getAttributeNames()) shown.removeAttribute(name);
  }
  for (let i = 0; i < attributes.length; ++i) {
    const {namespaceURI, name, value} = attributes[i];
    if (shown.getAttribute(name) !== value) shown.setAttributeNS(namespaceURI, name, value);
  }
  const before = [...shown.childNodes];
  const after = [...wanted.childNodes];
  if (before.length !== after.length) {
    shown.replaceChildren(...after);
    return;
  }
  before.forEach((node, i) => {
    const next = after[i];
    if (node.nodeType !== next.nodeType || (node.nodeType === Node.ELEMENT_NODE && !sameElement(node, next))) {
      node.replaceWith(next);
    } else if (node.nodeType === Node.ELEMENT_NODE) {
      patchElement(node, next);
    } else if (node.nodeValue !== next.nodeValue) {
      node.nodeValue = next.nodeValue;
    }
  });
}

// The parts of a file's markup: a comment, an end tag, a start tag, a text.
const MARKUP_PART = /<!--[\s\S]*?-->|<\/[^>]*>|<[^>]*>|[^<]+/g;
const MARKUP_ATTRIBUTE = /([^\s=/>]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;
const MARKUP_ENTITY = /&(?:#x([0-9a-f]+)|#([0-9]+)|(amp|lt|gt|quot|apos));/gi;
const MARKUP_NAMED = {amp: '&', lt: '<', gt: '>', quot: '"', apos: '\''};

function markupText(text) {
  return text.indexOf('&') < 0 ? text : text.replace(MARKUP_ENTITY, (whole, hex, decimal, name) => (
    name ? MARKUP_NAMED[name.toLowerCase()] : String.fromCodePoint(parseInt(hex || decimal, hex ? 16 : 10))));
}

/** A start tag's attributes, by name, their values as the page reads them. */
function markupAttributes(tag) {
  const attributes = new Map();
  for (const [, name, double, single] of tag.matchAll(MARKUP_ATTRIBUTE)) {
    attributes.set(name, markupText(double === undefined ? single : double));
  }
  return attributes;
}

function sameAttributes(element, attributes) {
  const names = element.getAttributeNames();
  return sameNames(names, [...attributes.keys()])
    && names.every(name => element.getAttribute(name) === attributes.get(name));
}

function markupName(tag) {
  return /^<\/?([^\s/>]+)/.exec(tag)[1];
}

/** The kind of a part: '#text', '#comment', '#end', or the start tag's name and whether it closes itself. */
function markupKind(part) {
  if (part[0] !== '<') return '#text';
  if (part.startsWith('<!--')) return '#comment';
  if (part[1] === '/') return '#end';
  return `${markupName(part)}${part.endsWith('/>') ? '/' : ''}`;
}

/**
 * A file on display as its markup, from its root element's start tag to
 * its end tag, each part beside the node the page made of it: an element
 * for a start tag, a text or comment node for a text or comment, nothing
 * for an end tag. Made only where the parts and the nodes are seen to
 * match one for one (else the file is parsed whole at each change).
 */
class DrawingMarkup {
  static parts(text) {
    const start = text.search(/<svg[\s>]/);
    const end = text.lastIndexOf('</svg>');
    return start < 0 || end < start ? null : text.slice(start, end + 6).match(MARKUP_PART);
  }

  static of(text, svg) {
    const parts = DrawingMarkup.parts(text);
    if (!parts) return null;
    const walker = document.createTreeWalker(svg,
                                             NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT | NodeFilter.SHOW_COMMENT);
    const nodes = [];
    let node = walker.currentNode;
    for (const part of parts) {
      const kind = markupKind(part);
      if (kind === '#end') {
        nodes.push(null);
        continue;
      }
      const matches = node !== null && (
        kind === '#text' ? node.nodeType === Node.TEXT_NODE && node.data === markupText(part)
          : kind === '#comment' ? node.nodeType === Node.COMMENT_NODE
            : node.nodeType === Node.ELEMENT_NODE && node.localName === kind.replace(/\/$/, '')
              && sameAttributes(node, markupAttributes(part)));
      if (!matches) return null;
      nodes.push(node);
      node = walker.nextNode();
    }
    return node === null ? new DrawingMarkup(parts, nodes) : null;
  }

  constructor(parts, nodes) {
    this.parts = parts;
    this.nodes = nodes;
  }

  /**
   * The file `text` set on the nodes on display, where it has the same parts
   * as this one in the same order, only some with other attributes or
   * texts: the markup of the new file, or null (nothing changed) where it
   * has other parts.
   */
  changedTo(text) {
    const parts = DrawingMarkup.parts(text);
    if (!parts || parts.length !== this.parts.length) return null;
    const changes = [];
    for (let i = 0; i < parts.length; ++i) {
      const [was, now] = [this.parts[i], parts[i]];
      if (was === now) continue;
      const kind = markupKind(now);
      if (kind !== markupKind(was) || kind === '#end') return null;
      if (kind === '#text' || kind === '#comment') {
        changes.push([this.nodes[i], kind === '#text' ? markupText(now) : now.slice(4, -3)]);
        continue;
      }
      const attributes = markupAttributes(now);
      for (const name of attributes.keys()) {
        // An event handler is left to the whole parse, which drops it; a
        // prefixed name the element does not have yet needs its namespace.
        if (/^on/i.test(name) || (name.includes(':') && !this.nodes[i].hasAttribute(name))) return null;
      }
      changes.push([this.nodes[i], attributes]);
    }
    for (const [node, change] of changes) {
      if (typeof change === 'string') {
        node.nodeValue = change;
        continue;
      }
      if (!sameNames(node.getAttributeNames(), [...change.keys()])) {
        for (const name of node.getAttributeNames()) node.removeAttribute(name);
      }
      for (const [name, value] of change) {
        if (node.getAttribute(name) !== value) node.setAttribute(name, value);
      }
    }
    return new DrawingMarkup(parts, this.nodes);
  }
}
