#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.ReportFilterDependenteContrato.h"
#include "App.Lib.SelecaoDependentes.h"

#include <cstdint>
#include <memory>

class QSpinBox;
class TDependenteContratoPresenter;
class TDependenteContratoPresenterReport;
class TEdit;
class TFrameBaseAdapter;
class TFrameList;
class TItemControl;
class TLabel;
class TLayout;
class TMemTable;
class TRadioButton;
class TRectangle;
class TVertScrollBox;

// "Filtro de Dependentes para Impressão": the members of one plan of a contract, each with a
// check box, and one document printed for the ticked ones (discount cards in four layouts, the
// agreement guide, the proposal or certificate, the own and LGPD contracts, the change of
// members term). The contract window opens it by class name, configured for one document.
class TFormReportFilterDependenteContrato final : public TFormBaseView,
                                                  public IFormReportFilterDependenteContrato
{
public:
    explicit TFormReportFilterDependenteContrato(QWidget *AParent = nullptr);
    ~TFormReportFilterDependenteContrato() override;

    static TFormReportFilterDependenteContrato *New();

    TRectangle *RectangleFilterPlano;
    TLabel *LabelFilterPlano;
    TEdit *EditFilterPlano;
    TLayout *LayoutConvenio;
    TLabel *LabelFilterConvenio;
    TEdit *EditFilterConvenio;
    TLabel *LabelFilterEspecialidade;
    TEdit *EditFilterEspecialidade;
    TLabel *LabelFilterServico;
    TEdit *EditFilterServico;
    TLayout *LayoutVertScroll;
    TVertScrollBox *VertScrollBoxDependente;
    TLayout *Layout1;
    TLabel *LabelRelatorio;
    TLayout *Layout4;
    TLabel *LabelQuantEtiquetasBranco;
    QSpinBox *SpinQuantBranco;
    TRadioButton *RadioButtonImpressao;
    TRadioButton *RadioButtonVisualizacao;
    TRectangle *RectangleGerar;
    TLabel *LabelGerar;

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;

    IFormReportFilterDependenteContrato &SetIdContrato(std::int64_t AIdContrato) override;
    IFormReportFilterDependenteContrato &SetIsContratoProprio(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsPropostaAdesao(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsContratoLGPD(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo1(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo2(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo3(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo4(bool AValue) override;
    IFormReportFilterDependenteContrato &SetCertificadoSeguro(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsCertificadoMapfre(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsPropostaOrCertificado(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsFilterFaixaEtaria(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsGuiaConvenio(bool AValue) override;
    IFormReportFilterDependenteContrato &SetIsAlteracaoDependentes(bool AValue) override;
    TFormReportFilterDependenteContrato &SetQuantBranco(int AValue);
    TFormReportFilterDependenteContrato &SetTipoRelatorio(const QString &AValue);
    void Execute(const QString &ATitulo) override;

    void SpinQuantBrancoChange();
    void RectangleGerarClick();

    const QStringList &Selecionados() const { return FSelecao.Ids(); }
    TDependenteContratoPresenterReport &PresenterReport() const { return *FPresenterReport; }
    std::int64_t IdPlano() const { return FIdPlano; }
    // The "Plano" lookup's binding.
    TItemControl *ItemPlano() const;

protected:
    void FormCreate() override;

private:
    bool isCartao() const;
    // The record chosen in the lookup of the edit; 0 for none (ChosenId).
    std::int64_t escolhido(const TEdit *AEdit) const;
    void fillListControl();
    void preselecionarPlano();
    void planoPesquisado(std::int64_t AIdPlano);
    void recarregarDependentes();
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame);
    void checkBoxClick(TFrameBaseAdapter *AFrame);
    void gerar();
    void imprimirAlteracaoDependentes();
    // The card validity view; false when it failed.
    bool validadeCartao(const QStringList &AIds);

    std::shared_ptr<TDependenteContratoPresenter> FPresenter;
    std::unique_ptr<TDependenteContratoPresenterReport> FPresenterReport;
    std::unique_ptr<TFrameList> FFrameList;
    TSelecaoDependentes FSelecao;
    // The ids of the rows of the load in progress; the selection keeps only these at its end.
    QStringList FListados;

    std::int64_t FIdPlano = 0;
    std::int64_t FIdContrato = 0;
    bool FIsAlteracaoDependentes = false;
    bool FIsCartaoPvcModelo1 = false;
    bool FIsCartaoPvcModelo2 = false;
    bool FIsCartaoPvcModelo3 = false;
    bool FIsCartaoPvcModelo4 = false;
    bool FIsContratoProprio = false;
    bool FIsContratoLGPD = false;
    bool FIsPropostaAdesao = false;
    bool FIsCertificadoSeguro = false;
    bool FIsFilterFaixaEtaria = false;
    bool FIsCertificadoMapfre = false;
    bool FIsPropostaOrCertificado = false;
    bool FIsGuiaConvenio = false;
    int FQuantBranco = 0;
    bool FExecutado = false;
};
