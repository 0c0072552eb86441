#include "frmLogin.h"

#include "FrmUtama.h"
#include "common/RegionalSetting.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/Tabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <exception>

frmLogin::frmLogin()
{
    setWindowTitle(QStringLiteral("Login User"));
    TxtNama = new QComboBox(this);
    TxtNama->setEditable(true);
    TxtPassword = new QLineEdit(this);
    TxtPassword->setEchoMode(QLineEdit::Password);
}

void frmLogin::FormLoad()
{
    // Each step under its own trap: a failing step never stops the next.
    auto step = [](auto &&fn) {
        try {
            fn();
        } catch (const std::exception &) {
        }
    };
    step([this] { AturSKIN(); });
    step([] { ModFungsi::CekRegionalSetting(); });
    step([] { ModKoneksi::BukaKoneksi(); });
    step([] { Tabel::BuatTabel(); });
    step([] { Tabel::TambahKolom(); });
    step([this] { TampilkanUserName(); });
}

void frmLogin::AturSKIN() {}

void frmLogin::TampilkanUserName()
{
    db::Query q(QStringLiteral("SELECT Nama FROM MASTERUSER"));
    int n = 0;
    if (q.exec()) {
        while (q.next()) {
            TxtNama->addItem(q.text(0));
            ++n;
        }
    }
    if (n == 0) {
        ModVariableGlobal::strNamaUser.clear();
        hide();
        FrmUtama::Show();
        return;
    }
    TxtNama->setEditText(TxtNama->itemText(TxtNama->count() - 1));
}

void frmLogin::CekNamaDanPassword() {}
