#pragma once

#include "App.Base.Form.View.h"

#include <QString>

#include <cstdint>
#include <memory>

class TBaixaFinanceiraPresenter;
class TDateEdit;
class TEdit;
class TFrameBaseAdapter;
class TFrameList;
class TLabel;
class TRenegociacaoRecebimentoParcelaPresenter;
class TSpeedButton;
class TVertScrollBox;
namespace RecebimentoContrato {
class TRenegociacaoParcelaPresenter;
}

// "RENEGOCIAÇÃO DE PARCELAS": the new instalments that replace the instalments moved to the
// receipt screen's renegotiation list, generated from a count, a day or first due date and a
// total (or stored one by one), edited or removed, and the new title's description. "Valor" is
// a money edit. Nothing is sent here: "Gravar" hands the description to the settlement, which
// builds the new title from the instalments whenever the dialog exists. The receipt screen keeps
// the dialog between openings. The dialog has no permissions of its own: "Gravar" answers the
// move permission of the screen that opens it.
class TFormSubViewRenegociacaoParcela final : public TFormBaseView
{
public:
    // AMovimentar: the opening screen's move permission.
    explicit TFormSubViewRenegociacaoParcela(bool AMovimentar, QWidget *AParent = nullptr);
    // Opened by class name, with no screen to answer for it: "Gravar" is refused.
    explicit TFormSubViewRenegociacaoParcela(QWidget *AParent = nullptr);
    ~TFormSubViewRenegociacaoParcela() override;

    TLabel *LabelTitular;
    TLabel *LabelDiaVencimento;
    TEdit *EditDiaVencimento;
    TLabel *LabelQuantidadeMeses;
    TEdit *EditQuantidadeMeses;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelVencimento;
    TDateEdit *DateEditVencimento;
    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TSpeedButton *SpeedButtonSalvar;
    TVertScrollBox *VertScrollBoxDados;
    TRectangle *RectangleGravar;
    TLabel *LabelGravar;

    TFormSubViewRenegociacaoParcela &SetIdContrato(std::int64_t AValue);
    TFormSubViewRenegociacaoParcela &SetIdPessoa(std::int64_t AValue);
    // The contract id set before, " - " and the name.
    TFormSubViewRenegociacaoParcela &SetNomeTitular(const QString &AValue);
    // The receipt screen's instalments to renegotiate (not owned).
    TFormSubViewRenegociacaoParcela &
    SetPresenterRenegociacaoParcela(RecebimentoContrato::TRenegociacaoParcelaPresenter *AValue);
    // The receipt screen's settlement (not owned), given the description on "Gravar".
    TFormSubViewRenegociacaoParcela &SetBaixaFinanceiraPresenter(TBaixaFinanceiraPresenter *AValue);
    // Draws the new instalments and resets the inputs.
    TFormSubViewRenegociacaoParcela &Execute();
    // The dialog holds new instalments.
    bool ExistsRenegociacoesGeradas() const;

    TRenegociacaoRecebimentoParcelaPresenter &Presenter() const { return *FPresenter; }
    // Saved with "Gravar" since the last generation.
    bool Salvo() const { return FSalvo; }

    // Generates the instalments, stores one, or ends an edit; invalid input raises
    // "WARNING:Preencha corretamente as informações." and changes nothing.
    void SpeedButtonSalvarClick();
    void RectangleGravarClick();
    void SpeedButtonCloseClick();

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;

private:
    // The rows drawn again from the table, and the inputs emptied.
    void drawList();
    void drawRows();
    // The inputs emptied for a new instalment; an edit left open ends with them.
    void resetInputs();
    // "Valor" as typed: decimal comma, 0 when empty or not a number.
    double valorInformado() const;
    void editar(TFrameBaseAdapter *AFrame);
    void remover(TFrameBaseAdapter *AFrame);
    bool localizar(std::int64_t AIdRegistro);
    bool ambasComLinhas() const;

    std::shared_ptr<TRenegociacaoRecebimentoParcelaPresenter> FPresenter;
    std::unique_ptr<TFrameList> FFrameList;
    RecebimentoContrato::TRenegociacaoParcelaPresenter *FPresenterRenegociacaoParcela = nullptr;
    TBaixaFinanceiraPresenter *FBaixaFinanceiraPresenter = nullptr;
    std::int64_t FIdContrato = 0;
    std::int64_t FIdPessoa = 0;
    std::int64_t FIdRegistro = 0;
    bool FSalvo = false;
    bool FMovimentar = false;
};
