// The login-time check's message lives with the windows: it needs the message box.
#include "CekRegionalSetting.h"

#include "common/RegionalSetting.h"
#include "platform/MessageBox.h"

namespace ModFungsi {

void CekRegionalSetting(QWidget *jendela)
{
    if (TeksRegionalGagal() < 0)
        return;
    platform::show(jendela, {PesanRegional(), JudulPesanRegional(), platform::Buttons::Ok, platform::Icon::Information, 1});
    PerlihatkanControlPanel::BukaControlPanel(16);
}

} // namespace ModFungsi
