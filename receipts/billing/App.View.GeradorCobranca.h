#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.View.Contrato.h"
#include "App.Lib.Contrato.Lookup.h"

#include <QString>

#include <cstdint>
#include <memory>

class TCarteiraPresenter;
class TCheckBox;
class TEdit;
class TFrameBaseAdapter;
class TFrameList;
class TGeradorCobrancaComplexPost;
class TGeradorCobrancaPresenter;
class TLabel;
class TMemo;
class TMemTable;
class TSpeedButton;
class TVertScrollBox;

// "Gerador de Cobrança": asks the back end to create the charges of a competence period for one
// contract, one plan, one portfolio or a list of portfolios (or every contract), shows the
// contracts it left out and offers the period's payment booklet. Opened from the menu by class
// name (docked), or by the contract window for its one contract, locked on it and hosted
// modally. "Gerar Receitas" needs the Movimentar permission, "Gerar Com Valores Atualizados" the
// first extra permission.
class TFormViewGeradorCobranca final : public TFormBaseView, public IViewContrato
{
public:
    explicit TFormViewGeradorCobranca(QWidget *AParent = nullptr);
    ~TFormViewGeradorCobranca() override;

    TRectangle *Rectangle1;
    TLabel *LabelCompetenciaInicial;
    TEdit *EditCompetenciaInicial;
    TLabel *LabelCompetenciaFinal;
    TEdit *EditCompetenciaFinal;
    TLabel *LabelDiaInicial;
    TEdit *EditDiaInicial;
    TLabel *LabelDiaFinal;
    TEdit *EditDiaFinal;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    TLabel *LabelCarteira;
    TEdit *EditCarteira;
    TLabel *LabelPlano;
    TEdit *EditPlano;
    TCheckBox *CheckBoxIsGenerateValoresParcelaPlano;
    TCheckBox *CheckBoxIsGenerateValoresDependentePlano;
    TCheckBox *CheckBoxIsGenerateValoresServicoContrato;
    TCheckBox *CheckBoxIsGenerateValoresDependenteContrato;
    TLabel *LabelDescricaoCobranca;
    TMemo *MemoDescricaoCobranca;
    TRectangle *RectangleGerar;
    TLabel *LabelGerar;
    TRectangle *RectangleGerarValoresAtualizados;
    TLabel *LabelGerarValoresAtualizados;
    TLabel *LabelCarteiras;
    TSpeedButton *SpeedButtonAdicionarCarteiras;
    TSpeedButton *SpeedButtonRemoverCarteiras;
    TRectangle *RectangleCarteiras;
    TVertScrollBox *VertScrollBoxCarteiras;
    TLabel *LabelTitleContratosNaoGerados;
    TMemo *MemoContratosNaoGerados;

    // Locks the window on the contract: the contract shown, the contract, plan, portfolio and
    // day fields disabled and the portfolio list hidden.
    void ExecuteAndDisableControl(std::int64_t AIdContrato) override;
    // Hosted or docked, the window stays open after a generation: the contracts left out are
    // read there, and another period may follow.
    void SetIsViewModal(bool AValue) override { (void)AValue; }

    // Both generation buttons: checks the competences, asks, then posts the generation on a
    // worker behind the wait overlay; ASender tells which button (the second generates with
    // updated values).
    void RectangleGerarClick(QObject *ASender);
    void SpeedButtonAdicionarCarteirasClick();
    void SpeedButtonRemoverCarteirasClick();

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

    TGeradorCobrancaPresenter &Presenter() const { return *FPresenter; }
    // The holder of the contract chosen (0 for none): whose booklet is printed.
    std::int64_t IdPessoa() const { return FIdPessoa; }

protected:
    void FormCreate() override;

private:
    void fillListControl();
    // Reads the checked competences and the fields into a new body; raises the order error.
    std::unique_ptr<TGeradorCobrancaComplexPost> montarGeracao(bool AValoresAtualizados) const;
    // After a generation that succeeded: the result, the success, the booklet question.
    void concluirGeracao(const QString &AContratosNaoGerados,
                         const QString &APeriodoInicial,
                         const QString &APeriodoFinal,
                         std::int64_t AIdPessoa);
    void imprimirCarne(const QString &APeriodoInicial,
                       const QString &APeriodoFinal,
                       std::int64_t AIdPessoa);
    void fillFrameCarteira(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame);
    void excluirCarteira(TFrameBaseAdapter *AFrame);
    // Empties the portfolio list and its table and frees the portfolio field again.
    void limparCarteiras();
    // The portfolios asked for no longer, and the portfolio field emptied and free again.
    void liberarCarteira();
    // The portfolio field free again (none is listed), as it stands.
    void liberarCampoCarteira();

    std::unique_ptr<TGeradorCobrancaPresenter> FPresenter;
    std::shared_ptr<TCarteiraPresenter> FCarteiraPresenter;
    std::unique_ptr<TFrameList> FCarteiraFrameList;
    // The portfolios were asked for ("Adicionar carteiras") and not cleared since: a generation
    // without them in would go for every contract.
    bool FCarteirasPedidas = false;
    std::int64_t FIdPessoa = 0;
    // The contract the window is locked on; none when opened from the menu.
    TContratoDaView FContratoDaView;
};
