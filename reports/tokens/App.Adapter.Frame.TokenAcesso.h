#pragma once

#include "App.Base.Adapter.Cadastro.h"

class TLabel;

// A row of the token list: the user, the limit date, the expiry period, whether the token is
// disabled and its two kinds as "Sim" or "Não".
class TTokenAcessoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TTokenAcessoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelUsuario;
    TLabel *LabelDesabilitado;
    TLabel *LabelTitleDataLimite;
    TLabel *LabelDataLimite;
    TLabel *LabelTitlePrazoExpiracao;
    TLabel *LabelPrazoExpiracao;
    TLabel *LabelTitleIsAppAssociado;
    TLabel *LabelIsAppAssociado;
    TLabel *LabelTitleIsCobradorUniversal;
    TLabel *LabelIsCobradorUniversal;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
