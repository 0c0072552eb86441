#pragma once
// The purchase slip's model as the purchase entry keeps it: the per-user setting "Struk" /
// "Ukuran" / "Beli", and which of the two slips a model text prints.
#include <QString>

namespace StrukBeli {

enum class Model { Model1, Model2 };

// The stored model text, trimmed; "Model 1" while none is stored.
QString bacaModel();
// Stores the text upper-cased and trimmed ("MODEL 2"); false when the store cannot be written.
bool simpanModel(const QString &teks);
// "Model 2" in any letter case prints the second slip; every other text the first.
Model pilih(const QString &teks);

} // namespace StrukBeli
