#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of an item's trip list: the driver, the date, departure and return, origin and
// destination.
class TDeslocamentoOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TDeslocamentoOrdemServicoFrameAdapter(QWidget *AOwner = nullptr,
                                                   const QString &name = {});

    TLabel *LabelColaborador;
    TLabel *LabelTitleData;
    TLabel *LabelData;
    TLabel *LabelTitleHorarioSaida;
    TLabel *LabelHorarioSaida;
    TLabel *LabelTitleHorarioRetorno;
    TLabel *LabelHorarioRetorno;
    TLabel *LabelTitleLocalOrigem;
    TLabel *LabelLocalOrigem;
    TLabel *LabelTitleLocalDestino;
    TLabel *LabelLocalDestino;
    TLabel *LabelTitleDataSaida;
    TLabel *LabelDataSaida;
    TLabel *LabelTitleDataRetorno;
    TLabel *LabelDataRetorno;
};
