#include "BbFungsi.h"

#include "PengaturanToko.h"
#include "db/ModVariableGlobal.h"

#include <array>

namespace BbFungsi {

void BacaHeaderFooter()
{
    using namespace ModVariableGlobal;
    const std::array<QString *, 5> header = {&strHeader01, &strHeader02, &strHeader03, &strHeader04, &strHeader05};
    const std::array<QString *, 5> footer = {&strFooter01, &strFooter02, &strFooter03, &strFooter04, &strFooter05};
    for (int i = 0; i < 5; ++i) {
        header[i]->clear();
        footer[i]->clear();
    }
    // Throws when the row cannot be read: the ten stay empty, and the load step logs it.
    const PengaturanToko::HeaderFooter hf = PengaturanToko::headerFooter();
    for (int i = 0; i < 5; ++i) {
        *header[i] = hf.header[i];
        *footer[i] = hf.footer[i];
    }
}

} // namespace BbFungsi
