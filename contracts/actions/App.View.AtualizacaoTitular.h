#pragma once

#include "App.Base.View.OperacaoContrato.h"
#include "Common.Dto.AtualizacaoTitularContrato.h"

#include <cstdint>

class TDateEdit;
class TEdit;
class TFechamentoOrdemServicoDto;
class TLabel;
class TMemo;

// Replaces a contract's holder by one of its members. Opened from the menu it sends the change
// and stays open for the next one, cleared once the back end accepted it and keeping the typed
// values after a refusal. Given a service-order closing (the holder died) it only chooses the new
// holder, hands it to the closing record and closes; the closing sends the change.
class TFormViewAtualizacaoTitular final : public TFormBaseViewOperacaoContrato
{
public:
    explicit TFormViewAtualizacaoTitular(QWidget *AParent = nullptr);

    TLabel *LabelTrocaTitular;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    TLabel *LabelNovoTitular;
    TEdit *EditNovoTitular;
    TLabel *LabelCpfCnpjNovo;
    TEdit *EditCpfCnpjNovo;
    TLabel *LabelListaBaixaContrato;
    TEdit *EditListaBaixaContrato;
    TLabel *LabelDataBaixa;
    TDateEdit *DateEditDataBaixa;
    TLabel *LabelJustificativa;
    TMemo *MemoJustificativa;

    // Switches to the death-of-holder mode for that closing record (the caller's, kept by
    // reference while the view lives); null leaves the normal mode. From the host, before the
    // window shows: its contract and reason are read once it shows.
    void SetFechamentoOrdemServico(TFechamentoOrdemServicoDto *AFechamento);

    // Its opening could not read the contract's reason of death: told already, the window went
    // by itself, and the closing has nothing more to tell.
    bool AberturaFalhou() const { return FAberturaFalhou; }

    // The body being filled by the lookups.
    const TAtualizacaoTitularContratoDto &AtualizacaoTitular() const { return FAtualizacaoTitular; }

    void RectangleGravarClick() override;

protected:
    std::unique_ptr<TBasePresenter> createPresenter() override;
    void fillListControl() override;
    void FormCreate() override;
    // Sending: every field's check and the justification. Choosing for a closing: only the typed
    // new holder is looked up; the closing judges an empty choice.
    void conferir() override;

private:
    static void avisarCobrancas();
    void limparNovoTitular(const QString &AFixFilter);

    TAtualizacaoTitularContratoDto FAtualizacaoTitular;
    TFechamentoOrdemServicoDto *FFechamentoOrdemServico = nullptr;
    bool FAberturaFalhou = false;
};
