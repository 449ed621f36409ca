#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the stock entry list: the supplier, the date of the entry and the document.
class TEntradasEstoqueFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TEntradasEstoqueFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelFornecedor;
    TLabel *LabelTitleData;
    TLabel *LabelData;
    TLabel *LabelTitleDocumento;
    TLabel *LabelDocumento;
};
