#include "CcJualTabelDetail.h"

#include "platform/PolaJendela.h"

CcJualTabelDetail::CcJualTabelDetail() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJualTabelDetail"));
    setWindowTitle(QStringLiteral("Daftar Detail "));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 14290, 3340});
}

void CcJualTabelDetail::FormLoad()
{
    // Each activation puts the window at the screen's top-left corner and fills it again.
    PolaJendela::padaAktif(this, [this] {
        move(0, 0);
        IsiLV1();
    });
}

void CcJualTabelDetail::IsiLV1()
{
    // The selected sale's lines are listed here by the sales detail window.
}
