/*
 * Creates the caption with a placeholder, loads the till, then fills the caption from the stored
 * header and lines it up with the till's left edge. The till has to be loaded before the caption
 * is placed, because its geometry gives the position.
 */
#include "CcJualBack.h"

#include "CcJual.h"
#include "common/Catatan.h"
#include "common/Teks.h"
#include "core/PengaturanToko.h"
#include "db/Sql.h"
#include "platform/Twips.h"

#include <QLabel>

CcJualBack::CcJualBack() : LatarTransaksi(QStringLiteral("CcJualBack"), [] { CcJualBack::Unload(); })
{
    TxtHeader1 = new QLabel(QStringLiteral("-"), this);
    TxtHeader1->setObjectName(QStringLiteral("TxtHeader1"));
    TxtHeader1->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    QPalette pal = TxtHeader1->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    TxtHeader1->setPalette(pal);
    TxtHeader1->move(0, 0);
    TxtHeader1->adjustSize();
}

void CcJualBack::FormLoad()
{
    // The till loads completely before the backdrop becomes visible.
    CcJual::Load();
    terapkanTampilan();
    MenampilkanHeaderFooter();
}

void CcJualBack::MenampilkanHeaderFooter()
{
    // Without a header row, or when it cannot be read, the caption keeps its "-".
    try {
        if (const std::optional<PengaturanToko::HeaderFooter> hf = PengaturanToko::headerFooterTersimpan())
            TxtHeader1->setText(hf->header[0] + QStringLiteral("  ") + hf->header[1] + QStringLiteral("  ")
                                + hf->header[2]);
    } catch (const db::DbError &e) {
        Catatan::gagal("till backdrop header", e);
    }
    // The label was sized for "-", so longer text would be cut off without a new measurement.
    TxtHeader1->adjustSize();
    // A till at x 200 over a backdrop at x 50 puts the caption at 150 inside the backdrop.
    if (CcJual *till = CcJual::Get())
        TxtHeader1->move(till->geometry().x() - geometry().x(), 0);
}

QWidget *CcJualBack::jendela() const
{
    return CcJual::Get();
}

void CcJualBack::siapkanJendela(QWidget *jendela)
{
    jendela->setWindowState(jendela->windowState() | Qt::WindowMaximized);
}
