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
        FIGURE_NAMES.clear();
      }
    }
  }
}

// Each key's label and unit once found, for the next design's figures (the
// same keys); forgotten when the options' units are learned.
const FIGURE_NAMES = new Map();

/** A key's label and unit. */
function figureName(key) {
  let name = FIGURE_NAMES.get(key);
  if (name === undefined) {
    const found = FIGURE_UNITS.find(([ending]) => key.endsWith(ending));
    const stem = found ? key.slice(0, -found[0].length) : key;
    name = Object.freeze({label: FIGURE_LABELS[stem] || capitalised(stem.replace(/_/g, ' ')),
                          unit: found ? found[1] : OPTION_UNITS.get(key) || ''});
    FIGURE_NAMES.set(key, name);
  }
  return name;
}

const WHOLE_NUMBERS = new Intl.NumberFormat('en-GB', {maximumFractionDigits: 0});

/** A figure for the eye: four significant digits, whole numbers from 1000 up. */
function figureText(value, unit, metric) {
  if (value === null || value === undefined) return {text: '—', unit};
  if (typeof value === 'boolean') return {text: value ? 'yes' : 'no', unit: ''};
  if (typeof value !== 'number') return {text: String(value), unit};
  let shown = value;
  if (metric && unit === 'in') [shown, unit] = [value * MM_PER_INCH, 'mm'];
  else if (metric && unit === 'ft') [shown, unit] = [value * 0.3048, 'm'];
  const text = Math.abs(shown) >= 1000 ? WHOLE_NUMBERS.format(Math.round(shown))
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
    this.shownSummary = null;  // the summary on display, as its plan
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

  /**
   * Shows the last run. The summary and each step's card are planned first
   * (what they show, and their shape: everything but the figures' values);
   * where the one on display has the same shape, only its texts that
   * differ are changed, so that a change redraws as little as it can.
   */
  draw() {
    const {status, json, text, stderr, problem} = this.last;
    const report = text || stderr || '';
    if (this.report.textContent !== report) this.report.textContent = report;
    const summary = {verdict: '', accepted: false, status: '', lines: [], message: null};
    const cards = [];
    if (problem) {
      summary.verdict = problem;
    } else if (json === null) {
      summary.verdict = 'Not designed yet: the command needs';
      summary.message = usageMessage(stderr);
    } else {
      summary.accepted = json.verdict === 'accepted';
      summary.verdict = summary.accepted ? 'Accepted' : `Refused at the ${(STEP_TITLES[json.verdict.split(':')[0]]
        || json.verdict.split(':')[0]).toLowerCase()} (${json.verdict.split(':')[1] || json.verdict})`;
      summary.status = String(status);
      if (summary.accepted) summary.lines = summaryLines(text);
      else if (stderr.trim() !== '') summary.message = stderr.trim();
      for (const [key, step] of Object.entries(json)) {
        if (NOT_STEPS.has(key) || step === null || typeof step !== 'object') continue;
        cards.push(this.cardPlan(key, step, json.inputs || {}));
      }
    }
    if (this.onVerdict) {
      this.onVerdict(problem ? 'Not designed' : json === null ? 'Not designed yet' : summary.verdict, summary.accepted);
    }
    this.placeSummary(summary);
    this.placeCards(cards);
  }

  placeSummary(plan) {
    const values = [plan.verdict, ...plan.lines, ...(plan.message === null ? [] : [plan.message])]
      .map(text => ({text}));
    const shape = JSON.stringify([plan.accepted, plan.status, plan.lines.length, plan.message === null]);
    const shown = this.shownSummary;
    if (shown && shown.shape === shape) {
      fillSlots(shown.slots, shown.values, values);
      shown.values = values;
      return;
    }
    const verdict = element('p', `verdict ${plan.accepted ? 'accepted' : 'refused'}`);
    if (plan.status) verdict.dataset.status = plan.status;
    const slots = [verdict];
    const parts = [verdict];
    if (plan.lines.length > 0) {
      const list = element('ul', 'summary-lines');
      for (let i = 0; i < plan.lines.length; ++i) slots.push(list.appendChild(element('li')));
      parts.push(list);
    } else if (plan.accepted) {
      parts.push(element('ul', 'summary-lines'));
    }
    if (plan.message !== null) {
      const message = element('pre', 'message');
      parts.push(message);
      slots.push(message);
    }
    fillSlots(slots, [], values);
    this.summary.replaceChildren(...parts);
    this.shownSummary = {shape, slots, values};
  }

  /** Puts the step cards in place: a card of the shape of the one on display only has its texts changed. */
  placeCards(plans) {
    const shown = [...this.steps.children];
    plans.forEach((plan, i) => {
      const old = shown[i];
      if (old && old.plan && old.plan.shape === plan.shape) {
        fillSlots(old.slots, old.plan.values, plan.values);
        // A suggestion of another value is a new button (it applies its own value).
        plan.suggestions.forEach((suggestion, j) => {
          const was = old.plan.suggestions[j];
          if (was.value === suggestion.value && was.reason === suggestion.reason) return;
          const button = this.suggestion && this.suggestion(suggestion);
          if (button && old.suggestions[j]) old.suggestions[j].replaceWith(button);
          old.suggestions[j] = button;
        });
        old.plan = plan;
        return;
      }
      const card = this.card(plan);
      if (old) old.replaceWith(card);
      else this.steps.appendChild(card);
    });
    for (const extra of shown.slice(plans.length)) extra.remove();
  }

  /**
   * A step's card as a plan: its figures (with what the coil handed the step
   * from the steps before), its tables, its messages and suggestions; the
   * texts that change from one design to the next in `values`, in the order
   * of the card's slots, and the rest as its `shape`.
   */
  cardPlan(key, step, coilInputs) {
    const refused = Boolean(step.verdict && step.verdict !== 'accepted');
    const plan = {key, title: STEP_TITLES[key] || capitalised(key.replace(/_/g, ' ')), refused,
                  verdict: refused ? `Refused: ${step.verdict}` : null, messages: step.messages || [],
                  suggestions: refused ? [] : step.suggestions || [], figures: [], tables: []};
    const add = (name, value) => {
      if (Array.isArray(value)) {
        if (value.length > 0 && typeof value[0] === 'object') plan.tables.push(this.tablePlan(name, value));
        else if (value.length > 0) plan.figures.push(this.figurePlan(name, value.join(', ')));
        return;
      }
      if (value !== null && typeof value === 'object') {
        for (const [inner, innerValue] of Object.entries(value)) add(`${name}_${inner}`.replace(/^_/, ''), innerValue);
        return;
      }
      plan.figures.push(this.figurePlan(name, value));
    };
    for (const [name, value] of Object.entries(step.inputs || {})) {
      if (!(name in coilInputs)) add(name, value);
    }
    const body = step.results && typeof step.results === 'object' ? step.results : step;
    for (const [name, value] of Object.entries(body)) {
      if (body === step && ['inputs', 'verdict', 'messages', 'suggestions'].includes(name)) continue;
      add(name, value);
    }
    plan.values = [...(plan.verdict === null ? [] : [{text: plan.verdict}]), ...plan.messages.map(text => ({text})),
                   ...plan.figures, ...plan.tables.flatMap(table => table.rows.flat())];
    // The suggestions' buttons say their value in the units on display.
    plan.shape = JSON.stringify([key, plan.title, refused, plan.messages.length, this.metric,
                                 plan.suggestions.map(suggestion => suggestion.option),
                                 plan.figures.map(figure => [figure.key, figure.label]),
                                 plan.tables.map(table => [table.caption, table.heads, table.rows.length])]);
    return plan;
  }

  figurePlan(key, value) {
    const {label, unit} = figureName(key);
    const shown = figureText(value, unit, this.metric);
    return {key, label, text: shown.unit ? `${shown.text} ${shown.unit}` : shown.text,
            title: typeof value === 'number' ? String(value) : ''};
  }

  tablePlan(name, rows) {
    const columns = [...new Set(rows.flatMap(row => Object.keys(row)))];
    const heads = columns.map(column => {
      const {label, unit} = figureName(column);
      const shownUnit = figureText(1, unit, this.metric).unit;
      return label + (shownUnit ? ` (${shownUnit})` : '');
    });
    return {caption: capitalised(name.replace(/_/g, ' ')), heads,
            rows: rows.map(row => columns.map(column => ({
              text: figureText(row[column], figureName(column).unit, this.metric).text,
              title: typeof row[column] === 'number' ? String(row[column]) : ''})))};
  }

  /** The card of a plan, its slots (the elements of its values) kept beside it. */
  card(plan) {
    const card = element('section', plan.refused ? 'step refused' : 'step');
    card.dataset.step = plan.key;
    card.appendChild(element('h3', '', plan.title));
    const slots = [];
    if (plan.verdict !== null) slots.push(card.appendChild(element('p', 'verdict refused')));
    for (let i = 0; i < plan.messages.length; ++i) slots.push(card.appendChild(element('p', 'message')));
    // What the step suggests for an accepted design (a tuning range the
    // primary cannot hold whole, say), each as a button that applies it.
    card.suggestions = plan.suggestions.map(suggestion => {
      const button = this.suggestion && this.suggestion(suggestion);
      return button ? card.appendChild(button) : null;
    });
    if (plan.figures.length > 0) {
      const figures = card.appendChild(element('dl', 'figures'));
      for (const figure of plan.figures) {
        const data = element('dd');
        data.dataset.key = figure.key;
        figures.append(element('dt', '', figure.label), data);
        slots.push(data);
      }
    }
    if (plan.tables.length > 0) card.classList.add('with-table');
    for (const table of plan.tables) {
      const holder = card.appendChild(element('div', 'table-holder'));
      const shown = holder.appendChild(element('table', 'rows'));
      shown.appendChild(element('caption', '', table.caption));
      const head = shown.createTHead().insertRow();
      for (const text of table.heads) {
        const cell = head.appendChild(element('th', '', text));
        cell.scope = 'col';
      }
      const body = shown.createTBody();
      for (const row of table.rows) {
        const line = body.insertRow();
        for (let i = 0; i < row.length; ++i) slots.push(line.insertCell());
      }
    }
    fillSlots(slots, [], plan.values);
    card.plan = plan;
    card.slots = slots;
    return card;
  }
}

/** Each slot's text and tooltip from `values`, where they differ from `before` (the values on display). */
function fillSlots(slots, before, values) {
  values.forEach((value, i) => {
    const was = before[i];
    if (!was || was.text !== value.text) {
      // A text of its own changed in place, rather than a new one for the old.
      const only = slots[i].firstChild;
      if (only && only === slots[i].lastChild && only.nodeType === Node.TEXT_NODE && value.text !== '') {
        only.data = value.text;
      } else {
        slots[i].textContent = value.text;
      }
    }
    if ((was ? was.title || '' : '') !== (value.title || '')) {
      if (value.title) slots[i].title = value.title;
      else slots[i].removeAttribute('title');
    }
  });
}

/** The lines under the text report's SUMMARY heading. */
function summaryLines(text) {
  const lines = (text || '').split('\n');
  const start = lines.findIndex(line => line.trim() === '== SUMMARY ==');
  if (start < 0) return [];
  const out = [];
  for (const line of lines.slice(start + 1)) {
    if (line.startsWith('== ')) break;
    if (line.trim() === '') continue;
    // An indented line goes on with the line above it (the tuning's range).
    if (/^\s/.test(line) && out.length > 0) out[out.length - 1] += ` ${line.trim()}`;
    else out.push(line.trim());
  }
  return out;
}

/** A usage message without its "Try ... --help" line. */
function usageMessage(stderr) {
  return (stderr || '').split('\n').filter(line => line !== '' && !line.startsWith('Try ')).join('\n');
}
