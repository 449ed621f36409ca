#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include <cstdint>

class TMemo;
class TSpeedButton;

// A row of the collection schedule: holder, date and time of the visit, contract, collector
// and note, with the base edit, remove and view buttons; the side button hands the row to
// ProcMenuLateral (the holder's prints).
class TAgendaCobrancaFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TAgendaCobrancaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TSpeedButton *SpeedButtonMenuLateral;
    TLabel *LabelTitular;
    TLabel *LabelTitleAgendamento;
    TLabel *LabelAgendamento;
    TLabel *LabelTitleCodigoContrato;
    TLabel *LabelCodigoContrato;
    TLabel *LabelTitleNomeColaborador;
    TLabel *LabelNomeColaborador;
    TLabel *LabelTitleObservacao;
    TMemo *MemoObservacao;

    // The row's holder.
    std::int64_t IdPessoa = 0;
    TProcFrame ProcMenuLateral;

    void SpeedButtonMenuLateralClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
