#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the plot size list: the size and how many bodies it holds.
class TCemiterioLocalTamanhoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TCemiterioLocalTamanhoFrameAdapter(QWidget *AOwner = nullptr,
                                                const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleQuantidadeCorpos;
    TLabel *LabelQuantidadeCorpos;
};
