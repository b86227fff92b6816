// The designer's form: one field for each option `korvex coil` declares,
// grouped as a builder thinks of the coil, labelled in words with its unit.
// An option this table does not know (one added to the command later) still
// gets its field, under "More", labelled from its own help text. The form
// keeps each number as text in the option's own unit (inches for a length),
// the text the command is given; millimetres are only how it is shown.
'use strict';

const DESIGNER_GROUPS = [
  {id: 'secondary', title: 'Secondary', keys: ['diameter', 'length', 'gauge']},
  {id: 'topload', title: 'Top-load', keys: ['toroid_major', 'toroid_minor', 'sphere', 'topload_height']},
  {id: 'supply', title: 'Supply', keys: ['transformer', 'voltage', 'current', 'va', 'gap', 'fast_breaks']},
  {id: 'tank', title: 'Tank capacitor', keys: ['tank', 'capacitance', 'unit_capacitance', 'unit_voltage',
                                              'unit_peak_current', 'unit_rms_current', 'unit_dvdt', 'safety',
                                              'break_rate', 'bleed_time', 'safe_volts', 'price', 'unit_length',
                                              'unit_width']},
  {id: 'primary', title: 'Primary', keys: ['conductor_diameter', 'spacing', 'clearance', 'height', 'primary_height',
                                          'tuning_margin', 'measured_frequency', 'streamers', 'spark_length']},
  {id: 'model', title: 'Model', keys: ['model', 'base_height', 'ceiling', 'turns', 'wire_diameter', 'resolution']},
  {id: 'more', title: 'More', keys: []},
];

// Labels as a builder names the inputs; an option not named here is labelled by its help text.
const DESIGNER_LABELS = {
  diameter: 'Form diameter', length: 'Winding length', gauge: 'Wire gauge',
  toroid_major: 'Toroid outside diameter', toroid_minor: 'Toroid tube diameter', sphere: 'Sphere diameter',
  topload_height: 'Top-load height above the winding', ceiling: 'Ceiling height', turns: 'Turns (not close wound)',
  wire_diameter: 'Wire diameter over insulation', resolution: 'Bands on the winding', primary_height: 'Primary height',
  transformer: 'Transformer', voltage: 'Transformer voltage', current: 'Transformer current',
  va: 'Transformer rating', gap: 'Spark gap', fast_breaks: 'Rotary gap above 360 breaks a second',
  capacitance: 'Capacitance of your own', unit_capacitance: 'MMC unit capacitance', unit_voltage: 'MMC unit DC rating',
  unit_peak_current: 'MMC unit peak current', unit_rms_current: 'MMC unit RMS current', unit_dvdt: 'MMC unit dv/dt',
  safety: 'MMC safety factor', unit_length: 'MMC unit body length', unit_width: 'MMC unit body width',
  break_rate: 'Breaks a second', bleed_time: 'Bleeders drain the bank within', safe_volts: 'Bleeders drain it to',
  price: 'MMC unit price', tank: 'Capacitor from',
  conductor_diameter: 'Conductor diameter', spacing: 'Turn spacing', clearance: 'Clearance to the secondary',
  tuning_margin: 'Tuning margin', measured_frequency: 'Measured frequency', streamers: 'Tune for streamers',
  spark_length: 'Spark length', model: 'Model', base_height: 'Base height',
};

// What a word stands for, where the word alone says too little.
const DESIGNER_WORDS = {
  transformer: {neon: 'neon (shunted)', pole: 'pole, potential'},
  gap: {fixed: 'static', rotary: 'rotary'},
  model: {formula: 'the formulas', field: 'field model'},
  tank: {matching: 'the matching', own: 'your own value', mmc: 'an MMC bank'},
};

// The tank capacitor's fields by the choice that shows them: a bank of
// film capacitors is made up to the capacitance of your own when one is
// given, else to the matching's.
const TANK_CHOICE_KEYS = {
  own: ['capacitance'],
  mmc: ['capacitance', 'unit_capacitance', 'unit_voltage', 'unit_peak_current', 'unit_rms_current', 'unit_dvdt',
        'price', 'safety', 'break_rate', 'bleed_time', 'safe_volts', 'unit_length', 'unit_width'],
};

/** The tank capacitor's choice for a set of inputs: the bank when a unit is named, your own value when one is given. */
function tankChoiceOf(inputs) {
  const given = key => inputs[key] !== undefined && inputs[key] !== null && inputs[key] !== '';
  if (TANK_CHOICE_KEYS.mmc.some(key => key !== 'capacitance' && given(key))) return 'mmc';
  return given('capacitance') ? 'own' : 'matching';
}

// The options' units as builders write them.
const DESIGNER_UNITS = {IN: 'in', MA: 'mA', UF: 'µF', NF: 'nF', PF: 'pF', KHZ: 'kHz', HZ: 'Hz', V: 'V', KV: 'kV',
                        VA: 'V·A', W: 'W', GAUGE: 'AWG', PCT: '%', FT: 'ft', MM: 'mm', OHM: 'Ω', A: 'A',
                        'V/US': 'V/µs'};
const MM_PER_INCH = 25.4;

/** The shortest decimal text that reads back as the same single-precision value. */
function singleText(value) {
  const single = Math.fround(value);
  for (let digits = 1; digits <= 9; ++digits) {
    const text = String(Number(single.toPrecision(digits)));
    if (Math.fround(Number(text)) === single) return text;
  }
  return String(single);
}

/** A length in inches shown in millimetres: to the thousandth, without trailing zeros. */
function millimetreText(inches) {
  return String(Number((inches * MM_PER_INCH).toFixed(3)));
}

function capitalised(text) {
  return text ? text[0].toUpperCase() + text.slice(1) : text;
}

class DesignerField {
  constructor(option, idPrefix) {
    this.option = option;
    this.key = option.key;
    this.text = '';  // a number as the command is given it, in the option's own unit
    const row = document.createElement('div');
    row.className = 'field';
    row.dataset.option = option.name;
    const id = `${idPrefix}-${option.key}`;
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = DESIGNER_LABELS[option.key] || capitalised(option.help.split(/[,(]/)[0].trim()) || option.name;
    let input;
    if (option.kind === 'word') {
      input = document.createElement('select');
      if (option.default_word < 0) input.appendChild(new Option('(choose)', ''));
      const shown = DESIGNER_WORDS[option.key] || {};
      option.words.forEach((word, i) => input.appendChild(new Option(shown[word] || word, word, false,
                                                                     i === option.default_word)));
    } else if (option.kind === 'flag') {
      input = document.createElement('input');
      input.type = 'checkbox';
    } else {
      input = document.createElement('input');
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      if (option.optional) input.placeholder = 'none';
    }
    input.id = id;
    input.name = option.key;
    const unit = document.createElement('span');
    unit.className = 'unit';
    const helpButton = document.createElement('button');
    helpButton.type = 'button';
    helpButton.className = 'help-button';
    helpButton.textContent = '?';
    helpButton.setAttribute('aria-label', `About ${label.textContent}`);
    helpButton.setAttribute('aria-expanded', 'false');
    const help = document.createElement('div');
    help.className = 'about';
    help.id = `${id}-about`;
    help.hidden = true;
    help.textContent = option.choiceOnly ? capitalised(option.help)
      : `--${option.name}: ${option.help}${option.optional ? ' (may be left empty)' : ''}`;
    helpButton.setAttribute('aria-controls', help.id);
    helpButton.addEventListener('click', () => {
      help.hidden = !help.hidden;
      helpButton.setAttribute('aria-expanded', help.hidden ? 'false' : 'true');
    });
    const refusal = document.createElement('div');
    refusal.className = 'refusal';
    refusal.id = `${id}-refusal`;
    input.setAttribute('aria-describedby', refusal.id);
    if (option.kind === 'flag') {
      row.classList.add('flag');
      row.append(input, label, helpButton, help, refusal);
    } else if (option.kind === 'word') {
      row.append(label, input, helpButton, help, refusal);
    } else {
      row.append(label, input, unit, helpButton, help, refusal);
    }
    Object.assign(this, {row, input, unit, refusal, label});
  }

  isLength() { return this.option.kind === 'number' && this.option.unit === 'IN'; }

  /** Shows the field's value in inches or millimetres; the value itself is unchanged. */
  showIn(metric) {
    const {option} = this;
    if (option.kind !== 'number') return;
    const length = this.isLength();
    this.unit.textContent = length && metric ? 'mm' : DESIGNER_UNITS[option.unit] || option.unit.toLowerCase();
    this.metric = metric && length;
    const number = Number(this.text);
    this.input.value = this.metric && this.text.trim() !== '' && Number.isFinite(number)
      ? millimetreText(number) : this.text;
  }

  /** The field as the user has just typed it. */
  typed() {
    const {option, input} = this;
    if (option.kind !== 'number') return;
    const number = Number(input.value);
    // A millimetre value goes to the command in inches, as the single it
    // will be read as; a text that is no plain number goes as it is, for the
    // command to judge.
    this.text = this.metric && input.value.trim() !== '' && Number.isFinite(number)
      ? singleText(number / MM_PER_INCH) : input.value;
  }

  /** Sets the field from an --inputs value (null or missing: cleared, a word to its default). */
  set(value) {
    const {option, input} = this;
    if (option.kind === 'word') {
      input.value = value === undefined || value === null ? (option.default_word >= 0
        ? option.words[option.default_word] : '') : String(value);
    } else if (option.kind === 'flag') {
      input.checked = value === true;
    } else {
      this.text = value === undefined || value === null ? '' : String(value);
      this.showIn(this.metric);
    }
  }

  /** The value as --inputs holds it: a number, a word or a flag; undefined when empty. */
  value() {
    const {option, input} = this;
    if (option.choiceOnly) return undefined;
    if (option.kind === 'word') return input.value === '' || input.value === option.implicit ? undefined : input.value;
    if (option.kind === 'flag') return input.checked;
    const text = this.text.trim();
    if (text === '') return undefined;
    const number = Number(text);
    return Number.isFinite(number) ? number : text;
  }

  /** The words of the command line for this field. */
  args() {
    const {option, input} = this;
    if (option.choiceOnly) return [];
    if (option.kind === 'word') {
      return input.value === '' || input.value === option.implicit ? [] : [`--${option.name}`, input.value];
    }
    if (option.kind === 'flag') return input.checked ? [`--${option.name}`] : [];
    const text = this.text.trim();
    return text === '' ? [] : [`--${option.name}`, text];
  }

  mark(message, suggestions) {
    // A field that was not marked and is not now is left alone.
    if (message === '' && suggestions.length === 0 && this.input.getAttribute('aria-invalid') === 'false') return;
    this.row.classList.toggle('refused', message !== '' || suggestions.length > 0);
    this.input.setAttribute('aria-invalid', message !== '' || suggestions.length > 0 ? 'true' : 'false');
    this.refusal.textContent = message;
    for (const suggestion of suggestions) this.refusal.appendChild(suggestion);
  }
}

/** The form: its fieldsets by group, and its fields by JSON key. */
function buildDesignerForm(form, options) {
  const fields = new Map();
  const groups = new Map();
  for (const group of DESIGNER_GROUPS) {
    const fieldset = document.createElement('fieldset');
    fieldset.dataset.group = group.id;
    const legend = document.createElement('legend');
    legend.textContent = group.title;
    const message = document.createElement('div');
    message.className = 'group-refusal';
    message.setAttribute('role', 'alert');
    fieldset.append(legend, message);
    groups.set(group.id, {fieldset, message, keys: group.keys});
  }
  for (const option of options) {
    const group = DESIGNER_GROUPS.find(g => g.keys.includes(option.key)) || DESIGNER_GROUPS.at(-1);
    fields.set(option.key, new DesignerField(option, 'designer'));
    groups.get(group.id).fieldset.dataset.used = '1';
  }
  // Each group's fields in the order of its table, then the others in the command's order.
  for (const group of DESIGNER_GROUPS) {
    const {fieldset} = groups.get(group.id);
    const keys = options.map(o => o.key).filter(key => (DESIGNER_GROUPS.find(g => g.keys.includes(key))
                                                         || DESIGNER_GROUPS.at(-1)) === group);
    keys.sort((a, b) => (group.keys.indexOf(a) + 1 || 999) - (group.keys.indexOf(b) + 1 || 999));
    for (const key of keys) fieldset.appendChild(fields.get(key).row);
    if (fieldset.dataset.used) form.appendChild(fieldset);
  }
  return {fields, groups};
}
