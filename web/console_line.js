// The console's input line, for a touch screen (and any keyboard): a text
// field a phone opens its keyboard for, whose characters go to the program
// as keystrokes the moment they are typed, and a row of buttons for the
// editing keys a phone's keyboard lacks (Esc, the arrows, Ins, Del, Home,
// End, the break). The field itself stays empty: the program's own line
// editor, drawn on the console, is the only copy of the line.
'use strict';

class ConsoleLine {
  /**
   * input: the text field; keys: the element holding the key buttons
   * (data-key, data-ctrl); push(key, ctrl): hands one keystroke to the
   * program; keyFromEvent: the page's reading of a key event.
   */
  constructor(input, keys, push, keyFromEvent) {
    this.input = input;
    this.push = push;
    input.addEventListener('keydown', event => {
      // Tab leaves the field as anywhere else on the page; a phone's
      // keyboard reports its characters as "Unidentified" and they arrive
      // by the input event below.
      if (event.key === 'Tab') return;
      const key = keyFromEvent(event);
      if (key === null) return;
      event.preventDefault();
      this.push(key.key, key.ctrl);
    });
    // Text a virtual keyboard, a dictation or a paste put into the field.
    input.addEventListener('input', () => this.take());
    input.addEventListener('compositionend', () => this.take());
    for (const button of keys.querySelectorAll('button[data-key]')) {
      // The button must not take the focus from the field, or the phone's
      // keyboard would close at every tap.
      button.addEventListener('mousedown', event => event.preventDefault());
      button.addEventListener('click', () => {
        this.push(button.dataset.key, button.dataset.ctrl === '1');
        if (document.activeElement !== input && matchMedia('(pointer: coarse)').matches) {
          input.focus({preventScroll: true});
        }
      });
    }
  }

  // The field's characters as keystrokes: printable ASCII as itself, a line
  // end as Enter; anything else the console cannot show is dropped.
  take() {
    const text = this.input.value;
    if (text === '') return;
    this.input.value = '';
    for (const ch of text.replace(/\r\n?/g, '\n')) {
      if (ch === '\n') this.push('Enter', false);
      else if (ch >= ' ' && ch <= '~') this.push(ch, false);
    }
  }
}
