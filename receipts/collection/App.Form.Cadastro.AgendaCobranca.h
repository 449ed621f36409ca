#pragma once

#include "App.Adapter.Frame.AgendaCobranca.h"
#include "App.Base.Form.FiltroCobranca.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.AgendaCobranca.h"

class TContratoDto;
class TDateEdit;
class TEdit;
class TLabel;
class TMemo;

// "AGENDAMENTO DE COBRANÇAS": the collection appointments of a period (the current month unless
// the filters say otherwise) by holder, collector and portfolio; creates, edits, views and
// removes them. Choosing a contract proposes its collector and its collection time; the collector
// is looked up only among the contract's. A row's side button prints the holder's scheduling
// history. Opened from a menu by class name.
class TFormCadastroAgendaCobranca final
    : public TFormOf<TFormBaseFiltroCobranca, TAgendaCobrancaPresenter, TAgendaCobrancaFrameAdapter>
{
public:
    explicit TFormCadastroAgendaCobranca(QWidget *AParent = nullptr);

    TLabel *LabelContrato;
    TEdit *EditContrato;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelHora;
    TEdit *EditHora;
    TLabel *LabelObservacao;
    TMemo *MemoObservacao;

    // After the contract lookup: the contract found (null when the lookup was cleared).
    void afterPesquisaContrato(const TContratoDto *AContrato);
    // The side menu of a row.
    void procMenuLateralFrame(TFrameBaseAdapter *AFrame);

protected:
    void FormCreate() override;
    void fillListControl() override;
    void connectRow(TAgendaCobrancaFrameAdapter &ARow, TMemTable &ADataSet) override;
    void afterFillForm() override;

private:
    // The contract the collector shown was chosen or proposed under: the last contract found.
    std::int64_t m_idContratoDoColaborador = 0;
};
