/*
 * Keeps one record for the whole program: the registered main window, its widget and the function
 * that opens windows by kind. The static helpers go through that record, so they do nothing or
 * give nullptr while it is empty.
 */
#include "Utama.h"

#include <QPointer>
#include <QWidget>

namespace {

struct Terdaftar
{
    Utama *utama = nullptr;
    QPointer<QWidget> jendela; // a main window deleted without leaving is not answered
    Utama::Pembuka pembuka = nullptr;
};

Terdaftar &terdaftar()
{
    static Terdaftar t;
    return t;
}

} // namespace

Utama::~Utama()
{
    lepas(this);
}

Utama *Utama::Get()
{
    const Terdaftar &t = terdaftar();
    // Tests the guarded widget, not `utama`, because the raw pointer would stay set after the
    // widget was deleted.
    return t.jendela ? t.utama : nullptr;
}

QWidget *Utama::jendela()
{
    Utama *u = Get();
    return u ? u->widget() : nullptr;
}

void Utama::FokusBeranda()
{
    if (Utama *u = Get())
        u->fokusBeranda();
}

void Utama::buka(Jenis jenis, const std::optional<QString> &kode)
{
    if (const Pembuka p = terdaftar().pembuka)
        p(jenis, kode);
}

void Utama::pasangPembuka(Pembuka pembuka)
{
    terdaftar().pembuka = pembuka;
}

void Utama::pasang(Utama *utama)
{
    Terdaftar &t = terdaftar();
    t.utama = utama;
    t.jendela = utama->widget();
}

void Utama::lepas(Utama *utama)
{
    Terdaftar &t = terdaftar();
    // Only the registered object may clear the record, so one that goes late does not remove its
    // successor. The opener stays set.
    if (t.utama == utama) {
        t.utama = nullptr;
        t.jendela = nullptr;
    }
}
