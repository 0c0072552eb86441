// The login-time check's message lives with the windows: it needs the message box.
#include "CekRegionalSetting.h"

#include "common/RegionalSetting.h"
#include "platform/MessageBox.h"

namespace ModFungsi {

void CekRegionalSetting()
{
    if (TeksRegionalGagal() < 0)
        return;
    platform::show({PesanRegional(), JudulPesanRegional(), platform::Buttons::Ok, platform::Icon::Information, 1});
    PerlihatkanControlPanel::BukaControlPanel(16);
}

} // namespace ModFungsi
