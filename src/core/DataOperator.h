#pragma once
// The operators of MASTERUSER as the operator windows keep them: the list, the load of one
// operator into the entry window's boxes, the saves of a new and of an edited operator, the
// delete and the password change.
//
// Every writer checks its right when it runs (the settings right `pengaturan`; the password
// change `psw`), whoever calls it, and throws Hak::Ditolak without it. Passwords are stored
// only as salted hashes. The last operator holding `pengaturan` can neither be deleted nor lose
// that right: without one, no operator could reach the settings window again, and an empty
// table would open the next start with every right and no login.
#include "db/Hak.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace DataOperator {

// One flag per right, in the order of Hak::semua().
using Centang = std::array<bool, Hak::Jumlah>;

// --- The list.
struct Baris
{
    QString nama;
    QString telepon;
    // The stored text of each right column, in order (empty where nothing is stored).
    QStringList hak;
};
// Every operator, in the order the rows were written; nullopt when the table cannot be read
// (which is not the same as having no operator).
std::optional<QList<Baris>> daftar();
// The same, throwing db::DbError when the table cannot be read, for a window that tells why.
QList<Baris> semua();

// --- The load rule: the operator stored under `nama` exactly as the list shows it. A right is
// ticked only when its column holds the granted text, by the same rule as every rights test; a
// missing row or a missing column leave it unticked. Throws db::DbError when the row cannot be
// read: an edit of boxes that were never filled would save every right refused.
struct Termuat
{
    bool ada = false; // the row was found
    QString nama;
    Centang hak{};
};
Termuat muat(const QString &nama);

// --- The entry window's boxes.
struct Isian
{
    QString nama;      // trimmed when saved
    QString password1; // the password, typed twice
    QString password2;
    Centang hak{};     // the ticked boxes; rights without a box are stored refused whatever they say
};

enum class Hasil {
    Berhasil,
    PerluPengaturan,    // the first operator must hold pengaturan (also when the rows cannot be counted)
    NamaKosong,         // the name is empty or blanks only
    PasswordBeda,       // the two new password boxes differ
    NamaSudahAda,       // another operator has the name (letter case does not count)
    TidakDitemukan,     // the operator is no longer stored
    PengaturanTerakhir, // the command would leave no operator holding pengaturan
    PasswordLamaSalah,  // the name as typed or the old password does not match
    NamaTerlaluPanjang, // the name is longer than the 250 characters of its column: a write that fails
};

// The most characters a stored operator name has (the column's length).
inline constexpr int PanjangNamaMaks = 250;

// Saves a new operator: Nama (trimmed), the hash of password1, every right false and then true
// for each ticked box, in one transaction. The first operator, saved in the login-free first
// run, becomes the current operator (strNamaUser), so the run goes on with that operator's
// rights. Throws Hak::Ditolak, db::DbError for a failed write that is not a taken name,
// modEncrypt::HashGagal.
Hasil simpanBaru(const Isian &isian);
// Saves over the operator stored under `kunci` (the listed name, as loaded): a changed name
// renames him (the current operator renamed stays the current operator); empty password boxes
// keep the stored password (an older stored form becomes the hash of the password it stands
// for), a typed pair replaces it. Throws as simpanBaru.
Hasil simpanEdit(const QString &kunci, const Isian &isian);

// The checks of a delete without deleting (TidakDitemukan, PengaturanTerakhir or Berhasil), for
// the question before it. Throws Hak::Ditolak, db::DbError.
Hasil periksaHapus(const QString &nama);
// Deletes the operator, after the same checks made again under the write lock. Throws
// Hak::Ditolak, db::DbError.
Hasil hapus(const QString &nama);

// The password change: the operator found under `nama`, whose stored name must equal `nama`
// exactly and whose stored password must match `lama` (a hash, or the older code form); then the
// two new boxes must be equal; the hash of `baru1` is stored. Throws Hak::Ditolak (the right
// psw), db::DbError, modEncrypt::HashGagal.
Hasil rubahPassword(const QString &nama, const QString &lama, const QString &baru1, const QString &baru2);

} // namespace DataOperator
