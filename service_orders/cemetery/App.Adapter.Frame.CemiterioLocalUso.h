#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a plot's use list: the deceased, the start and the release date.
class TCemiterioLocalUsoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TCemiterioLocalUsoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelFalecido;
    TLabel *LabelTitleDataInicio;
    TLabel *LabelDataInicio;
    TLabel *LabelTitleDataLiberacao;
    TLabel *LabelDataLiberacao;
};
