// The designer's results: the summary the command prints, then each step of
// the `korvex coil --json` object as a card of its figures, whatever steps
// the object holds (a step added to the command later shows by itself). A
// figure's unit is read from its key's ending (`_khz`, `_pf`, `_in`), its
// label from the rest; the values are the command's, rounded only for the
// eye (the whole value is the figure's tooltip).
'use strict';

const STEP_TITLES = {
  secondary: 'Secondary coil', terminal: 'Terminal', matching: 'Transformer and capacitor', series_gaps: 'Series gaps',
  primary: 'Flat spiral primary', tuning: 'Tuning range', spark: 'Spark length', primary_running: 'Primary with streamers',
  field: 'Field model', coupling: 'Coupling', bank: 'Capacitor bank', mmc: 'Capacitor bank',
};
// Keys of the object that are not steps.
const NOT_STEPS = new Set(['inputs', 'verdict', 'suggestions', 'messages']);

const FIGURE_UNITS = [
  ['_volts_ac', 'V AC'], ['_khz', 'kHz'], ['_mhz', 'MHz'], ['_hz', 'Hz'], ['_ft', 'ft'], ['_in', 'in'], ['_mm', 'mm'], ['_ohm', 'Ω'],
  ['_mh', 'mH'], ['_uh', 'µH'], ['_pf', 'pF'], ['_nf', 'nF'], ['_uf', 'µF'], ['_watts', 'W'], ['_volts', 'V'],
  ['_kv', 'kV'], ['_vdc', 'V DC'], ['_pct', '%'], ['_bps', 'breaks/s'], ['_amps', 'A'], ['_ma', 'mA'],
];
const FIGURE_LABELS = {
  lowered_frequency: 'Frequency with its terminal', rf_resistance: 'RF resistance', self_capacitance: 'Self-capacitance',
  unloaded_q: 'Unloaded Q', loaded_q: 'Loaded Q', tap_after_turn: 'Tap after turn', least_capacitance: 'Least capacitance',
  capacitance_in_place: 'Capacitance in place', short_period: 'Short-period power', gap_count: 'Gaps',
  peak: 'Peak voltage', rating: 'Capacitor rating', k: 'Coupling k',
};

// The units of keys that are some command's option (the primary's frequency,
// handed to it by the coil), as the commands declare them.
const OPTION_UNITS = new Map();

/** Learns the options' units from the command table. */
function learnOptionUnits(commands) {
  for (const command of commands) {
    for (const option of command.options) {
      if (option.kind === 'number' && option.unit && !OPTION_UNITS.has(option.key)) {
        OPTION_UNITS.set(option.key, DESIGNER_UNITS[option.unit] || option.unit.toLowerCase());
      }
    }
  }
}

/** A key's label and unit. */
function figureName(key) {
  for (const [ending, unit] of FIGURE_UNITS) {
    if (key.endsWith(ending)) {
      const stem = key.slice(0, -ending.length);
      return {label: FIGURE_LABELS[stem] || capitalised(stem.replace(/_/g, ' ')), unit};
    }
  }
  return {label: FIGURE_LABELS[key] || capitalised(key.replace(/_/g, ' ')), unit: OPTION_UNITS.get(key) || ''};
}

/** A figure for the eye: four significant digits, whole numbers from 1000 up. */
function figureText(value, unit, metric) {
  if (value === null || value === undefined) return {text: '—', unit};
  if (typeof value === 'boolean') return {text: value ? 'yes' : 'no', unit: ''};
  if (typeof value !== 'number') return {text: String(value), unit};
  let shown = value;
  if (metric && unit === 'in') [shown, unit] = [value * MM_PER_INCH, 'mm'];
  else if (metric && unit === 'ft') [shown, unit] = [value * 0.3048, 'm'];
  const text = Math.abs(shown) >= 1000 ? Math.round(shown).toLocaleString('en-GB')
    : Number(shown.toPrecision(4)).toString();
  return {text, unit};
}

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

class DesignerResults {
  constructor(summary, steps, report) {
    this.summary = summary;
    this.steps = steps;
    this.report = report;
    this.metric = false;
    this.last = null;
  }

  /** run: {status, json, text, stderr, problem}; shows it and keeps it for a change of units. */
  show(run) {
    this.last = run;
    this.draw();
  }

  setMetric(metric) {
    this.metric = metric;
    if (this.last) this.draw();
  }

  draw() {
    const {status, json, text, stderr, problem} = this.last;
    this.summary.textContent = '';
    this.steps.textContent = '';
    this.report.textContent = text || stderr || '';
    const verdict = element('p', 'verdict');
    this.summary.appendChild(verdict);
    if (problem) {
      verdict.classList.add('refused');
      verdict.textContent = problem;
      if (this.onVerdict) this.onVerdict('Not designed', false);
      return;
    }
    if (json === null) {
      verdict.classList.add('refused');
      verdict.textContent = 'Not designed yet: the command needs';
      if (this.onVerdict) this.onVerdict('Not designed yet', false);
      this.summary.appendChild(element('pre', 'message', usageMessage(stderr)));
      return;
    }
    const accepted = json.verdict === 'accepted';
    verdict.classList.add(accepted ? 'accepted' : 'refused');
    verdict.textContent = accepted ? 'Accepted' : `Refused at the ${(STEP_TITLES[json.verdict.split(':')[0]]
      || json.verdict.split(':')[0]).toLowerCase()} (${json.verdict.split(':')[1] || json.verdict})`;
    verdict.dataset.status = String(status);
    if (this.onVerdict) this.onVerdict(verdict.textContent, accepted);
    if (accepted) {
      const lines = summaryLines(text);
      const list = element('ul', 'summary-lines');
      for (const line of lines) list.appendChild(element('li', '', line));
      this.summary.appendChild(list);
    } else if (stderr.trim() !== '') {
      this.summary.appendChild(element('pre', 'message', stderr.trim()));
    }
    const cards = [];
    for (const [key, step] of Object.entries(json)) {
      if (NOT_STEPS.has(key) || step === null || typeof step !== 'object') continue;
      cards.push(this.card(key, step, json.inputs || {}));
    }
    this.placeCards(cards);
  }

  /**
   * Puts the step cards in place. A card whose elements are those of the one
   * on display (the same figures, a new value) only has its texts changed,
   * so that a change redraws as little of the page as it can.
   */
  placeCards(cards) {
    const shown = [...this.steps.children];
    cards.forEach((card, i) => {
      const old = shown[i];
      if (old && sameShape(old, card)) copyTexts(old, card);
      else if (old) old.replaceWith(card);
      else this.steps.appendChild(card);
    });
    for (const extra of shown.slice(cards.length)) extra.remove();
  }

  card(key, step, coilInputs) {
    const card = element('section', 'step');
    card.dataset.step = key;
    const title = element('h3', '', STEP_TITLES[key] || capitalised(key.replace(/_/g, ' ')));
    card.appendChild(title);
    if (step.verdict && step.verdict !== 'accepted') {
      card.classList.add('refused');
      card.appendChild(element('p', 'verdict refused', `Refused: ${step.verdict}`));
    }
    for (const message of step.messages || []) card.appendChild(element('p', 'message', message));
    // What the step suggests for an accepted design (a tuning range the
    // primary cannot hold whole, say), each as a button that applies it.
    if (step.verdict === undefined || step.verdict === 'accepted') {
      for (const suggestion of step.suggestions || []) {
        const button = this.suggestion && this.suggestion(suggestion);
        if (button) card.appendChild(button);
      }
    }
    const figures = element('dl', 'figures');
    const tables = [];
    const add = (name, value) => {
      if (Array.isArray(value)) {
        if (value.length > 0 && typeof value[0] === 'object') tables.push([name, value]);
        else if (value.length > 0) this.figure(figures, name, value.join(', '));
        return;
      }
      if (value !== null && typeof value === 'object') {
        for (const [inner, innerValue] of Object.entries(value)) add(`${name}_${inner}`.replace(/^_/, ''), innerValue);
        return;
      }
      this.figure(figures, name, value);
    };
    // What the coil handed this step from the steps before (the primary's frequency, say).
    for (const [name, value] of Object.entries(step.inputs || {})) {
      if (!(name in coilInputs)) add(name, value);
    }
    const body = step.results && typeof step.results === 'object' ? step.results : step;
    for (const [name, value] of Object.entries(body)) {
      if (body === step && ['inputs', 'verdict', 'messages', 'suggestions'].includes(name)) continue;
      add(name, value);
    }
    if (figures.childElementCount > 0) card.appendChild(figures);
    if (tables.length > 0) card.classList.add('with-table');
    for (const [name, rows] of tables) card.appendChild(this.table(name, rows));
    return card;
  }

  figure(list, key, value) {
    const {label, unit} = figureName(key);
    const shown = figureText(value, unit, this.metric);
    const term = element('dt', '', label);
    const data = element('dd', '', shown.unit ? `${shown.text} ${shown.unit}` : shown.text);
    data.dataset.key = key;
    if (typeof value === 'number') data.title = String(value);
    list.append(term, data);
  }

  table(name, rows) {
    const holder = element('div', 'table-holder');
    const table = element('table', 'rows');
    table.appendChild(element('caption', '', capitalised(name.replace(/_/g, ' '))));
    const columns = [...new Set(rows.flatMap(row => Object.keys(row)))];
    const head = table.createTHead().insertRow();
    const shownUnits = columns.map(column => figureText(1, figureName(column).unit, this.metric).unit);
    columns.forEach((column, i) => {
      const cell = element('th', '', figureName(column).label + (shownUnits[i] ? ` (${shownUnits[i]})` : ''));
      cell.scope = 'col';
      head.appendChild(cell);
    });
    const body = table.createTBody();
    for (const row of rows) {
      const line = body.insertRow();
      for (const column of columns) {
        const cell = line.insertCell();
        cell.textContent = figureText(row[column], figureName(column).unit, this.metric).text;
        if (typeof row[column] === 'number') cell.title = String(row[column]);
      }
    }
    holder.appendChild(table);
    return holder;
  }
}

/** Whether two element trees have the same elements, classes and data keys, in the same order. */
function sameShape(a, b) {
  if (a.tagName !== b.tagName || a.className !== b.className || a.dataset.key !== b.dataset.key
      || a.dataset.step !== b.dataset.step || a.dataset.value !== b.dataset.value  // a button's value
      || a.childElementCount !== b.childElementCount) return false;
  for (let i = 0; i < a.children.length; ++i) {
    if (!sameShape(a.children[i], b.children[i])) return false;
  }
  return true;
}

/** The texts and tooltips of `from` into `to`, a tree of the same shape. */
function copyTexts(to, from) {
  if (to.childElementCount === 0) {
    if (to.textContent !== from.textContent) to.textContent = from.textContent;
    if (to.title !== from.title) to.title = from.title;
    return;
  }
  for (let i = 0; i < to.children.length; ++i) copyTexts(to.children[i], from.children[i]);
}

/** The lines under the text report's SUMMARY heading. */
function summaryLines(text) {
  const lines = (text || '').split('\n');
  const start = lines.findIndex(line => line.trim() === '== SUMMARY ==');
  if (start < 0) return [];
  const out = [];
  for (const line of lines.slice(start + 1)) {
    if (line.startsWith('== ')) break;
    if (line.trim() !== '') out.push(line.trim());
  }
  return out;
}

/** A usage message without its "Try ... --help" line. */
function usageMessage(stderr) {
  return (stderr || '').split('\n').filter(line => line !== '' && !line.startsWith('Try ')).join('\n');
}
