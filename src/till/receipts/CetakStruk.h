#pragma once
// The till's print routines: the receipt of the sale the till shows, printed on the default
// printer, and the delivery notes and invoices the print command also hands the sale to. The
// receipt itself is laid out in poscore (StrukKasir); this part reads the till's controls into
// it at the moment of printing and tells the cashier when the printer fails.
#include "StrukKasir.h"

class CcJual;

namespace CetakStruk {

// The sale as the till's controls show it now, the settings row "Header" as stored now, and
// the moment of printing. Throws db::DbError when the header row cannot be read.
StrukPenjualan dariTill(const CcJual &till);

// Runs the print routine for the till's shown sale. A receipt that cannot be printed (no default
// printer, a printer that fails) is reported to the cashier; the sale stays as it was saved and
// can be printed again.
void jalankan(CcJual &till, StrukKasir::Rutin rutin);

// The message of a receipt the printer could not print, and of one whose header could not be
// read (nothing is printed then).
QString pesanPrinterGagal();
QString pesanHeaderGagal();

// Delivery notes and invoices of the sale the till shows (the sales documents).
void CetakStrukSURATJALAN(CcJual &till);
void CetakStrukSURATJALAN2(CcJual &till);
void CetakStrukSURATJALAN3(CcJual &till);
void CetakStrukFAKTUR(CcJual &till);
void CetakStrukFAKTUR2(CcJual &till);

} // namespace CetakStruk
