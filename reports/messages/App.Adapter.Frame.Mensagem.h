#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the message template list: its name and its message type.
class TMensagemFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TMensagemFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleTipoMensagem;
    TLabel *LabelTipoMensagem;
};
