#pragma once

#include "App.Base.Adapter.h"

#include <cstdint>

class TSpeedButton;

// A row of the collection follow-up: the holder's contract, portfolio and collector, the latest
// appointment, the open and settled charges and the latest payment. No edit, remove or view
// button; the side button hands the row to ProcMenuLateral (the holder's prints).
class TAcompanhamentoCobrancaFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TAcompanhamentoCobrancaFrameAdapter(QWidget *AOwner = nullptr,
                                                 const QString &name = {});

    TSpeedButton *SpeedButtonMenuLateral;
    TLabel *LabelNomeTitular;
    TLabel *LabelTitleContrato;
    TLabel *LabelContrato;
    TLabel *LabelTitleCarteira;
    TLabel *LabelCarteira;
    TLabel *LabelTitleCobrador;
    TLabel *LabelCobrador;
    TLabel *LabelTitleUltimoAgendamento;
    TLabel *LabelUltimoAgendamento;
    TLabel *LabelTitleUltimoVencimentoAberto;
    TLabel *LabelUltimoVencimentoAberto;
    TLabel *LabelTitleVencimentoAntigoAberto;
    TLabel *LabelVencimentoAntigoAberto;
    TLabel *LabelTitleQuantidadeCobrancasAbertas;
    TLabel *LabelQuantidadeCobrancasAbertas;
    TLabel *LabelTitleValorTotalAberto;
    TLabel *LabelValorTotalAberto;
    TLabel *LabelTitleUltimaParcelaPaga;
    TLabel *LabelUltimaParcelaPaga;
    TLabel *LabelTitleValorUltimaParcelaPaga;
    TLabel *LabelValorUltimaParcelaPaga;
    TLabel *LabelTitleQuantidadeCobrancasBaixadas;
    TLabel *LabelQuantidadeCobrancasBaixadas;
    TLabel *LabelTitleValorTotalBaixados;
    TLabel *LabelValorTotalBaixados;

    // The row's holder.
    std::int64_t IdPessoa = 0;
    TProcFrame ProcMenuLateral;

    void SpeedButtonMenuLateralClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
