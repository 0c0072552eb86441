#pragma once
// What an export or a template tells the operator once the workbook was handed over
// (platform::handOver): nothing when the spreadsheet program opened it; where it was written (the
// folder, then the file's name) and that no spreadsheet program was found to open it when it was
// written but nothing opened it; the window's own failure message, with the warning icon, only
// when nothing was written, and on a line below it why when the operator can act on it (the
// export folder cannot be made, the disk is full, the folder cannot be written), as
// PesanGagal adds the database's reason; each over `jendela`, the window that exported. A
// workbook left unopened or unwritten is logged under `di`.
//
//   PesanEkspor::tampilkan(this, "table export", EksporTabel::ekspor(tabel), pesanGagal);
#include "platform/Spreadsheet.h"

#include <QString>

class QWidget;

namespace PesanEkspor {

// `awal` leads the text of a written workbook: what the window did before it ("Kode sudah
// dibuat.").
void tampilkan(QWidget *jendela, const char *di, const platform::SpreadsheetResult &hasil,
               const QString &pesanGagal, const QString &awal = QString());

// The text for a workbook written to `berkas` that no spreadsheet program opened.
QString teksTertulis(const QString &berkas);

} // namespace PesanEkspor
