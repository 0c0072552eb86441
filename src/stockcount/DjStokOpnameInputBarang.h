#pragma once
// The item picker of the stock-count entry (the shared item picker): owned by the entry window,
// which it keeps disabled while it is shown. Its list is empty until the first search; a search
// lists the items whose code or name begins with the typed text, at most the page size of its
// view box (100 at first). A choice hands the item's code to the entry window, which looks it
// up. "Keluar" hides it (it keeps its list, search text and page size); Esc and the close box
// unload it.
#include "platform/Forms.h"
#include "till/pickers/PemilihBarang.h"

class DjStokOpnameInputBarang : public PemilihBarang, public platform::SingleForm<DjStokOpnameInputBarang>
{
    Q_OBJECT
public:
    DjStokOpnameInputBarang();
    void FormLoad();

    void Pilih() override;
    void tutup() override { Unload(); }
};
