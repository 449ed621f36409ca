#pragma once

#include "App.Base.Form.Of.h"
#include "App.Base.Form.SubCadastro.VinculoPlano.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Adapter.Frame.PlanoPeriodoContrato.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>

class TBaseDto;
class TDateEdit;
class TEdit;
class TLabel;
class TPlanoPeriodoContratoPresenter;
class TRectangle;
enum class TTypeEventProc;

// "Planos do Contrato": the plans sold in a validity period, edited inside the period's record
// tab. Choosing a plan brings its values (and, for an insurer's plan, a default end date and the
// end-of-contract reason); saving a plan keeps the contract total and the contract's add-ons in
// step, gives the period its fidelity days, marks whether the contract save must register a
// cancellation or suspension, and offers the plan's end date to the contract's members. Its
// second group, "Vincular Dependentes", ticks the contract's members the plan covers; the choices
// reach the contract's member-plan links when the plan is saved.
class TFormSubCadastroPlanoPeriodoContrato final : public TFormOf<TFormBaseSubCadastroVinculoPlano,
                                                                  TPlanoPeriodoContratoPresenter,
                                                                  TPlanoPeriodoContratoFrameAdapter>
{
public:
    explicit TFormSubCadastroPlanoPeriodoContrato(QWidget *AParent = nullptr);
    ~TFormSubCadastroPlanoPeriodoContrato() override;

    TLabel *LabelPlano;
    TEdit *EditPlano;
    TLabel *LabelValorPlano;
    TEdit *EditValorPlano;
    TLabel *LabelValorParcela;
    TEdit *EditValorParcela;
    TLabel *LabelPrimeiroVencimento;
    TDateEdit *DateEditPrimeiroVencimento;
    TLabel *LabelParcelaInicial;
    TEdit *EditParcelaInicial;
    TLabel *LabelUltimaCobrancaImportacao;
    TDateEdit *DateEditUltimaCobrancaImportacao;
    TLabel *LabelSaldoImportado;
    TEdit *EditSaldoImportado;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TRectangle *RectangleHeaderPlanoDependenteContrato;

    // Set by the contract connector.
    void SetProcTotalizadorContrato(std::function<void()> AValue)
    {
        m_procTotalizadorContrato = std::move(AValue);
    }
    void SetProcAdicionarServicosContrato(std::function<void()> AValue)
    {
        m_procAdicionarServicosContrato = std::move(AValue);
    }
    void SetProcExcluirServicosContrato(std::function<void()> AValue)
    {
        m_procExcluirServicosContrato = std::move(AValue);
    }

    // The plan chosen in the lookup, or the plan of the row being removed.
    std::int64_t IdPlano() const { return m_idPlano; }
    // The end date found changed at the last plan save.
    TDateTime DataFinalAtualizada() const { return m_dataFinalAtualizada; }
    // Whether the contract save must register a cancellation, or a suspension, occurrence: set
    // from the text of a changed end reason.
    bool IsMotivoCancelamento() const { return m_isMotivoCancelamento; }
    bool IsMotivoSuspensao() const { return m_isMotivoSuspensao; }
    bool IsDataFinalDiferente() const { return m_isDataFinalDiferente; }
    // The contract window clears it after each contract save; clearing it also forgets the
    // occurrence marks and the changed end date, so the next save does not repeat them.
    void SetIsDataFinalDiferente(bool AValue);

    TPlanoPeriodoContratoPresenter *PresenterPlano() const;

    // Prepares the member check-list and builds its rows: the plan's links from the contract's
    // table (or, for a saved plan, the back end), then a row for each member not linked yet,
    // switched on for a new plan or a member added since the contract was opened.
    void prepararPlanoDependenteContrato() override;
    // The plan row's menu: one choice, which opens the plan's signature picture.
    void abrirMenuAssinatura(TFrameBaseAdapter *AFrame);
    // Reads the signature of the plan of the period IdPlanoPeriodoContrato and shows it in its
    // view until it is closed; a plan without one, or not saved yet, opens the view empty, and a
    // failed read is told before the view opens empty.
    void abrirAssinatura();
    std::int64_t IdPlanoPeriodoContrato() const { return m_idPlanoPeriodoContrato; }
    void SetIdPlanoPeriodoContrato(std::int64_t AValue) { m_idPlanoPeriodoContrato = AValue; }
    // Writes the rows' choices into the contract's member-plan links.
    void gravarPlanoDependenteContrato();

    // Checks the removal (the permission, a record only shown), removes the contract services
    // of the row's plan, then the row.
    void executeRemover(QObject *Sender) override;
    // A contract opened or started (the tables cleared) starts without the last contract's
    // occurrence marks, end date and reason.
    void ClearSubForm(bool AClearDataSet, bool AIsClearFrameList) override;

    void beforeSave() override;
    void updateAfterSave() override;
    void afterSave() override;
    void afterFillForm() override;
    // The imported balance is charged once: a row whose balance was charged keeps it.
    void afterEnabledControls() override;

protected:
    void fillListControl() override;
    void connectRow(TPlanoPeriodoContratoFrameAdapter &ARow, TMemTable &ADataSet) override;
    void changeListMenuGrupo() override;
    void afterClearForm() override;
    // The row saved again as another plan or first due date: the member links its last save
    // wrote follow it; once the row is stored, a plan that left it takes its contract services
    // along, as the row's removal would, and the members it gave its end date take the new one.
    void beforeSaveStoredRow(const TMemTable &ARow) override;

private:
    void procPesquisaPlano(TBaseDto *ARecord, TTypeEventProc AEvent);
    // Removes the contract services of the plan AIdPlano, unless a row of the plans other than
    // AIdRegistro still sells it.
    void excluirServicosDoPlano(std::int64_t AIdPlano, std::int64_t AIdRegistro);
    void resetMarcasContrato();
    // Whether a row of the plans of every period other than the row AIdRegistro sells the plan
    // IdPlano.
    bool planoVendidoEmOutraLinha(std::int64_t AIdRegistro);
    // The question after a save: the members take the plan's end date (those without one, or
    // every member for a new plan), and are kept as given it by the row.
    void atualizarDataFinalDependentes();
    std::int64_t idPlanoPeriodoContrato() const;

    std::function<void()> m_procTotalizadorContrato;
    std::function<void()> m_procAdicionarServicosContrato;
    std::function<void()> m_procExcluirServicosContrato;
    TDateTime m_dataFinalInicial;
    TDateTime m_dataFinalAtualizada;
    // The end date of the row opened, as it was shown.
    TDateTime m_dataFinalDaLinha = 0;
    std::int64_t m_idPlanoPeriodoContrato = 0;
    std::int64_t m_idPlano = 0;
    // The plan of the row opened, as the plan table held it; 0 for a new row.
    std::int64_t m_idPlanoDaLinha = 0;
    QString m_motivoInicial;
    bool m_isPlanoNovo = false;
    bool m_isMotivoSuspensao = false;
    bool m_isMotivoCancelamento = false;
    bool m_isDataFinalDiferente = false;
    bool m_contemAdicionalContrato = false;
    // What the save of a stored row changes once the row is stored: a save refused before then
    // changes nothing.
    struct TCorrecaoDaLinha
    {
        std::int64_t IdRegistro = 0;
        std::int64_t PlanoSaido = 0;
        TDateTime DataFinal;
    };
    std::optional<TCorrecaoDaLinha> m_correcao;
};
