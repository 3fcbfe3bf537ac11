#pragma once

// Page controls and report-style lists that show what they hold at the layout's size.

class QTabWidget;
class QTableView;

namespace mm::qt_front {

// Every tab of the page control stays visible at its width, without scroll arrows: when the tabs
// at the style's padding are too wide, the tab font gets smaller (down to a floor), and when that
// is not enough the captions are elided. Refits whenever the page control is resized.
void fit_tabs_to_width(QTabWidget& tabs);

// Each column gets the width of its header text or its widest cell, whichever is wider; the
// columns share the list's width, the last one taking what is left. When the contents are wider
// than the list the widest columns give way first, never below their header text. Refits when the
// list is resized, and on the event loop's next turn after its rows change; rows appended are
// measured alone, other changes measure all rows again.
void fit_columns_to_content(QTableView& list);

}  // namespace mm::qt_front
