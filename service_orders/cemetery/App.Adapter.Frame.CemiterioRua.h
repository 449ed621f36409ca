#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the cemetery street list: the street's description.
class TCemiterioRuaFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TCemiterioRuaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
};
