#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the block list: the block and its street.
class TCemiterioBlocoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TCemiterioBlocoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleRua;
    TLabel *LabelRua;
};
