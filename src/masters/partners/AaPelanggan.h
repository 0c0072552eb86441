#pragma once
// The customer list.
#include "platform/Forms.h"

#include <QWidget>

class AaPelanggan : public QWidget, public platform::SingleForm<AaPelanggan>
{
    Q_OBJECT
public:
    AaPelanggan();
    void FormLoad();
};
