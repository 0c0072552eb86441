#pragma once
// The item picker of the purchase entry (the shared item picker): owned by it, which it keeps
// disabled while it is shown. A second after it loads it lists the first items (at most the page
// size of its view box); a search lists the items whose code or name begins with the typed text.
// A choice hands the item's code to the purchase entry, which looks it up and moves on to the
// quantity. "Keluar" hides it (it keeps its list, search text and page size); Esc and the close
// box unload it.
#include "platform/Forms.h"
#include "till/pickers/PemilihBarang.h"

class BbBeliBarang : public PemilihBarang, public platform::SingleForm<BbBeliBarang>
{
    Q_OBJECT
public:
    BbBeliBarang();
    void FormLoad();

    // The first fill: every item, at most a page.
    void IsiLV1();
    void isi() override { IsiLV1(); }
    void Pilih() override;
    void tutup() override { Unload(); }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool m_dipilih = false;
};
