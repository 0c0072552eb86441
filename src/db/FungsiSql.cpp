/*
 * Gives SQL a scalar function that turns a stored value into a double, with text going through
 * Angka::baca. Registration belongs to one connection, so it has to be repeated for each new one;
 * the Qt overload only fetches the SQLite handle and passes it on.
 */
#include "FungsiSql.h"

#include "Sql.h"
#include "common/Angka.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

namespace {

void angka(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        sqlite3_result_double(ctx, double(sqlite3_value_int64(v)));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(v));
        return;
    case SQLITE_NULL:
        sqlite3_result_double(ctx, 0.0);
        return;
    default: {
        // Text (and a blob, read as its bytes): the leading-number rule over its UTF-8 form.
        const auto *teks = reinterpret_cast<const char *>(sqlite3_value_text(v));
        // Asked after sqlite3_value_text, because that call may convert the value and the length
        // must be that of the UTF-8 form.
        const int panjang = sqlite3_value_bytes(v);
        sqlite3_result_double(ctx, teks ? Angka::baca(teks, panjang) : 0.0);
        return;
    }
    }
}

} // namespace

void daftarkanFungsi(const QSqlDatabase &database)
{
    sqlite3 *handle = handleSqlite(database);
    if (!handle)
        throw DbError(QStringLiteral("the connection has no SQLite handle (not open)"));
    daftarkanFungsi(handle);
}

void daftarkanFungsi(sqlite3 *handle)
{
    // DETERMINISTIC lets SQLite reuse a result for equal arguments, so angka() must depend on its
    // argument alone.
    const int rc = sqlite3_create_function_v2(handle, "ANGKA", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                              nullptr, &angka, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("ANGKA could not be registered: ") + QString::fromUtf8(sqlite3_errstr(rc)),
                      jenisDariKode(rc), rc);
}

} // namespace db
