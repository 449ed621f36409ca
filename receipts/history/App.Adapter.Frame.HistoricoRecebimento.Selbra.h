#pragma once

#include "App.Base.Adapter.h"

#include <cstdint>

// A row of the receipt history the earlier system kept: the imported instalment's month, its
// restart information, who settled it, when and how, the values and the plan.
class THistoricoRecebimentoSelbraFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit THistoricoRecebimentoSelbraFrameAdapter(QWidget *AOwner = nullptr,
                                                     const QString &name = {});

    TLabel *LabelIDParcela;
    TLabel *LabelTitleReferencia;
    TLabel *LabelReferencia;
    TLabel *LabelTitleNumeroParcela;
    TLabel *LabelNumeroParcela;
    TLabel *LabelTitleUsuarioBaixa;
    TLabel *LabelUsuarioBaixa;
    TLabel *LabelTitleData_Recebimento;
    TLabel *LabelData_Recebimento;
    TLabel *LabelTitleHora_Recebimento;
    TLabel *LabelHora_Recebimento;
    TLabel *LabelTitleFormaBaixa;
    TLabel *LabelFormaBaixa;
    TLabel *LabelTitleVALOR_BAIXADO;
    TLabel *LabelVALOR_BAIXADO;
    TLabel *LabelTitleValorParcela;
    TLabel *LabelValorParcela;
    TLabel *LabelTitleTipoDocumento;
    TLabel *LabelTipoDocumento;
    TLabel *LabelTitleTipoParcela;
    TLabel *LabelTipoParcela;
    TLabel *LabelTitlePlano;
    TLabel *LabelPlano;

    // The imported instalment.
    std::int64_t IdParcela = 0;

    // The row's height when nothing makes it taller.
    static constexpr int kAltura = 72;

protected:
    // The id, the month of the due date and the height a long plan needs.
    void fillRow(const TMemTable &ADataSet) override;
};
