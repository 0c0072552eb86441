#pragma once
// The till's item picker (the shared item picker): owned by the till, which it keeps disabled
// while it is shown. The till writes the code part of an entry into the search box and runs the
// search; a pick puts the quantity the entry had, "*" and the picked code into the till's code
// box and shows that item there, without adding it to the cart. Leaving hides the picker (it keeps
// its list, search text and page size); Esc and the close box unload it.
#include "PemilihBarang.h"
#include "platform/Forms.h"

class CcJualBarang : public PemilihBarang, public platform::SingleForm<CcJualBarang>
{
    Q_OBJECT
public:
    CcJualBarang();
    void FormLoad();

    void Pilih() override;
    void tutup() override { Unload(); }
};
