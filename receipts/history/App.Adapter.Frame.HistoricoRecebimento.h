#pragma once

#include "App.Base.Adapter.h"

#include <cstdint>

class TSpeedButton;

// A row of a contract's receipt history: the instalment's number, reference, dates and amounts,
// its last settlement (or its status word) and its plan or service, a status bar coloured by the
// instalment's state, and the buttons that print its receipt and its detail report.
class THistoricoRecebimentoFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit THistoricoRecebimentoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TSpeedButton *SpeedButtonImprimirRecibo;
    TSpeedButton *SpeedButtonDetalhamentoHistorico;
    TLabel *LabelTitleNumeroParcela;
    TLabel *LabelNumeroParcela;
    TLabel *LabelTitleReferencia;
    TLabel *LabelReferencia;
    TLabel *LabelTitleDataRecebimento;
    TLabel *LabelDataRecebimento;
    TLabel *LabelTitleValorDesconto;
    TLabel *LabelValorDesconto;
    TLabel *LabelTitleValorAcrescimo;
    TLabel *LabelValorAcrescimo;
    TLabel *LabelTitleJurosMultas;
    TLabel *LabelJurosMultas;
    TLabel *LabelTitleValorPago;
    TLabel *LabelValorPago;
    TLabel *LabelTitleSaldoFim;
    TLabel *LabelSaldoFim;
    TLabel *LabelTitleValorPagar;
    TLabel *LabelValorPagar;
    TLabel *LabelTitleValorTaxa;
    TLabel *LabelValorTaxa;
    TLabel *LabelTitleValorSaldo;
    TLabel *LabelValorSaldo;
    TLabel *LabelTitleUsuario;
    TLabel *LabelUsuario;
    TLabel *LabelTitleFormaBaixa;
    TLabel *LabelFormaBaixa;
    TLabel *LabelTitleCaixa;
    TLabel *LabelCaixa;
    TLabel *LabelTitleDataCadastro;
    TLabel *LabelDataCadastro;
    TLabel *LabelTitlePlano;
    TLabel *LabelPlano;

    // The row's title instalment.
    std::int64_t IdParcela = 0;
    TProcFrame ProcImprimirRecibo;
    TProcFrame ProcDetalhamentoHistorico;

    void SpeedButtonImprimirReciboClick();
    void SpeedButtonDetalhamentoHistoricoClick();

    void SetupLabels() override;

    // The row's height when nothing makes it taller.
    static constexpr int kAltura = 92;

protected:
    // The status bar, the status word, the plan or service text, what "R$ Pagar" shows and the
    // height a long plan needs.
    void fillRow(const TMemTable &ADataSet) override;
};
