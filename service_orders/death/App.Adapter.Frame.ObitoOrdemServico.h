#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a service order's death records: date of death, wake and burial.
class TObitoOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TObitoOrdemServicoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDataObito;
    TLabel *LabelTitleLocalVelorio;
    TLabel *LabelLocalVelorio;
    TLabel *LabelTitleHorarioVelorio;
    TLabel *LabelHorarioVelorio;
    TLabel *LabelTitleCemiterio;
    TLabel *LabelCemiterio;
    TLabel *LabelTitleHorarioSepultamento;
    TLabel *LabelHorarioSepultamento;
};
