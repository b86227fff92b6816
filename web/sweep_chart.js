// The designer's sweep: one input over a range (and a second over a few
// values, one line each), run by `korvex coil` as a --csv sweep of the form's
// design, and one of its columns drawn against the first input. The rows are
// the command's; the chart only places them.
'use strict';

const SWEEP_MOST_ROWS = 2000;
const SWEEP_DEFAULT_Y = 'secondary.lowered_frequency_khz';
const SERIES_COLOURS = ['#1f4fa3', '#b3261e', '#1b6e3a', '#8a4f00', '#6b2fa0', '#00707a'];

/** RFC 4180 rows: quoted fields may hold commas, quotes and line ends. */
function csvRows(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const ch = text[i];
    if (quoted) {
      if (ch === '"' && text[i + 1] === '"') { field += '"'; ++i; } else if (ch === '"') quoted = false;
      else field += ch;
    } else if (ch === '"') quoted = true;
    else if (ch === ',') { row.push(field); field = ''; } else if (ch === '\n') { row.push(field); rows.push(row); row = []; field = ''; } else if (ch !== '\r') field += ch;
  }
  if (field !== '' || row.length > 0) { row.push(field); rows.push(row); }
  return rows;
}

/** About five round steps over [low, high]. */
function ticks(low, high) {
  if (!(high > low)) return [low];
  const raw = (high - low) / 5;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map(f => f * power).find(s => s >= raw);
  const out = [];
  for (let v = Math.ceil(low / step) * step; v <= high + step * 1e-9; v += step) out.push(Number(v.toPrecision(12)));
  return out;
}

class SweepPanel {
  constructor(holder, designer) {
    this.holder = holder;
    this.designer = designer;
    this.metric = false;
    this.rows = null;
    this.csv = '';
    holder.appendChild(element('h3', '', 'Sweep'));
    const form = element('form', 'sweep-form');
    form.noValidate = true;
    const numbers = [...designer.fields.values()].filter(field => field.option.kind === 'number');
    const choice = (name, text, withNone) => {
      const label = element('label', '', text);
      const select = document.createElement('select');
      select.name = name;
      if (withNone) select.appendChild(new Option('(none)', ''));
      for (const field of numbers) select.appendChild(new Option(field.label.textContent, field.key));
      label.appendChild(select);
      form.appendChild(label);
      return select;
    };
    const entry = (name, text, value) => {
      const label = element('label', '', text);
      const input = document.createElement('input');
      input.type = 'text';
      input.name = name;
      input.inputMode = 'decimal';
      input.value = value;
      input.size = 6;
      label.appendChild(input);
      form.appendChild(label);
      return input;
    };
    this.x = choice('sweep-x', 'Sweep');
    this.x.value = 'length';
    this.from = entry('sweep-from', 'from', '16');
    this.to = entry('sweep-to', 'to', '30');
    this.step = entry('sweep-step', 'step', '1');
    this.series = choice('sweep-series', 'for each', true);
    this.seriesValues = entry('sweep-values', 'of', '');
    this.seriesValues.size = 12;
    const yLabel = element('label', '', 'draw');
    this.y = document.createElement('select');
    this.y.name = 'sweep-y';
    this.y.appendChild(new Option('Frequency with its terminal (kHz)', SWEEP_DEFAULT_Y));
    yLabel.appendChild(this.y);
    form.appendChild(yLabel);
    const run = element('button', 'primary', 'Run the sweep');
    run.type = 'submit';
    const download = element('button', '', 'Download CSV');
    download.type = 'button';
    download.disabled = true;
    form.append(run, download);
    this.download = download;
    this.message = element('p', 'message');
    this.message.setAttribute('role', 'status');
    this.chart = element('div', 'chart');
    this.table = element('details', 'sweep-rows');
    holder.append(form, this.message, this.chart, this.table);
    form.addEventListener('submit', event => {
      event.preventDefault();
      this.run();
    });
    this.y.addEventListener('change', () => this.draw());
    download.addEventListener('click', () => designer.saveFile('coil-sweep.csv', this.csv, 'text/csv'));
  }

  setMetric(metric) {
    this.metric = metric;
    if (this.rows) this.draw();
  }

  // A typed value of a length in the shown unit, as the command's inches.
  inCommandUnit(key, text) {
    const field = this.designer.fields.get(key);
    const number = Number(text);
    if (!field || !field.isLength() || !this.metric || !Number.isFinite(number) || text.trim() === '') return text.trim();
    return singleText(number / MM_PER_INCH);
  }

  async run() {
    const key = this.x.value;
    const [from, to, step] = [this.from.value, this.to.value, this.step.value].map(t => this.inCommandUnit(key, t));
    const count = (Number(to) - Number(from)) / Number(step) + 1;
    const seriesKey = this.series.value;
    const seriesList = seriesKey ? this.seriesValues.value.split(',').map(t => this.inCommandUnit(seriesKey, t))
      .filter(t => t !== '') : [];
    if (!(count >= 1) || count * Math.max(1, seriesList.length) > SWEEP_MOST_ROWS) {
      this.message.textContent = `A sweep here is 1 to ${SWEEP_MOST_ROWS} designs: give from, to and a step that fit`;
      return null;
    }
    const replaced = new Set([key]);
    const extra = [`--${this.designer.fields.get(key).option.name}`, `${from}:${to}:${step}`];
    if (seriesKey && seriesKey !== key && seriesList.length > 0) {
      replaced.add(seriesKey);
      extra.push(`--${this.designer.fields.get(seriesKey).option.name}`, seriesList.join(','));
    }
    const result = await this.designer.commandLine.run(this.designer.args([...extra, '--csv'], replaced));
    if (result.stdout === '') {
      this.message.textContent = usageMessage(result.stderr) || `The sweep ended with status ${result.status}`;
      this.rows = null;
      this.chart.textContent = '';
      this.download.disabled = true;
      return null;
    }
    this.csv = result.stdout;
    const rows = csvRows(result.stdout);
    this.header = rows.shift();
    this.rows = rows;
    this.xKey = key;
    this.seriesKey = seriesKey && seriesKey !== key && seriesList.length > 0 ? seriesKey : '';
    const keep = this.y.value;
    this.y.textContent = '';
    // Each result column by its label, with its step's name where two steps have the label.
    const columns = this.header.filter(column => column.includes('.'));
    const labels = columns.map(column => figureName(column.split('.').pop()));
    columns.forEach((column, i) => {
      const {label, unit} = labels[i];
      const twice = labels.filter(other => other.label === label).length > 1;
      const step = STEP_TITLES[column.split('.')[0]] || column.split('.')[0];
      this.y.appendChild(new Option(`${twice ? `${step}: ${label.toLowerCase()}` : label}${unit ? ` (${unit})` : ''}`,
                                    column));
    });
    this.y.value = this.header.includes(keep) ? keep : SWEEP_DEFAULT_Y;
    this.download.disabled = false;
    const accepted = rows.filter(row => row[this.header.indexOf('verdict')] === 'accepted').length;
    this.message.textContent = `${rows.length} designs, ${accepted} accepted`;
    this.draw();
    return rows.length;
  }

  draw() {
    const {header, rows} = this;
    const xi = header.indexOf(this.xKey);
    const yi = header.indexOf(this.y.value);
    const si = this.seriesKey ? header.indexOf(this.seriesKey) : -1;
    const xField = this.designer.fields.get(this.xKey);
    const xMetric = this.metric && xField.isLength();
    const yName = figureName(this.y.value.split('.').pop());
    const yMetric = this.metric && (yName.unit === 'in' || yName.unit === 'ft');
    const yScale = !yMetric ? 1 : yName.unit === 'in' ? MM_PER_INCH : 0.3048;
    const series = new Map();
    for (const row of rows) {
      const name = si >= 0 ? row[si] : '';
      if (!series.has(name)) series.set(name, []);
      const y = row[yi] === '' ? null : Number(row[yi]) * yScale;
      series.get(name).push([Number(row[xi]) * (xMetric ? MM_PER_INCH : 1), y]);
    }
    const points = [...series.values()].flat();
    const ys = points.map(p => p[1]).filter(y => y !== null);
    const xs = points.map(p => p[0]);
    this.chart.textContent = '';
    const xUnit = xMetric ? 'mm' : DESIGNER_UNITS[xField.option.unit] || '';
    const yUnit = yMetric ? (yName.unit === 'in' ? 'mm' : 'm') : yName.unit;
    const xTitle = `${xField.label.textContent}${xUnit ? ` (${xUnit})` : ''}`;
    const yTitle = `${yName.label}${yUnit ? ` (${yUnit})` : ''}`;
    if (ys.length === 0) {
      this.chart.appendChild(element('p', 'hint', `No design of the sweep has a ${yName.label.toLowerCase()}.`));
    } else {
      this.chart.appendChild(this.svg(series, Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys),
                                      xTitle, yTitle));
    }
    // The same rows as a table, for reading and for screen readers.
    this.table.textContent = '';
    this.table.appendChild(element('summary', '', 'The sweep\'s rows'));
    const holder = element('div', 'table-holder');
    const table = element('table', 'rows');
    const head = table.createTHead().insertRow();
    const columns = [xTitle, ...(si >= 0 ? [this.designer.fields.get(this.seriesKey).label.textContent] : []), yTitle, 'Verdict'];
    for (const column of columns) {
      const th = element('th', '', column);
      th.scope = 'col';
      head.appendChild(th);
    }
    const body = table.createTBody();
    const vi = header.indexOf('verdict');
    for (const row of rows) {
      const line = body.insertRow();
      const cells = [figureText(Number(row[xi]), xMetric ? 'in' : '', xMetric).text,
                     ...(si >= 0 ? [row[si]] : []),
                     row[yi] === '' ? '—' : figureText(Number(row[yi]), yName.unit, this.metric).text, row[vi]];
      for (const text of cells) line.insertCell().textContent = text;
    }
    holder.appendChild(table);
    this.table.appendChild(holder);
  }

  svg(series, x0, x1, y0, y1, xTitle, yTitle) {
    const W = 640;
    const H = 340;
    const left = 64;
    const right = 16;
    const top = 16;
    const bottom = 48;
    if (x1 === x0) { x0 -= 1; x1 += 1; }
    if (y1 === y0) { y0 -= Math.abs(y0) * 0.05 || 1; y1 += Math.abs(y1) * 0.05 || 1; }
    const pad = (y1 - y0) * 0.05;
    y0 -= pad;
    y1 += pad;
    const px = x => left + (x - x0) / (x1 - x0) * (W - left - right);
    const py = y => H - bottom - (y - y0) / (y1 - y0) * (H - top - bottom);
    const ns = 'http://www.w3.org/2000/svg';
    const make = (tag, attributes, text) => {
      const made = document.createElementNS(ns, tag);
      for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
      if (text !== undefined) made.textContent = text;
      return made;
    };
    const svg = make('svg', {viewBox: `0 0 ${W} ${H}`, role: 'img', 'aria-label': `${yTitle} against ${xTitle}`,
                             class: 'sweep-chart'});
    svg.appendChild(make('title', {}, `${yTitle} against ${xTitle}`));
    const axes = make('g', {class: 'axes'});
    for (const t of ticks(x0, x1)) {
      axes.appendChild(make('line', {x1: px(t), x2: px(t), y1: top, y2: H - bottom, class: 'grid'}));
      axes.appendChild(make('text', {x: px(t), y: H - bottom + 16, 'text-anchor': 'middle'}, figureText(t, '', false).text));
    }
    for (const t of ticks(y0, y1)) {
      axes.appendChild(make('line', {x1: left, x2: W - right, y1: py(t), y2: py(t), class: 'grid'}));
      axes.appendChild(make('text', {x: left - 6, y: py(t) + 4, 'text-anchor': 'end'}, figureText(t, '', false).text));
    }
    axes.appendChild(make('rect', {x: left, y: top, width: W - left - right, height: H - top - bottom, class: 'frame'}));
    axes.appendChild(make('text', {x: (left + W - right) / 2, y: H - 8, 'text-anchor': 'middle', class: 'title'}, xTitle));
    axes.appendChild(make('text', {x: 14, y: (top + H - bottom) / 2, 'text-anchor': 'middle', class: 'title',
                                   transform: `rotate(-90 14 ${(top + H - bottom) / 2})`}, yTitle));
    svg.appendChild(axes);
    let colour = 0;
    for (const [name, points] of series) {
      const stroke = SERIES_COLOURS[colour++ % SERIES_COLOURS.length];
      // A refused design breaks the line.
      let path = '';
      let pen = false;
      for (const [x, y] of points) {
        if (y === null) { pen = false; continue; }
        path += `${pen ? 'L' : 'M'}${px(x).toFixed(1)},${py(y).toFixed(1)}`;
        pen = true;
      }
      const line = make('g', {class: 'series', 'data-series': name});
      line.appendChild(make('path', {d: path, fill: 'none', stroke, 'stroke-width': 2}));
      for (const [x, y] of points) {
        if (y === null) continue;
        const dot = make('circle', {cx: px(x).toFixed(1), cy: py(y).toFixed(1), r: 2.5, fill: stroke});
        dot.appendChild(make('title', {}, `${figureText(x, '', false).text}: ${figureText(y, '', false).text}`));
        line.appendChild(dot);
      }
      if (name !== '') {
        const at = points.filter(p => p[1] !== null).at(-1);
        if (at) line.appendChild(make('text', {x: px(at[0]) - 4, y: py(at[1]) - 6, 'text-anchor': 'end', fill: stroke},
                                      `${this.designer.fields.get(this.seriesKey).label.textContent} ${name}`));
      }
      svg.appendChild(line);
    }
    return svg;
  }
}
