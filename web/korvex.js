// KORVEX in a page. The program itself is the WebAssembly module embedded in
// this file (the same C++ as the command line); this script only shows its
// screen, hands it the keys, sounds its tone, keeps its printer file, and
// runs its command line for korvex.run() and the forms. Nothing here
// computes a design.
'use strict';
(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const CELL_BYTES = 3;  // character, foreground, background: the screen model's cells
  const PALETTE = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
                   '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
  const TONE_HZ = 600;
  const READABLE_PX = 11;  // the console's smallest font size
  const TONE_SECONDS = 15 / 18.2;  // 15 clock ticks of the old console

  const byId = id => document.getElementById(id);
  const decoder = new TextDecoder('utf-8');

  // ---- The program: one compiled module, an instance per use ----------------

  function base64Bytes(text) {
    const binary = atob(text.replace(/\s+/g, ''));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The program's two modules: the dialogue's, which suspends at a wait for
  // a key (Asyncify), and the command line's, which never waits.
  const MODULES = {
    dialogue: {element: 'korvex-dialogue-wasm', factory: () => createKorvexDialogue},
    commands: {element: 'korvex-commands-wasm', factory: () => createKorvexCommands},
  };

  async function compileModule(kind) {
    const element = byId(MODULES[kind].element);
    let bytes = base64Bytes(element.textContent);
    if (element.dataset.encoding === 'gzip+base64') {
      if (typeof DecompressionStream !== 'function') {
        throw new Error('this browser cannot unpack the program (it has no DecompressionStream); please use a current browser');
      }
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    }
    element.textContent = '';  // the text is not needed any more
    return WebAssembly.compile(bytes);
  }

  const compiled = {};
  function program(kind) {
    if (!compiled[kind]) compiled[kind] = compileModule(kind);
    return compiled[kind];
  }

  function newInstance(kind, extra) {
    return MODULES[kind].factory()(Object.assign({
      instantiateWasm(imports, receive) {
        program(kind)
          .then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
          .catch(error => showFailure(error));
        return {};
      },
      print: text => console.log(text),
      printErr: text => console.warn(text),
    }, extra));
  }

  function showFailure(error) {
    const state = byId('program-state');
    state.textContent = 'The program could not start: ' + (error && error.message ? error.message : error);
    state.classList.add('ended');
    console.error(error);
  }

  // ---- The console: the screen model drawn as text ------------------------

  function escapeHtml(ch) {
    return ch === '&' ? '&amp;' : ch === '<' ? '&lt;' : ch === '>' ? '&gt;' : ch;
  }

  class ConsoleView {
    constructor(pre, cursor, frame) {
      this.pre = pre;
      this.cursor = cursor;
      this.frame = frame;
      this.cells = new Uint8Array(ROWS * COLUMNS * CELL_BYTES);
      this.keys = new Array(ROWS).fill('');
      this.rowElements = [];
      this.cursorAt = null;  // [row, column, shape] while the program waits for a key
      this.firstDrawn = null;  // ms from the page's navigation to the first screen on display
      pre.textContent = '';
      for (let row = 0; row < ROWS; ++row) {
        const span = document.createElement('span');
        this.rowElements.push(span);
        pre.appendChild(span);
        if (row + 1 < ROWS) pre.appendChild(document.createTextNode('\n'));
      }
      this.clear();
      this.fit();
      if (typeof ResizeObserver === 'function') new ResizeObserver(() => this.fit()).observe(frame);
      window.addEventListener('resize', () => this.fit());
    }

    clear() {
      // The screen before the program draws: blanks, light grey on black.
      for (let i = 0; i < ROWS * COLUMNS; ++i) this.cells.set([32, 7, 0], i * CELL_BYTES);
      this.draw();
      this.setCursor(null);
    }

    paint(cells, row, column, shape) {
      this.cells.set(cells);
      this.draw();
      this.setCursor([row, Math.min(column, COLUMNS), shape]);
      if (this.firstDrawn === null) {
        this.firstDrawn = 0;
        requestAnimationFrame(() => { this.firstDrawn = performance.now(); });
      }
    }

    draw() {
      const cells = this.cells;
      for (let row = 0; row < ROWS; ++row) {
        const start = row * COLUMNS * CELL_BYTES;
        const key = String.fromCharCode.apply(null, cells.subarray(start, start + COLUMNS * CELL_BYTES));
        if (key === this.keys[row]) continue;
        this.keys[row] = key;
        let html = '';
        let run = '';
        let runStyle = -1;
        for (let column = 0; column < COLUMNS; ++column) {
          const at = start + column * CELL_BYTES;
          const code = cells[at];
          const style = (cells[at + 1] & 31) | ((cells[at + 2] & 7) << 5);
          if (style !== runStyle) {
            if (run) html += this.span(runStyle, run);
            run = '';
            runStyle = style;
          }
          // Only printable ASCII is drawn as itself, as on the terminal.
          run += escapeHtml(code >= 32 && code <= 126 ? String.fromCharCode(code) : '?');
        }
        html += this.span(runStyle, run);
        this.rowElements[row].innerHTML = html;
      }
    }

    span(style, text) {
      const foreground = style & 15;
      const blink = (style & 16) !== 0;
      const background = style >> 5;
      return `<span class="f${foreground} b${background}${blink ? ' k' : ''}">${text}</span>`;
    }

    setCursor(at) {
      this.cursorAt = at;
      this.placeCursor();
    }

    placeCursor() {
      const at = this.cursorAt;
      this.cursor.classList.toggle('on', at !== null);
      if (at === null) return;
      const [row, column, shape] = at;
      const width = this.cellWidth;
      const height = this.cellHeight;
      const foreground = this.cells[((row - 1) * COLUMNS + (column - 1)) * CELL_BYTES + 1] & 15;
      // A line under the cell while typing over, half the cell while inserting.
      const cursorHeight = shape === 2 ? height / 2 : Math.max(2, Math.round(height / 8));
      Object.assign(this.cursor.style, {
        left: `${this.pre.offsetLeft + (column - 1) * width}px`,
        top: `${this.pre.offsetTop + row * height - cursorHeight}px`,
        width: `${width}px`,
        height: `${cursorHeight}px`,
        color: PALETTE[foreground],
      });
    }

    // The font size that makes 80 columns fill the frame, within the window's
    // height for 25 rows; the rows are the font's own line height.
    fit() {
      const probe = document.createElement('span');
      probe.textContent = 'M'.repeat(COLUMNS);
      probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px;';
      this.pre.appendChild(probe);
      const advance = probe.getBoundingClientRect().width / COLUMNS / 100;
      probe.remove();
      if (!(advance > 0) || this.frame.clientWidth === 0) return;  // not on display
      const style = getComputedStyle(this.frame);
      const width = this.frame.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const lineRatio = 1.2;
      const byWidth = width / (COLUMNS * advance);
      // The console and the switches under it fit the window's height.
      const byHeight = (window.innerHeight - 90) / (ROWS * lineRatio);
      // Never smaller than a readable size: on a narrow screen the console
      // scrolls sideways inside its frame instead.
      const size = Math.max(READABLE_PX, Math.min(byWidth, Math.max(byHeight, 10), 40));
      this.pre.style.fontSize = `${size}px`;
      this.cellHeight = Math.round(size * lineRatio * 100) / 100;
      this.pre.style.lineHeight = `${this.cellHeight}px`;
      this.pre.style.setProperty('--cell-height', `${this.cellHeight}px`);
      this.cellWidth = size * advance;
      this.placeCursor();
    }

    rows() {
      const rows = [];
      for (let row = 0; row < ROWS; ++row) {
        let text = '';
        for (let column = 0; column < COLUMNS; ++column) {
          const code = this.cells[(row * COLUMNS + column) * CELL_BYTES];
          text += code >= 32 && code <= 126 ? String.fromCharCode(code) : '?';
        }
        rows.push(text);
      }
      return rows;
    }

    cell(row, column) {
      const at = ((row - 1) * COLUMNS + (column - 1)) * CELL_BYTES;
      return {ch: String.fromCharCode(this.cells[at]), foreground: this.cells[at + 1] & 15,
              blink: (this.cells[at + 1] & 16) !== 0, background: this.cells[at + 2] & 7};
    }
  }

  // ---- The keyboard: keystrokes queued for the program -----------------------

  const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Fn', 'FnLock', 'Hyper', 'Super',
                             'CapsLock', 'NumLock', 'ScrollLock', 'Dead', 'Unidentified', 'Process']);
  const BREAK_KEYS = new Set(['c', 'C', 'Cancel', 'Pause']);

  class Keyboard {
    constructor() {
      this.queue = [];
      this.waiter = null;
      this.settleWaiters = [];
      this.ended = false;
    }

    push(key, ctrl) {
      this.queue.push({key, ctrl});
      this.deliver();
    }

    next() {
      return new Promise(resolve => {
        this.waiter = resolve;
        this.deliver();
        this.notifySettled();
      });
    }

    deliver() {
      if (this.waiter && this.queue.length > 0) {
        const resolve = this.waiter;
        this.waiter = null;
        resolve(this.queue.shift());
      }
    }

    forget() { this.queue.length = 0; }

    isSettled() { return this.ended || (this.waiter !== null && this.queue.length === 0); }

    settled() {
      return new Promise(resolve => {
        this.settleWaiters.push(resolve);
        this.notifySettled();
      });
    }

    notifySettled() {
      if (!this.isSettled()) return;
      const waiting = this.settleWaiters.splice(0);
      for (const resolve of waiting) resolve();
    }
  }

  // A key event as the program's key: its name, and whether Control was held.
  function keyFromEvent(event) {
    if (event.isComposing || MODIFIERS.has(event.key)) return null;
    // A character typed with AltGr (which some systems report as Ctrl and Alt) is a character.
    if (event.key.length === 1 && event.getModifierState && event.getModifierState('AltGraph')) {
      return {key: event.key, ctrl: false};
    }
    if (event.altKey || event.metaKey) return null;          // the browser's and the system's own
    if (/^F\d+$/.test(event.key)) return null;                // F5, F12, ...: the browser's
    if (event.ctrlKey) return BREAK_KEYS.has(event.key) ? {key: event.key, ctrl: true} : null;
    return {key: event.key, ctrl: false};
  }

  // ---- The warning tone -------------------------------------------------------

  class Tone {
    constructor(switchBox) {
      this.switchBox = switchBox;
      this.context = null;
      this.endsAt = 0;
      this.count = 0;
    }

    wake() {
      if (this.context && this.context.state === 'suspended') this.context.resume().catch(() => {});
    }

    beep() {
      ++this.count;
      if (!this.switchBox.checked) return;
      try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        if (!this.context) this.context = new Context();
        const context = this.context;
        // A second tone starts when the first has ended.
        const start = Math.max(context.currentTime, this.endsAt);
        const oscillator = context.createOscillator();
        const gain = context.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = TONE_HZ;
        gain.gain.value = 0.06;
        oscillator.connect(gain).connect(context.destination);
        oscillator.start(start);
        oscillator.stop(start + TONE_SECONDS);
        this.endsAt = start + TONE_SECONDS;
      } catch (error) {
        console.warn('korvex: no tone:', error);
      }
    }
  }

  // ---- The printer file -----------------------------------------------------

  function saveFile(name, data, type) {
    const url = URL.createObjectURL(new Blob([data], {type}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  class Printer {
    constructor() {
      this.chunks = [];
      this.length = 0;
      this.sheet = byId('printer-sheet');
      byId('printer-print').addEventListener('click', () => window.print());
      byId('printer-download').addEventListener('click', () => saveFile('KORVEX.PRN', this.bytes(), 'application/octet-stream'));
      byId('printer-clear').addEventListener('click', () => this.clear());
    }

    append(bytes) {
      this.chunks.push(bytes);
      this.length += bytes.length;
      this.sheet.append(decoder.decode(bytes).replace(/\r\n/g, '\n'));
      this.sheet.scrollTop = this.sheet.scrollHeight;
      this.update();
    }

    bytes() {
      const all = new Uint8Array(this.length);
      let at = 0;
      for (const chunk of this.chunks) {
        all.set(chunk, at);
        at += chunk.length;
      }
      return all;
    }

    text() { return decoder.decode(this.bytes()); }

    clear() {
      this.chunks = [];
      this.length = 0;
      this.sheet.textContent = '';
      this.update();
    }

    update() {
      const empty = this.length === 0;
      for (const id of ['printer-print', 'printer-download', 'printer-clear']) byId(id).disabled = empty;
      byId('printer-lines').textContent = String((this.text().match(/\r\n/g) || []).length);
    }
  }

  // ---- The dialogue -------------------------------------------------------------

  const STOPS = {0: 'KORVEX ended (choice 12)', 1: 'KORVEX stopped: printer failure', 2: 'KORVEX ended: end of input',
                 130: 'KORVEX stopped: break', 70: 'KORVEX stopped: internal error'};

  class Dialogue {
    constructor() {
      this.frame = byId('console-frame');
      this.pre = byId('console');
      this.view = new ConsoleView(this.pre, byId('cursor'), this.frame);
      this.keyboard = new Keyboard();
      this.tone = new Tone(byId('sound'));
      this.printer = new Printer();
      this.printerReady = byId('printer-ready');
      this.state = byId('program-state');
      this.startButton = byId('start-again');
      this.status = null;
      this.runs = 0;
      this.endWaiters = [];

      this.pre.addEventListener('keydown', event => {
        const key = keyFromEvent(event);
        if (key === null) return;
        event.preventDefault();
        this.tone.wake();
        this.keyboard.push(key.key, key.ctrl);
      });
      // Pasted text is typed: its printable characters, and Enter for a line end.
      this.pre.addEventListener('paste', event => {
        event.preventDefault();
        const text = (event.clipboardData || window.clipboardData).getData('text');
        for (const ch of text.replace(/\r\n?/g, '\n')) {
          if (ch === '\n') this.keyboard.push('Enter', false);
          else if (ch >= ' ' && ch <= '~') this.keyboard.push(ch, false);
        }
      });
      this.pre.addEventListener('focus', () => this.frame.classList.add('focused'));
      this.pre.addEventListener('blur', () => this.frame.classList.remove('focused'));
      // The input line under the console: a phone's keyboard, and the editing keys as buttons.
      this.line = new ConsoleLine(byId('console-line'), byId('console-keys'), (key, ctrl) => {
        this.tone.wake();
        this.keyboard.push(key, ctrl);
      }, keyFromEvent);
      const line = byId('console-line');
      line.addEventListener('focus', () => this.frame.classList.add('focused'));
      line.addEventListener('blur', () => this.frame.classList.remove('focused'));
      this.frame.addEventListener('mousedown', event => {
        // A click takes the keyboard, but leaves a selection of the text alone.
        if (event.target !== this.pre) setTimeout(() => this.pre.focus({preventScroll: true}), 0);
      });
      this.pre.addEventListener('mouseup', () => {
        if (String(window.getSelection()).length === 0) this.pre.focus({preventScroll: true});
      });
      this.startButton.addEventListener('click', () => this.start());
    }

    host() {
      return {
        paint: (cells, row, column, shape) => this.view.paint(cells, row, column, shape),
        nextKey: () => this.keyboard.next(),
        forgetKeys: () => this.keyboard.forget(),
        beep: () => this.tone.beep(),
        printerReady: () => this.printerReady.checked,
        print: bytes => this.printer.append(bytes),
      };
    }

    async start() {
      this.startButton.disabled = true;
      this.status = null;
      const focusConsole = !byId('program-view').hidden;
      this.keyboard.ended = false;
      this.keyboard.waiter = null;
      const run = ++this.runs;
      this.view.clear();
      this.state.textContent = 'Starting…';
      this.state.classList.remove('ended');
      if (focusConsole) this.pre.focus({preventScroll: true});
      let status;
      try {
        const module = await newInstance('dialogue', {korvexHost: this.host()});
        if (run !== this.runs) return;
        this.state.textContent = 'Running: type at the console';
        status = await module.ccall('korvex_dialogue', 'number', [], [], {async: true});
      } catch (error) {
        showFailure(error);
        status = 70;
      }
      this.ended(status);
    }

    ended(status) {
      this.status = status;
      this.view.setCursor(null);
      this.keyboard.ended = true;
      this.keyboard.notifySettled();
      this.state.textContent = STOPS[status] || `KORVEX ended with status ${status}`;
      this.state.classList.add('ended');
      this.startButton.disabled = false;
      for (const resolve of this.endWaiters.splice(0)) resolve(status);
    }

    whenEnded() {
      return this.status !== null ? Promise.resolve(this.status) : new Promise(resolve => this.endWaiters.push(resolve));
    }
  }

  // ---- korvex.run: the command line -------------------------------------------

  class CommandLine {
    constructor() {
      this.module = null;
      this.queue = Promise.resolve();
      this.count = 0;
      this.description = null;
    }

    async instance() {
      if (this.module === null) {
        this.module = newInstance('commands', {}).then(module => {
          module.FS.mkdir('/run');
          module.baseline = new Set(this.files(module, '/').keys());
          return module;
        });
      }
      return this.module;
    }

    run(args, options) {
      if (!Array.isArray(args) || args.some(word => typeof word !== 'string')) {
        return Promise.reject(new TypeError('korvex.run wants an array of strings, the words after "korvex"'));
      }
      const job = this.queue.then(() => this.runNow(args, options || {}));
      this.queue = job.catch(() => {});
      return job;
    }

    // The run's words and its standard input as the program's own strings,
    // given back once it has ended.
    strings(module, args, stdin) {
      const copy = text => {
        const size = module.lengthBytesUTF8(text) + 1;
        const pointer = module._malloc(size);
        module.stringToUTF8(text, pointer, size);
        return {pointer, length: size - 1};
      };
      const words = args.map(copy);
      const argv = module._malloc(4 * Math.max(words.length, 1));
      words.forEach((word, i) => { module.HEAPU32[(argv >> 2) + i] = word.pointer; });
      const input = copy(stdin);
      return {argv, count: words.length, input,
              free: () => [...words.map(word => word.pointer), argv, input.pointer].forEach(module._free)};
    }

    // The last run's standard output (1) or error (2), as the program wrote its bytes.
    output(module, descriptor) {
      const pointer = module._korvex_output(descriptor) >>> 0;
      const size = module._korvex_output_size(descriptor) >>> 0;
      return decoder.decode(module.HEAPU8.subarray(pointer, pointer + size));
    }

    async runNow(args, options) {
      const module = await this.instance();
      const FS = module.FS;
      const dir = `/run/${++this.count}`;
      FS.mkdir(dir);
      FS.chdir(dir);
      // Files the run finds in its directory, by name (an --inputs file, say).
      const given = new Map();
      for (const [name, text] of Object.entries(options.files || {})) {
        if (name.includes('/') || name === '' || name === '.' || name === '..') {
          throw new TypeError(`korvex.run: a given file is named in the run's directory, not ${JSON.stringify(name)}`);
        }
        FS.writeFile(`${dir}/${name}`, String(text));
        given.set(name, String(text));
      }
      // A command runs in this instance with its standard output and error
      // kept in memory; the words alone start the dialogue over the input.
      const strings = this.strings(module, args, typeof options.stdin === 'string' ? options.stdin : '');
      let status;
      let failure = '';
      try {
        status = module._korvex_run(strings.count, strings.argv, strings.input.pointer, strings.input.length);
      } catch (error) {
        if (error && error.name === 'ExitStatus') {
          status = error.status;
        } else {
          // The instance is broken (the program aborted): the next run gets a new one.
          this.module = null;
          status = 134;
          failure = `korvex: the program aborted: ${error && error.message ? error.message : error}\n`;
        }
      }
      if (this.module === null) return {status, stdout: '', stderr: failure, files: {}};
      strings.free();
      try {
        return {status, stdout: this.output(module, 1), stderr: this.output(module, 2),
                files: this.collect(module, dir, given)};
      } catch (error) {
        // What the run left cannot be read back: the next run gets a new instance.
        this.module = null;
        throw error;
      } finally {
        if (this.module !== null) {
          FS.chdir('/');
          FS.rmdir(dir);
        }
      }
    }

    // Every file under `root`, by path, with /dev and /proc left out.
    files(module, root) {
      const FS = module.FS;
      const found = new Map();
      const walk = path => {
        for (const name of FS.readdir(path)) {
          if (name === '.' || name === '..') continue;
          const full = path === '/' ? `/${name}` : `${path}/${name}`;
          if (full === '/dev' || full === '/proc') continue;
          const stat = FS.stat(full);
          if (FS.isDir(stat.mode)) walk(full);
          else if (FS.isFile(stat.mode)) found.set(full, stat);
        }
      };
      walk(root);
      return found;
    }

    // The files this run wrote, by the name it gave them, removed afterwards
    // so that every run starts in an empty directory as in a fresh shell.
    // A file given to the run is among them only when the run changed it.
    collect(module, dir, given) {
      const FS = module.FS;
      const files = {};
      for (const path of this.files(module, '/').keys()) {
        if (module.baseline.has(path)) continue;
        const name = path.startsWith(`${dir}/`) ? path.slice(dir.length + 1) : path;
        // Read as root reads it, whatever mode the program gave the file.
        FS.chmod(path, 0o644);
        const text = decoder.decode(FS.readFile(path));
        if (!given || given.get(name) !== text) files[name] = text;
        FS.unlink(path);
      }
      // Folders a run made inside its directory go with it, deepest first.
      const folders = [];
      const walk = path => {
        for (const name of FS.readdir(path)) {
          if (name === '.' || name === '..') continue;
          const full = `${path}/${name}`;
          if (FS.isDir(FS.stat(full).mode)) {
            walk(full);
            folders.push(full);
          }
        }
      };
      walk(dir);
      for (const folder of folders) FS.rmdir(folder);
      return files;
    }

    // One command's form with words before its --help ("--model field"): the
    // form of the program's description for that model, or with none the
    // command's own.
    async describeWith(name, extra) {
      const commands = await this.describe();
      const command = commands.find(candidate => candidate.name === name);
      if (!command) return {described: false};
      const word = (extra.match(/--model\s+(\S+)/) || [])[1];
      if (word === undefined) return Object.assign({described: true}, command);
      const model = command.models.find(form => form.model === word);
      return model ? Object.assign({name, words: command.words, described: true}, model) : {described: false};
    }

    // The command table with every command's options, as the program declares them.
    describe() {
      if (this.description === null) {
        this.description = this.queue.then(async () => {
          const module = await this.instance();
          return JSON.parse(module.ccall('korvex_describe', 'string', [], [])).commands;
        });
        this.queue = this.description.catch(() => {});
      }
      return this.description;
    }
  }

  // ---- The commands as forms ----------------------------------------------------

  const optionPattern = /--([a-z0-9][a-z0-9-]*)/g;

  class CommandForm {
    constructor(command, commandLine, dialogue) {
      this.command = command;
      this.commandLine = commandLine;
      this.dialogue = dialogue;
      this.touched = new Set();
      this.checkTimer = 0;
      this.checked = 0;
      this.designRuns = 0;
      this.designs = 0;
      this.drawingOption = command.drawing === true;
      this.lastDrawing = null;
      this.form = document.createElement('form');
      this.form.className = 'command';
      this.form.dataset.command = command.name;
      this.form.noValidate = true;
      this.fields = new Map();
      this.build();
    }

    build() {
      const {command, form} = this;
      const title = document.createElement('p');
      title.className = 'summary';
      title.textContent = command.summary;
      form.appendChild(title);
      for (const option of command.options) form.appendChild(this.field(option));
      this.showAnswersFields();
      this.formRefusal = this.element('div', 'form-refusal');
      form.appendChild(this.formRefusal);

      const actions = this.element('div', 'actions');
      const design = this.button('Design', 'design', true);
      design.type = 'submit';
      actions.append(design, this.button('Download JSON', 'json'), this.button('Download CSV', 'csv'));
      if (this.drawingOption) actions.append(this.button('Download SVG', 'svg'));
      this.printBox = null;
      if (command.print !== false) {
        const print = document.createElement('label');
        this.printBox = document.createElement('input');
        this.printBox.type = 'checkbox';
        this.printBox.name = 'print';
        print.append(this.printBox, ' hard copy to the printer');
        actions.appendChild(print);
      }
      form.appendChild(actions);
      this.svgButton = actions.querySelector('[data-action=svg]');
      if (this.svgButton) this.svgButton.disabled = true;

      this.verdict = this.element('div', 'verdict');
      this.message = this.element('pre', 'message');
      this.report = this.element('pre', 'report');
      this.drawing = this.element('div', 'drawing');
      form.append(this.verdict, this.message, this.drawing, this.report);

      form.addEventListener('submit', event => {
        event.preventDefault();
        this.design();
      });
      actions.addEventListener('click', event => {
        const action = event.target.dataset && event.target.dataset.action;
        if (action === 'json' || action === 'csv') this.download(action);
        if (action === 'svg' && this.lastDrawing) saveFile(this.lastDrawing.name, this.lastDrawing.text, 'image/svg+xml');
      });
      // A choice or a check box may say only "change"; a text field says "input" as it is typed.
      const edited = event => {
        if (event.target.name) this.touched.add(event.target.name);
        this.showAnswersFields();
        clearTimeout(this.checkTimer);
        this.checkTimer = setTimeout(() => this.check(false), 120);
      };
      form.addEventListener('input', edited);
      form.addEventListener('change', edited);
    }

    element(tag, className) {
      const element = document.createElement(tag);
      element.className = className;
      return element;
    }

    button(text, action, primary) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.dataset.action = action;
      if (primary) button.className = 'primary';
      return button;
    }

    field(option) {
      const row = this.element('div', 'field');
      row.dataset.option = option.name;
      const id = `option-${this.command.name.replace(/\s+/g, '-')}-${option.name}`;
      const label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = `--${option.name}`;
      let input;
      if (option.kind === 'word') {
        input = document.createElement('select');
        if (option.default_word < 0) input.appendChild(new Option('(choose)', ''));
        option.words.forEach((word, i) => input.appendChild(new Option(word, word, false, i === option.default_word)));
      } else if (option.kind === 'flag') {
        input = document.createElement('input');
        input.type = 'checkbox';
      } else {
        input = document.createElement('input');
        input.type = 'text';
        input.inputMode = 'decimal';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.placeholder = option.optional ? `${option.wants}, or none` : option.wants;
      }
      input.id = id;
      input.name = option.name;
      const unit = this.element('span', 'unit');
      unit.textContent = option.kind === 'number' ? option.unit : '';
      const about = this.element('span', 'about');
      about.textContent = option.help;
      const refusal = this.element('div', 'refusal');
      refusal.setAttribute('role', 'alert');
      row.append(label, input, unit, about, refusal);
      this.fields.set(option.name, {row, input, refusal, option});
      return row;
    }

    // A question the dialogue asks only after one answer of a word option is
    // a field shown only while that word is chosen.
    showAnswersFields() {
      for (const field of this.fields.values()) field.row.hidden = !this.inUse(field);
    }

    inUse({option}) {
      const owner = option.only_with && this.fields.get(option.only_with.option);
      return !owner || owner.input.value === option.only_with.word;
    }

    // The command line of the form: the command's words, then its options as given.
    args(extra) {
      const args = [...this.command.words];
      for (const field of this.fields.values()) {
        const {input, option} = field;
        if (!this.inUse(field)) continue;
        if (option.kind === 'flag') {
          if (input.checked) args.push(`--${option.name}`);
        } else if (input.value.trim() !== '') {
          args.push(`--${option.name}`, input.value.trim());
        }
      }
      return args.concat(extra || []);
    }

    // Marks the field a usage message names (64), or the form when it names none.
    showRefusal(result, all) {
      for (const field of this.fields.values()) {
        field.row.classList.remove('refused');
        field.refusal.textContent = '';
      }
      this.formRefusal.textContent = '';
      if (result === null || result.status !== 64) return false;
      const lines = result.stderr.split('\n').filter(line => line !== '');
      const message = lines.filter(line => !line.startsWith('Try ')).join('\n') || result.stderr.trim();
      let named = null;
      for (const match of message.matchAll(optionPattern)) {
        if (this.fields.has(match[1])) {
          named = this.fields.get(match[1]);
          break;
        }
      }
      if (named !== null) {
        if (all || this.touched.has(named.option.name)) {
          named.row.classList.add('refused');
          named.refusal.textContent = message;
        }
      } else if (all) {
        this.formRefusal.textContent = message;
      }
      return true;
    }

    // The command's own checks of the options as they stand, with at most
    // one design computed: a range or list typed into a field makes a sweep,
    // which the check must not run through.
    async check(all) {
      const ticket = ++this.checked;
      const oneDesign = this.command.sweep !== false ? ['--shard', '1/999999999999'] : [];
      const result = await this.commandLine.run(this.args(oneDesign));
      if (ticket === this.checked) this.showRefusal(result, all);
      return result;
    }

    // A design outdates the checks still waiting or running, but a check
    // never outdates a design: the design asked for is always shown, unless
    // a newer design was asked for meanwhile.
    async design() {
      clearTimeout(this.checkTimer);
      ++this.checked;
      const ticket = ++this.designRuns;
      const drawingName = `${this.command.words.join('-')}.svg`;
      const extra = [];
      if (this.printBox && this.printBox.checked) extra.push('--print');
      if (this.drawingOption) extra.push('--drawing', drawingName);
      const started = performance.now();
      const result = await this.commandLine.run(this.args(extra));
      if (ticket !== this.designRuns) return;
      if (this.showRefusal(result, true)) {
        this.clearResult();
        this.designed(started);
        return;
      }
      const json = await this.commandLine.run(this.args(['--json']));
      if (ticket !== this.designRuns) return;
      this.report.textContent = result.stdout;
      this.message.textContent = result.stderr;
      let verdict = null;
      const lines = json.stdout.split('\n').filter(line => line !== '');
      if (lines.length === 1) {
        try { verdict = JSON.parse(lines[0]).verdict; } catch (error) { verdict = null; }
      }
      const accepted = result.status === 0;
      this.verdict.className = `verdict ${accepted ? 'accepted' : 'refused'}`;
      this.verdict.textContent = lines.length > 1 ? `${lines.length} designs`
        : accepted ? `Accepted${verdict && verdict !== 'accepted' ? ` (${verdict})` : ''}`
        : `Refused${verdict ? `: ${verdict}` : ''} (status ${result.status})`;
      this.verdict.dataset.key = verdict || '';
      this.verdict.dataset.status = String(result.status);
      const sheet = result.files['KORVEX.PRN'];
      if (sheet) this.dialogue.printer.append(new TextEncoder().encode(sheet));
      this.showDrawing(result.files[drawingName] ? {name: drawingName, text: result.files[drawingName]} : null);
      this.designed(started);
    }

    // The time from the click to the result in place, and the count of designs, for tests and figures.
    designed(started) {
      this.form.dataset.designMs = String(performance.now() - started);
      this.form.dataset.designs = String(++this.designs);
    }

    clearResult() {
      for (const element of [this.verdict, this.message, this.report]) element.textContent = '';
      this.showDrawing(null);
    }

    showDrawing(drawing) {
      this.lastDrawing = drawing;
      if (this.svgButton) this.svgButton.disabled = drawing === null;
      this.drawing.textContent = '';
      if (drawing === null) return;
      const svg = new DOMParser().parseFromString(drawing.text, 'image/svg+xml').documentElement;
      if (svg && svg.nodeName.toLowerCase() === 'svg') this.drawing.appendChild(document.importNode(svg, true));
    }

    async download(format) {
      const result = await this.commandLine.run(this.args([`--${format}`]));
      if (this.showRefusal(result, true)) return;
      const name = `${this.command.words.join('-')}.${format}`;
      saveFile(name, result.stdout, format === 'json' ? 'application/json' : 'text/csv');
    }
  }

  async function buildForms(commandLine, dialogue) {
    const commands = await commandLine.describe();
    const choice = byId('command-choice');
    const holder = byId('forms');
    const forms = [];
    for (const command of commands) {
      const form = new CommandForm(command, commandLine, dialogue);
      forms.push(form);
      holder.appendChild(form.form);
      // The command's name alone, so that a narrow choice cuts nothing off; its summary heads its form.
      choice.appendChild(new Option(command.name, command.name));
    }
    const show = () => {
      for (const form of forms) form.form.classList.toggle('shown', form.command.name === choice.value);
    };
    choice.addEventListener('change', show);
    show();
    return forms;
  }

  // ---- The page -----------------------------------------------------------------

  const dialogue = new Dialogue();
  const commandLine = new CommandLine();
  const views = new PageViews(byId('tab-designer'), byId('tab-program'), view => {
    if (view === 'program') {
      dialogue.view.fit();
      dialogue.pre.focus({preventScroll: true});
    }
  });
  const designer = new Designer(commandLine, {saveFile, showFailure});
  // The designer first, since it is the first view: the command line's
  // module, the coil's options and the first design; then the console's
  // module is unpacked and its menu drawn, then the forms are built.
  const designed = designer.start();
  const ready = (async () => {
    await designed.catch(() => {});
    await program('dialogue');
    dialogue.start();
    await dialogue.keyboard.settled();
    await designed;
    await buildForms(commandLine, dialogue);
  })();
  ready.catch(showFailure);
  if (location.hash === '#console') views.show('program');

  window.korvex = Object.freeze({
    /**
     * Runs the command line `korvex ARGS...` in a new empty directory: a promise of
     * {status, stdout, stderr, files}. options.stdin: its standard input (the dialogue
     * in stream mode when ARGS is empty); options.files: {name: text} put in the
     * directory first (an --inputs file).
     */
    run: (args, options) => commandLine.run(args, options),
    /** The command table: every command's name, words, summary, options and help text. */
    commands: () => commandLine.describe(),
    /** Resolves once the page has its program, its console and its forms. */
    ready,
    console: Object.freeze({
      element: dialogue.pre,
      rows: () => dialogue.view.rows(),
      cell: (row, column) => dialogue.view.cell(row, column),
      cursor: () => dialogue.view.cursorAt,
      /** Resolves when the program has taken every key and waits for the next, or has ended. */
      settled: () => dialogue.keyboard.settled(),
      /** The exit status of the last run once it has ended, else null. */
      status: () => dialogue.status,
      whenEnded: () => dialogue.whenEnded(),
      beeps: () => dialogue.tone.count,
      /** Milliseconds from the page's navigation to its first screen on display (0 until then). */
      firstDrawn: () => dialogue.view.firstDrawn,
      start: () => dialogue.start(),
    }),
    printer: Object.freeze({
      text: () => dialogue.printer.text(),
      clear: () => dialogue.printer.clear(),
    }),
    /** The page's views: 'designer' (the first) and 'program' (the console and the forms). */
    show: view => views.show(view),
    designer: designer.api(),
  });
})();
