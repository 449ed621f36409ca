#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a period: the row's own headline and fields, then the start and end dates and the
// reason the period ended, on one line (addPeriodo) or where the row lays them itself.
class TFrameBaseAdapterPeriodo : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    using TFrameBaseAdapterCadastro::TFrameBaseAdapterCadastro;

    TLabel *LabelTitleDataInicial;
    TLabel *LabelDataInicial;
    TLabel *LabelTitleDataFinal;
    TLabel *LabelDataFinal;
    TLabel *LabelTitleMotivo;
    TLabel *LabelMotivo;

protected:
    // The period's line at AY: the reason titled ATituloMotivo, its value at AMotivoX.
    void addPeriodo(int AY, QStringView ATituloMotivo, int AMotivoX);
};
