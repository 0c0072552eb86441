#pragma once
// The shop's header and footer lines from the settings row "Header".

namespace BbFungsi {
// Loads Nilai01..05 into strHeader01..05 and Nilai11..15 into strFooter01..05; a missing row or
// an empty value leaves the held line as it was; every failure is passed over.
void BacaHeaderFooter();
} // namespace BbFungsi
