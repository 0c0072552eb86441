#pragma once
// The look of the ready-made candy push buttons: Tahoma 9 pt on a coloured face that lightens
// under the mouse and changes while pressed, framed dark while it has the focus.
#include <QColor>

class QPushButton;

namespace TombolCandy {

// `teks`: the caption's colour (invalid: the style's own).
void terapkan(QPushButton *tombol, const QColor &muka, const QColor &sorot, const QColor &tekan,
              const QColor &teks = QColor());
// The blue scheme of the back office and the clean-up window's "Close".
void terapkanBiru(QPushButton *tombol);

} // namespace TombolCandy
