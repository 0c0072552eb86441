#pragma once
// One till per operator at a time across the copies of the program on one database file. The
// open cart is kept by the operator's name (Keranjang), so two copies logged in as one operator
// would share it: one would delete the other's lines or sell them a second time. The copy that
// opens the till takes the operator's lock, a small lock file of its own beside the database
// file (platform::KunciBerkas, never the database file itself; it takes the database file's
// permission bits and group, so another account sharing the file can open it too), and holds
// it while the till is open; the system drops it with the process, so a copy that ended or
// crashed frees the till at once. Every read and write of the open cart takes it first (Keranjang), so nothing in a copy
// can reach the cart another running copy is ringing up.
//
// Operator names compare as the cart's Operator column does (letter case of A to Z ignored).
// For the window thread only.
#include "db/Sql.h"

#include <QString>

class KunciKasir
{
public:
    // The till refused to this copy: another running copy holds the operator's till, or the lock
    // file cannot be made. A db::DbError (Sibuk for another copy), so every caller of the cart
    // treats it as a write that failed with nothing changed.
    class Ditolak : public db::DbError
    {
    public:
        Ditolak(const QString &pesan, Jenis jenis);
        // Another copy holds it (rather than a lock file that cannot be made).
        bool dipakaiLain() const { return jenis() == Jenis::Sibuk; }
        // The operator's message.
        const QString &pesan() const { return m_pesan; }

    private:
        QString m_pesan;
    };

    // Makes this copy the holder of the operator's till on the database file the program works
    // on (ModVariableGlobal::LokasiDatabase); nothing when it holds it already. Throws Ditolak.
    static void ambil(const QString &namaOperator);
    // Lets every till this copy holds go (the till has closed).
    static void lepas();
    // Whether this copy holds the operator's till on the current file.
    static bool dipegang(const QString &namaOperator);

    // "Operator ... sedang memakai kasir di komputer / jendela lain"
    static QString pesanDipakai(const QString &namaOperator);
    // The operator's lock file beside a database file.
    static QString berkas(const QString &database, const QString &namaOperator);
};
