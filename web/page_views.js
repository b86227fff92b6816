// The page's two views as tabs: the designer (the first) and the program
// itself (the console and the commands as forms). One view is shown at a
// time; the arrow keys move between the tabs, as screen readers expect.
'use strict';

class PageViews {
  /** tabs: the tab buttons, each aria-controls its panel; shown(view) after a switch. */
  constructor(designerTab, programTab, shown) {
    this.tabs = {designer: designerTab, program: programTab};
    this.shown = shown;
    for (const [view, tab] of Object.entries(this.tabs)) {
      tab.addEventListener('click', () => this.show(view));
      tab.addEventListener('keydown', event => {
        if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
        event.preventDefault();
        const other = view === 'designer' ? 'program' : 'designer';
        this.show(other);
        this.tabs[other].focus();
      });
    }
  }

  current() {
    return this.tabs.program.getAttribute('aria-selected') === 'true' ? 'program' : 'designer';
  }

  show(view) {
    if (!(view in this.tabs)) throw new TypeError(`korvex.show: no view ${JSON.stringify(view)}`);
    for (const [name, tab] of Object.entries(this.tabs)) {
      const on = name === view;
      tab.setAttribute('aria-selected', on ? 'true' : 'false');
      tab.tabIndex = on ? 0 : -1;
      document.getElementById(tab.getAttribute('aria-controls')).hidden = !on;
    }
    this.shown(view);
  }
}
