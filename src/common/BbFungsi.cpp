#include "BbFungsi.h"

namespace BbFungsi {
void BacaHeaderFooter() {}
} // namespace BbFungsi
