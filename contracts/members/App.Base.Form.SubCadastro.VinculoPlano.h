#pragma once

#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Base.Form.SubCadastro.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TContratoPresenter;
class TFrameList;
class TMemTable;
class TPlanoDependenteContratoPresenter;
class TRectangle;
class TSpeedButton;
class TVertScrollBox;

// A child window of the contract with a check-list of member-plan links in a group of its own:
// the member's plans in "Segurados", the plan's members in "Planos do Contrato". It holds the
// list's work table, its rows in a scroll box shown in place of the fields with the select
// buttons above them. The rows' choices are the record's own until it is saved: its save writes
// them into the contract's links (and a stored link switched off into the contract's removed
// links); an edit left unsaved changes nothing of the contract.
class TFormBaseSubCadastroVinculoPlano : public TFormBaseSubCadastro
{
public:
    ~TFormBaseSubCadastroVinculoPlano() override;

    TVertScrollBox *VertScrollBoxPlanoDependenteContrato;
    TSpeedButton *ButtonMarcar;
    TSpeedButton *ButtonDesmarcar;

    // Not owned; null until the contract connector sets them.
    void SetContratoPresenter(TContratoPresenter *AValue) { m_contratoPresenter = AValue; }
    TContratoPresenter *ContratoPresenter() const { return m_contratoPresenter; }
    void SetListPlanoDependenteContratoRemove(QStringList *AValue)
    {
        m_listPlanoDependenteContratoRemove = AValue;
    }
    // The work table of the check-list (owned).
    TPlanoDependenteContratoPresenter *PlanoDependenteContratoPresenter() const
    {
        return m_planoDependenteContratoPresenter.get();
    }

    // Tick or untick every row; each change goes through the rows' selection handler. Nothing on a
    // record only shown, whose select buttons are disabled.
    void ButtonMarcarClick();
    void ButtonDesmarcarClick();
    void afterEnabledControls() override;

    // The rows' dates, each a whole date or none, before the save writes or marks anything.
    void checkSave() override;

    // The check-list's work table filled for the open record from the contract's tables, and
    // its rows built.
    virtual void prepararPlanoDependenteContrato() = 0;

protected:
    // AHeaderName: the object name of the strip of select buttons.
    TFormBaseSubCadastroVinculoPlano(const QString &AClassName,
                                     QWidget *AParent,
                                     const QString &AHeaderName);

    // The strip of select buttons, hidden until the check-list's group shows it.
    TRectangle *cabecalhoVinculos() const { return m_cabecalhoVinculos; }
    // The rows built and their work table emptied.
    void limparVinculos();
    // The work table, opened.
    TMemTable &trabalhoVinculos() const;
    // The contract's member-plan links, opened; null without a contract.
    TMemTable *vinculosContrato() const;
    // The saved links read into the work table by AIdPrincipal (a plan of a period with
    // AFilterIdPlanoPeriodo, else a member). A failed read leaves it empty and reaches the caller:
    // the check-list is not offered (nor its links written) without the links already stored.
    void lerVinculosSalvos(std::int64_t AIdPrincipal, bool AFilterIdPlanoPeriodo);
    // The work table filled for one member or one plan of a period: the contract's links of it
    // (those APertence takes), or, for a saved record (AIdPrincipal, with AFilterIdPlanoPeriodo
    // for a plan) without any there, its stored links read from the back end, each with the
    // member it was read with. Nothing when the work table already holds rows.
    void encherVinculos(const std::function<bool(TMemTable &ALinks)> &APertence,
                        std::int64_t AIdPrincipal,
                        bool AFilterIdPlanoPeriodo);
    // The work table shown as rows, each with its text from the column ADescricao. A link shown
    // for the first time since the table was filled holds its starting choice: what the clerk
    // makes of it afterwards is the clerk's, whatever groups are shown in between.
    void mostrarVinculos(const QString &ADescricao,
                         TPlanoDependenteContratoFrameAdapter::TFiltroVinculo AFiltro);
    QList<TPlanoDependenteContratoFrameAdapter *> linhasPlanoDependente() const;
    // At the record's save: the rows' choices, each for the link AVinculo names for it, into the
    // contract's member-plan links and its removed links; every row's dates were checked before
    // (checkSave). Nothing without a contract.
    void gravarVinculos(const std::function<TPlanoDependenteContratoFrameAdapter::TVinculoPlano(
                            const TPlanoDependenteContratoFrameAdapter &ARow)> &AVinculo);

    // The check-list is a copy of the contract's links, offered for the contract's plans or
    // members: those tables are what it follows.
    void workingCopySources(std::vector<TMemTable *> &ATables) const override;
    // The check-list built again from the contract's tables as they stand; a row the clerk ticked,
    // unticked or dated since it was built keeps that where its link still stands. A row holding
    // a date typed in part, which its link cannot carry, leaves the check-list as it is: the save
    // refuses that date before anything is sent, and follows the contract once it is corrected.
    bool refreshWorkingCopy() override;
    // The check-list's group shown: the rows built, or, built already, kept as the clerk left
    // them and built again only where the contract changed since (refreshWorkingCopy).
    void mostrarGrupoVinculos();

    TContratoPresenter *m_contratoPresenter = nullptr;

private:
    // What a row of the work table holds of the clerk's choice: tick, dates, reason.
    struct TEscolha
    {
        bool Desativado = false;
        TDateTime DataInicial;
        TDateTime DataFinal;
        std::int64_t IdMotivo = 0;
        QString Motivo;
        bool operator==(const TEscolha &) const = default;
    };
    // Each link of the work table by what names it (its stored id, else its member and plan of a
    // period), with the choice it holds.
    QHash<QString, TEscolha> escolhasDoTrabalho();
    // The work table's links take the choices of those names.
    void aplicarEscolhas(const QHash<QString, TEscolha> &AEscolhas);

    // The choices the work table's links held when they entered it from the contract's tables
    // (or the back end), and those the clerk made since that a rebuild puts back.
    QHash<QString, TEscolha> m_escolhasIniciais;
    QHash<QString, TEscolha> m_escolhasPendentes;
    // The work table was just filled from its sources: what it was built from is taken as
    // followed once it is shown.
    bool m_trabalhoNovo = false;

    std::unique_ptr<TPlanoDependenteContratoPresenter> m_planoDependenteContratoPresenter;
    std::unique_ptr<TFrameList> m_frameListPlanoDependenteContrato;
    TRectangle *m_cabecalhoVinculos = nullptr;
    QStringList *m_listPlanoDependenteContratoRemove = nullptr;
};
