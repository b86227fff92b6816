// The designer: one form for the whole coil, the page's first view. Every
// change runs `korvex coil` with the form's options, as a shell would run
// it (the --json object with its drawing and printed sheets, then the text
// report for its summary), and shows what it printed: nothing of a design is
// computed here. A refusal marks the field it names, with the step's own
// message and, where the command suggests a value that would pass, a button
// that applies it. Open and Save read and write the --inputs file of
// `korvex coil`; Share puts the inputs in the address's fragment.
'use strict';

// A coil many builders start with: a 6 in form with 24 in of 22 gauge, a
// 15 kV 60 mA neon transformer, a static gap, 0.25 in tubing at 0.25 in.
const DESIGNER_START = {
  length: 24, diameter: 6, gauge: 22, voltage: 15000, transformer: 'neon', current: 60, gap: 'fixed',
  conductor_diameter: 0.25, spacing: 0.25, clearance: 0.5,
};
const DRAWING_NAME = 'coil.svg';
// The models `korvex coil --model WORD` offers beside its formulas.
const DESIGNER_MODELS = ['field'];
const SHEETS_NAME = 'KORVEX.PRN';
const optionNames = /--([a-z0-9][a-z0-9-]*)/g;

class Designer {
  constructor(commandLine, {saveFile, showFailure}) {
    this.commandLine = commandLine;
    this.saveFile = saveFile;
    this.showFailure = showFailure;
    this.form = document.getElementById('designer-form');
    this.note = document.getElementById('designer-note');
    this.results = new DesignerResults(document.getElementById('designer-summary'),
                                       document.getElementById('designer-steps'),
                                       document.getElementById('report-text'));
    // The verdict in the bar too, which stays in sight on a narrow screen.
    const shortVerdict = document.getElementById('designer-verdict');
    this.results.onVerdict = (text, accepted) => {
      if (shortVerdict.textContent !== text) shortVerdict.textContent = text;
      const className = `verdict ${accepted ? 'accepted' : 'refused'}`;
      if (shortVerdict.className !== className) shortVerdict.className = className;
    };
    this.results.suggestion = suggestion => {
      const key = String(suggestion.option || '').replace(/^-+/, '').replace(/-/g, '_');
      return this.fields.has(key) ? this.suggestionButton(key, suggestion) : null;
    };
    this.drawing = new DrawingView(document.getElementById('drawing-viewport'),
                                   document.getElementById('designer-drawing'));
    this.fields = new Map();
    this.groups = new Map();
    this.metric = false;
    this.current = null;   // the last run shown: {status, json, text, stderr, files}
    this.ticket = 0;
    this.shownTicket = 0;
    this.waiters = [];
    this.designs = 0;
  }

  async start() {
    // The coil's options alone first; the whole table (for the units of what
    // one step hands the next) once the first design is on display.
    this.command = await this.commandLine.describeWith('coil', '');
    learnOptionUnits([this.command]);
    const built = buildDesignerForm(this.form, await this.withModels(this.command.options));
    this.fields = built.fields;
    this.groups = built.groups;
    this.sweep = new SweepPanel(document.getElementById('designer-sweep'), this);
    this.wire();
    const shared = this.fromFragment();
    this.setFields(shared || DESIGNER_START);
    const first = await this.recompute();
    learnOptionUnits(await this.commandLine.describe());
    if (this.current) this.results.draw();
    return first;
  }

  /**
   * The coil's options and, for each model of DESIGNER_MODELS, the options
   * the command takes only with that model (its --help with --model WORD),
   * each shown only while the model is chosen. The model's own choice starts
   * with the formulas', which passes no --model at all.
   */
  async withModels(options) {
    const all = options.map(option => Object.assign({}, option));
    const known = new Set(all.map(option => option.key));
    const choice = {name: 'model', key: 'model', kind: 'word', unit: '', help: 'the formulas\' resonance, or a model',
                    words: ['formula'], default_word: 0, only_with: null, optional: false, implicit: 'formula'};
    for (const word of DESIGNER_MODELS) {
      const described = await this.commandLine.describeWith('coil', `--model ${word}`);
      if (!described.described) continue;
      for (const option of described.options) {
        if (option.key === 'model') {
          choice.help = option.help;
          continue;
        }
        if (known.has(option.key)) continue;
        known.add(option.key);
        all.push(Object.assign({}, option, {only_with: {option: 'model', word}}));
      }
      choice.words.push(word);
    }
    if (choice.words.length > 1) all.push(choice);
    return withTankChoice(all);
  }

  wire() {
    const changed = event => {
      const field = this.fields.get(event.target.name);
      if (!field) return;
      field.typed();
      this.recompute();
    };
    this.form.addEventListener('input', changed);
    this.form.addEventListener('change', event => {
      if (event.target.tagName === 'SELECT' || event.target.type === 'checkbox') changed(event);
    });
    this.form.addEventListener('submit', event => event.preventDefault());
    for (const radio of document.querySelectorAll('input[name=designer-units]')) {
      radio.addEventListener('change', () => this.setMetric(radio.value === 'mm' && radio.checked));
    }
    const file = document.getElementById('designer-file');
    document.getElementById('designer-open').addEventListener('click', () => file.click());
    file.addEventListener('change', async () => {
      if (file.files.length > 0) await this.open(file.files[0].name, await file.files[0].text());
      file.value = '';
    });
    document.getElementById('designer-save').addEventListener('click', () => this.save());
    document.getElementById('designer-share').addEventListener('click', () => this.share());
    document.getElementById('drawing-download').addEventListener('click', () => {
      const svg = this.current && this.current.files[DRAWING_NAME];
      if (svg) this.saveFile(DRAWING_NAME, svg, 'image/svg+xml');
    });
    document.getElementById('drawing-print').addEventListener('click', () => this.printDrawing());
    document.getElementById('sheets-print').addEventListener('click', () => {
      const sheets = this.current && this.current.files[SHEETS_NAME];
      if (sheets) printAlone('sheets', area => area.appendChild(element('pre', 'sheet', sheets.replace(/\r\n/g, '\n'))));
    });
    document.getElementById('sheets-download').addEventListener('click', () => {
      const sheets = this.current && this.current.files[SHEETS_NAME];
      if (sheets) this.saveFile(SHEETS_NAME, sheets, 'application/octet-stream');
    });
    document.getElementById('designer-sheets').addEventListener('toggle', () => {
      if (this.sheetsShown()) this.recompute();
    });
    window.addEventListener('hashchange', () => {
      const shared = this.fromFragment();
      if (shared) {
        this.setFields(shared);
        this.recompute();
      }
    });
  }

  sheetsShown() { return document.getElementById('designer-sheets').open; }

  setMetric(metric) {
    this.metric = metric;
    for (const field of this.fields.values()) field.showIn(metric);
    this.results.setMetric(metric);
    this.sweep.setMetric(metric);
    for (const radio of document.querySelectorAll('input[name=designer-units]')) {
      radio.checked = (radio.value === 'mm') === metric;
    }
  }

  // ---- The inputs -------------------------------------------------------------

  inUse(field) {
    const shownWith = field.option.only_with;
    const owner = shownWith && this.fields.get(shownWith.option.replace(/-/g, '_'));
    return !owner || (shownWith.words || [shownWith.word]).includes(owner.input.value);
  }

  /** The fields from an --inputs object; a key the coil does not take is refused. */
  setFields(inputs) {
    if (inputs === null || typeof inputs !== 'object' || Array.isArray(inputs)) {
      throw new TypeError('korvex.designer.set wants an object of korvex coil\'s inputs');
    }
    for (const key of Object.keys(inputs)) {
      const field = this.fields.get(key);
      if (!field || field.option.choiceOnly) throw new TypeError(`korvex coil takes no input ${JSON.stringify(key)}`);
    }
    for (const [key, field] of this.fields) {
      field.metric = this.metric;
      field.set(key === 'tank' && field.option.choiceOnly ? tankChoiceOf(inputs) : inputs[key]);
      field.showIn(this.metric);
    }
    this.showFieldsInUse();
  }

  showFieldsInUse() {
    for (const field of this.fields.values()) {
      const hidden = !this.inUse(field);
      if (field.row.hidden !== hidden) field.row.hidden = hidden;
    }
    // A group with no field in use (the top-load, with the formulas) is not shown.
    for (const {fieldset} of this.groups.values()) {
      const hidden = !fieldset.querySelector('.field:not([hidden])');
      if (fieldset.hidden !== hidden) fieldset.hidden = hidden;
    }
  }

  /** The inputs as the form holds them, in the --inputs form. */
  inputs() {
    const inputs = {};
    for (const [key, field] of this.fields) {
      if (!this.inUse(field)) continue;
      const value = field.value();
      if (value !== undefined) inputs[key] = value;
    }
    return inputs;
  }

  /** `korvex coil` with the form's options, then `extra`. */
  args(extra, replaced) {
    const args = ['coil'];
    for (const [key, field] of this.fields) {
      if (!this.inUse(field) || (replaced && replaced.has(key))) continue;
      args.push(...field.args());
    }
    return args.concat(extra || []);
  }

  // ---- The design ---------------------------------------------------------------

  /** Runs the coil for the form as it stands; resolves when its result is on display. */
  recompute() {
    this.showFieldsInUse();
    const ticket = ++this.ticket;
    const started = performance.now();
    const done = new Promise(resolve => this.waiters.push({ticket, resolve}));
    this.commandLine.queue.then(() => this.run(ticket, started)).catch(error => this.showFailure(error));
    return done;
  }

  async run(ticket, started) {
    if (ticket !== this.ticket) return;  // a later change is on its way
    const ranged = [...this.fields.values()].find(field => this.inUse(field) && field.option.kind === 'number'
                                                      && /[:,]/.test(field.text));
    let shown;
    if (ranged) {
      shown = {status: null, json: null, text: '', stderr: '', files: {},
               problem: `${ranged.label.textContent} holds a list or a range: the designer takes one value for each field (the sweep below takes ranges)`};
    } else {
      const args = this.args();
      // The printed sheets only while they are on display: they are not wanted at every change.
      const sheets = this.sheetsShown() ? ['--print'] : [];
      const designed = await this.commandLine.run([...args, '--json', '--drawing', DRAWING_NAME, ...sheets]);
      if (ticket !== this.ticket) return;
      let json = null;
      const lines = designed.stdout.split('\n').filter(line => line !== '');
      if (lines.length === 1) {
        try { json = JSON.parse(lines[0]); } catch (error) { json = null; }
      }
      // The text for the summary, of an accepted design only: a refused one's
      // search for the values that would pass is not run twice.
      const text = json !== null && json.verdict === 'accepted' ? (await this.commandLine.run(args)).stdout : '';
      if (ticket !== this.ticket) return;
      shown = {status: designed.status, json, text, stderr: designed.stderr, files: designed.files,
               problem: json === null && designed.status !== 64
                 ? `The command ended with status ${designed.status}: ${designed.stderr.trim()}` : ''};
    }
    this.current = shown;
    this.results.show(shown);
    this.markRefusals(shown);
    // The first drawing is put in place once the first design is drawn
    // (below): its first layout, the fonts of its texts among it, takes
    // longer than the rest of the page's, which it would hold back.
    if (this.firstShown !== undefined) this.drawing.show(shown.files[DRAWING_NAME] || null);
    // What is the same as before is not written again, so that the browser
    // has only what changed to restyle and lay out.
    for (const id of ['drawing-download', 'drawing-print']) setDisabled(id, !shown.files[DRAWING_NAME]);
    const sheets = (shown.files[SHEETS_NAME] || '').replace(/\r\n/g, '\n');
    const sheetsText = document.getElementById('sheets-text');
    if (sheetsText.textContent !== sheets) sheetsText.textContent = sheets;
    for (const id of ['sheets-print', 'sheets-download']) setDisabled(id, sheets === '');
    this.form.dataset.designMs = String(performance.now() - started);
    this.form.dataset.designs = String(++this.designs);
    if (this.firstShown === undefined) {
      // What waits for the first design waits for its drawing too.
      this.firstShown = 0;
      afterNextFrame(() => {
        this.firstShown = performance.now();
        this.drawing.show(this.current.files[DRAWING_NAME] || null);
        this.settle(ticket, shown.json);
        afterNextFrame(() => { this.firstDrawingShown = performance.now(); });
      });
    } else {
      this.settle(ticket, shown.json);
    }
  }

  /** Resolves what waits for the change `ticket` (and those before it). */
  settle(ticket, json) {
    this.shownTicket = Math.max(this.shownTicket, ticket);
    const waiting = this.waiters.filter(waiter => waiter.ticket <= ticket);
    this.waiters = this.waiters.filter(waiter => waiter.ticket > ticket);
    for (const waiter of waiting) waiter.resolve(json);
  }

  /**
   * Marks the fields a refusal is about: the options a usage message names,
   * or the options the command suggests values for, with the refused step's
   * messages; with no option named, the message goes to the step's group.
   */
  markRefusals(run) {
    const marks = new Map();
    const groupMarks = new Map();
    const mark = (key, message, suggestion) => {
      if (!marks.has(key)) marks.set(key, {message, suggestions: []});
      if (suggestion) marks.get(key).suggestions.push(suggestion);
    };
    if (run.json === null && run.status === 64) {
      const message = usageMessage(run.stderr);
      const named = [...new Set([...message.matchAll(optionNames)].map(m => m[1].replace(/-/g, '_')))]
        .filter(key => this.fields.has(key));
      for (const key of named) mark(key, message);
      if (named.length === 0) groupMarks.set('more', message);
    } else if (run.json !== null && run.json.verdict !== 'accepted') {
      const stepKey = run.json.verdict.split(':')[0];
      const step = run.json[stepKey] || {};
      const message = (step.messages || []).join('\n') || run.stderr.trim();
      const suggestions = run.json.suggestions || step.suggestions || [];
      for (const suggestion of suggestions) {
        const key = String(suggestion.option || '').replace(/^-+/, '').replace(/-/g, '_');
        if (this.fields.has(key)) mark(key, message, this.suggestionButton(key, suggestion));
      }
      // A message that names an option ("RAISE IT WITH --topload-height") marks its field.
      if (marks.size === 0) {
        for (const m of message.matchAll(optionNames)) {
          const key = m[1].replace(/-/g, '_');
          if (this.fields.has(key)) mark(key, message);
        }
      }
      if (marks.size === 0) {
        // No option named: the message at the group of the step's first input the form holds.
        const key = Object.keys(step.inputs || {}).find(name => this.fields.has(name));
        const group = key ? DESIGNER_GROUPS.find(g => g.keys.includes(key)) : null;
        groupMarks.set(group ? group.id : 'more', message);
      }
    }
    for (const [key, field] of this.fields) {
      const marked = marks.get(key);
      field.mark(marked ? marked.message : '', marked ? marked.suggestions : []);
    }
    for (const [id, group] of this.groups) {
      const message = groupMarks.get(id) || '';
      if (group.message.textContent !== message) group.message.textContent = message;
    }
  }

  suggestionButton(key, suggestion) {
    const field = this.fields.get(key);
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'suggestion';
    let shown = String(suggestion.value);
    if (typeof suggestion.value === 'number' && field.metric) shown = `${millimetreText(suggestion.value)} mm`;
    else if (field.unit.textContent) shown += ` ${field.unit.textContent}`;
    button.textContent = `Use ${field.label.textContent.toLowerCase()} ${shown}`;
    button.dataset.value = String(suggestion.value);
    if (suggestion.reason) button.title = suggestion.reason;
    const holder = document.createElement('span');
    holder.className = 'suggestion-line';
    holder.appendChild(button);
    if (suggestion.reason) holder.append(` ${suggestion.reason}`);
    button.addEventListener('click', () => {
      field.set(suggestion.value);
      this.recompute();
      field.input.focus();
    });
    return holder;
  }

  // ---- Open, Save and Share -----------------------------------------------------

  /**
   * Opens a design file: the program reads it as `korvex coil --inputs FILE`
   * does, and a file it refuses (not JSON, a key the coil does not take)
   * leaves the form as it was, with the program's message.
   */
  async open(name, text) {
    const safe = name.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '') || 'design.json';
    const checked = await this.commandLine.run(['coil', '--inputs', safe, '--json'], {files: {[safe]: text}});
    const refusal = usageMessage(checked.stderr);
    if (checked.status === 64 && refusal.includes(safe)) {
      this.note.textContent = `Not opened: ${refusal}`;
      return null;
    }
    let file;
    try { file = JSON.parse(text); } catch (error) { file = null; }
    const inputs = file && typeof file.inputs === 'object' && file.inputs !== null ? file.inputs : file;
    this.setFields(inputs);
    this.note.textContent = `Opened ${name}`;
    return this.recompute();
  }

  /** The file Save writes: the inputs of the design, as korvex coil --inputs reads them. */
  savedText() {
    const json = this.current && this.current.json;
    const inputs = json && json.inputs ? json.inputs : this.inputs();
    return `${JSON.stringify({inputs}, null, 2)}\n`;
  }

  save() {
    this.saveFile('coil.json', this.savedText(), 'application/json');
    this.note.textContent = 'Saved coil.json: korvex coil --inputs coil.json designs it';
  }

  /** The address of this page with the inputs in its fragment. */
  shareUrl() {
    const params = new URLSearchParams();
    for (const [key, value] of Object.entries(this.inputs())) params.set(key, String(value));
    return `${location.href.split('#')[0]}#${params.toString()}`;
  }

  async share() {
    const url = this.shareUrl();
    history.replaceState(null, '', url);
    try {
      await navigator.clipboard.writeText(url);
      this.note.textContent = 'The link to this design is in the address bar and on the clipboard';
    } catch (error) {
      this.note.textContent = 'The link to this design is in the address bar';
    }
  }

  /** The inputs a shared address carries, or null. */
  fromFragment() {
    const fragment = location.hash.replace(/^#/, '');
    if (fragment === '' || !fragment.includes('=')) return null;
    const inputs = {};
    for (const [key, text] of new URLSearchParams(fragment)) {
      const field = this.fields.get(key);
      if (!field || field.option.choiceOnly) continue;
      const kind = field.option.kind;
      inputs[key] = kind === 'flag' ? text === 'true' : kind === 'number' && Number.isFinite(Number(text))
        && text.trim() !== '' ? Number(text) : text;
    }
    return inputs;
  }

  // ---- Printing -------------------------------------------------------------------

  /** The drawing at 1:1, as the command's tiles of the chosen paper, one page each. */
  async printDrawing() {
    const paper = document.getElementById('drawing-paper').value;
    const tiled = await this.commandLine.run(this.args(['--drawing', DRAWING_NAME, '--tiles', paper]));
    const pages = Object.keys(tiled.files).filter(name => /^coil-\d+\.svg$/.test(name))
      .sort((a, b) => parseInt(a.slice(5), 10) - parseInt(b.slice(5), 10));
    printAlone(`drawing-${paper}`, area => {
      for (const name of pages) {
        const page = element('div', 'page');
        const svg = new DOMParser().parseFromString(tiled.files[name], 'image/svg+xml').documentElement;
        page.appendChild(document.importNode(svg, true));
        area.appendChild(page);
      }
    });
  }

  // ---- For scripts and tests ------------------------------------------------------

  api() {
    return Object.freeze({
      /** Sets every field from an object in the --inputs form of korvex coil, as if typed; a promise of the result. */
      set: inputs => {
        this.setFields(inputs);
        return this.recompute();
      },
      /** The current result: exactly the korvex coil --json object, or null when the command printed none. */
      result: () => (this.current && this.current.json ? JSON.parse(JSON.stringify(this.current.json)) : null),
      /** The inputs as the form holds them. */
      inputs: () => this.inputs(),
      /** Resolves with the result once every change so far is on display. */
      settled: () => (this.shownTicket === this.ticket ? Promise.resolve(this.current && this.current.json)
        : new Promise(resolve => this.waiters.push({ticket: this.ticket, resolve}))),
      /** The drawing's SVG file as the command wrote it, or null. */
      drawing: () => (this.current && this.current.files[DRAWING_NAME]) || null,
      /** What Save writes, and the address Share makes. */
      savedText: () => this.savedText(),
      shareUrl: () => this.shareUrl(),
      open: (name, text) => this.open(name, text),
      setUnits: unit => this.setMetric(unit === 'mm'),
      /** Milliseconds from the page's navigation to its first design drawn on display (0 until then). */
      firstShown: () => this.firstShown || 0,
      /** The same to its drawing drawn, which follows the first design by a frame (0 until then). */
      firstDrawingShown: () => this.firstDrawingShown || 0,
    });
  }
}

/**
 * Calls `then` once the next frame has been drawn: an animation frame's
 * callback runs before the browser lays out and paints that frame, and a
 * message posted from it is taken only after.
 */
function afterNextFrame(then) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then();
    channel.port2.postMessage(null);
  });
}

function setDisabled(id, disabled) {
  const button = document.getElementById(id);
  if (button.disabled !== disabled) button.disabled = disabled;
}

/** Prints `fill`'s content alone (the page's other parts hidden), then takes it away. */
function printAlone(kind, fill) {
  const area = document.getElementById('print-area');
  area.textContent = '';
  fill(area);
  document.body.dataset.print = kind;
  const done = () => {
    delete document.body.dataset.print;
    area.textContent = '';
    window.removeEventListener('afterprint', done);
  };
  window.addEventListener('afterprint', done);
  window.print();
}

/**
 * The options with the tank capacitor's choice before them: the matching's
 * capacitor (nothing to give), a value of your own, or a bank of MMC units,
 * each showing only its own fields. The choice is the form's alone and never
 * reaches the command; set() and Open take it from the inputs given.
 */
function withTankChoice(options) {
  const keys = new Set(options.map(option => option.key));
  if (!keys.has('capacitance')) return options;
  const words = ['matching', 'own'].concat(keys.has('unit_capacitance') ? ['mmc'] : []);
  const shownWith = {};
  for (const word of words) {
    for (const key of TANK_CHOICE_KEYS[word] || []) (shownWith[key] = shownWith[key] || []).push(word);
  }
  const all = options.map(option => (shownWith[option.key] && !option.only_with
    ? Object.assign({}, option, {only_with: {option: 'tank', word: shownWith[option.key][0], words: shownWith[option.key]}})
    : option));
  all.push({name: 'tank', key: 'tank', kind: 'word', unit: '', words, default_word: 0, only_with: null, optional: false,
            choiceOnly: true, help: 'the tank capacitor: the largest the transformer can charge, a value of your own, '
              + 'or a bank of film capacitors (MMC) made up to it'});
  return all;
}
