#include "BbFungsi.h"

#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QSqlRecord>
#include <array>
#include <optional>

namespace BbFungsi {

void BacaHeaderFooter()
{
    using namespace ModVariableGlobal;
    const std::array<std::pair<QString *, const char *>, 10> sasaran = {{
        {&strHeader01, "Nilai01"},
        {&strHeader02, "Nilai02"},
        {&strHeader03, "Nilai03"},
        {&strHeader04, "Nilai04"},
        {&strHeader05, "Nilai05"},
        {&strFooter01, "Nilai11"},
        {&strFooter02, "Nilai12"},
        {&strFooter03, "Nilai13"},
        {&strFooter04, "Nilai14"},
        {&strFooter05, "Nilai15"},
    }};
    for (const auto &s : sasaran)
        s.first->clear();

    // Older rows may carry the kind only in Jenis; a database without the Kode column makes
    // the first lookup fail, and the second one still finds the row. Only when neither lookup
    // could be read is it a failure; two lookups that find nothing leave the lines empty.
    int gagal = 0;
    std::optional<db::DbError> alasan;
    for (const char *kolom : {"Kode", "Jenis"}) {
        db::Query q(QStringLiteral("SELECT * FROM Pengaturan WHERE ") + QLatin1String(kolom)
                    + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"));
        q.bind(QStringLiteral("Header"));
        if (!q.exec()) {
            ++gagal;
            alasan = q.kesalahan();
            continue;
        }
        if (!q.next())
            continue;
        const QSqlRecord kolomAda = q.raw().record();
        for (const auto &[global, nama] : sasaran) {
            const int i = kolomAda.indexOf(QLatin1String(nama));
            if (i >= 0)
                *global = q.text(i);
        }
        return;
    }
    if (gagal == 2)
        throw *alasan;
}

} // namespace BbFungsi
