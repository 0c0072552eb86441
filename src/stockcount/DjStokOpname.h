#pragma once
// The stock-count list.
#include "platform/Forms.h"

#include <QWidget>

class DjStokOpname : public QWidget, public platform::SingleForm<DjStokOpname>
{
    Q_OBJECT
public:
    DjStokOpname();
    void FormLoad();
};
