#include "CcJualHapus.h"

#include <QLineEdit>

using platform::Kind;

CcJualHapus::CcJualHapus() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJualHapus"));
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 7860, 5950});
    m_ui.build({
        {"TxtFaktur", Kind::TextBox, QString(), 120, 2880, 4335, 375},
    });
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
}

void CcJualHapus::FormLoad()
{
    // The sale's lines, the notice and the cancel itself are built here by the sale cancel.
}

void CcJualHapus::tampilkanFaktur(const QString &faktur)
{
    TxtFaktur->setText(faktur);
}
