#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include "DateTime.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class TBasePresenter;
class TCheckBox;
class TDateEdit;
class TEdit;
class TFrameList;
class TItemControl;
class TManagerControl;
class TRectangle;
class TSpeedButton;
class TMemTable;
class TVertScrollBox;

// A row of a check-list of member-plan links (the members of a plan, or the plans of a member):
// ticked, the link is on and its dates and end reason can be typed; unticked, they are cleared
// and disabled and the stripe takes the expense colour. Every change of the box, by the user or
// by code, calls ProcSelectParcela with the row, unless NaoVerificarSelecao was set for that one
// change. The row has no edit, remove or view buttons; its tag holds the link's id.
class TPlanoDependenteContratoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    static constexpr TAlphaColor AtivoColor = 0xFF708090;

    explicit TPlanoDependenteContratoFrameAdapter(QWidget *AOwner = nullptr,
                                                  const QString &name = {});
    ~TPlanoDependenteContratoFrameAdapter() override;

    TLabel *LabelDescricao;
    TCheckBox *CheckBoxIsAtivo;
    TLabel *LabelDataInicial;
    TDateEdit *DateEditDataInicial;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;

    TProcFrame ProcSelectParcela;
    // Run with the row when its dates or reason change while it is ticked (set once the row is
    // filled, so filling it runs nothing).
    TProcFrame ProcAlterarDados;
    TDateTime PrimeiroVencimento;
    std::int64_t IdPessoa = 0;
    std::int64_t IdPlano = 0;
    // The link's plan of a period; 0 while that plan is not saved.
    std::int64_t IdPlanoPeriodoContrato = 0;
    // The member the stored link was read with, whichever read that was; 0 for a link offered.
    std::int64_t IdDependenteContrato = 0;
    // The member row and the plan-of-a-period row the link was written or offered for (their
    // ID_REGISTRO); 0 where it names none.
    std::int64_t IdRegistroDependente = 0;
    std::int64_t IdRegistroPlanoPeriodo = 0;
    // Set before a change that must not reach ProcSelectParcela; the next change clears it.
    bool NaoVerificarSelecao = false;

    // A row for the current link of ADataSet (the work table of member-plan links), its text
    // taken from the column ADescricao (the plan, or the member); a switched-off link starts
    // unticked without reaching ProcSelectParcela.
    static TPlanoDependenteContratoFrameAdapter *
    New(QWidget *AParent, TMemTable &ADataSet, const QString &ADescricao);
    // A link offered in the check-list: the plan of a period (its id, 0 while not saved; its plan
    // and first due date), the member, the text the row shows (in the column named) and whether
    // it starts on (from today) or off.
    struct TVinculoOferecido
    {
        std::int64_t IdPlanoPeriodoContrato = 0;
        std::int64_t IdPlano = 0;
        TDateTime PrimeiroVencimento;
        std::int64_t IdPessoa = 0;
        QString ColunaDescricao;
        QString Descricao;
        bool Ativo = false;
        // The member row and the plan-of-a-period row it is offered for (their ID_REGISTRO).
        std::int64_t IdRegistroDependente = 0;
        std::int64_t IdRegistroPlanoPeriodo = 0;
    };
    // Appends the offered link to the work table of member-plan links.
    static void AcrescentarVinculo(TMemTable &ATrabalho, const TVinculoOferecido &AVinculo);
    // What a row of the offering table offers: the filter that finds its link in the work
    // table, and the link to append when there is none.
    using TOferta = std::function<std::pair<QString, TVinculoOferecido>(TMemTable &AOrigem)>;
    // Appends a link for every row of AOrigem (the contract's plans, or its members), whatever
    // rows its list shows, that has none in the work table yet; a row that cannot be offered is
    // left out, the others still are. The work table ends unfiltered; AOrigem keeps its filter
    // and position.
    static void OferecerVinculos(TMemTable &ATrabalho, TMemTable *AOrigem, const TOferta &AOferta);
    // The filter that finds a row's link in the work table.
    using TFiltroVinculo = std::function<QString(const TPlanoDependenteContratoFrameAdapter &)>;
    // Shows the work table of APresenter in ABox through ALista, a row per link with its text
    // from the column ADescricao. A row's tick, dates and reason go into its link of the work
    // table (found by AFiltro) as they change, so the rows are built again as the clerk left
    // them; nothing reaches the contract before the record they belong to is saved.
    static void MostrarVinculos(TFrameList &ALista,
                                TVertScrollBox *ABox,
                                TBasePresenter *APresenter,
                                const QString &ADescricao,
                                TFiltroVinculo AFiltro);
    // The link rows of a scroll box, top to bottom.
    static QList<TPlanoDependenteContratoFrameAdapter *> RowsOf(TVertScrollBox *ABox);
    // Ticks (or unticks) every link row of ABox; each change reaches its row's selection.
    static void MarcarTodos(TVertScrollBox *ABox, bool AMarcado);
    // The strip of a check-list's select buttons ("Selecionar Todos", "Desmarcar Todos"), named
    // AName, at the top of the record area ALayoutControls above the rows, hidden until the
    // check-list's group shows it. Its owner wires the buttons.
    struct TCabecalhoVinculos
    {
        TRectangle *Rectangle = nullptr;
        TSpeedButton *ButtonMarcar = nullptr;
        TSpeedButton *ButtonDesmarcar = nullptr;
    };
    static TCabecalhoVinculos NovoCabecalho(QWidget *ALayoutControls, const QString &AName);

    // The link a row writes into the contract's member-plan links: the member and the plan of a
    // period it ties, with the texts shown for both.
    struct TVinculoPlano
    {
        std::int64_t IdPessoa = 0;
        QString Dependente;
        std::int64_t IdPlano = 0;
        QString Plano;
        TDateTime PrimeiroVencimento;
        // 0 while the plan of the period is not saved.
        std::int64_t IdPlanoPeriodoContrato = 0;
        // The member row and the plan-of-a-period row it ties (their ID_REGISTRO, given to a new
        // row when it was started); 0 where unknown.
        std::int64_t IdRegistroDependente = 0;
        std::int64_t IdRegistroPlanoPeriodo = 0;
    };
    // Writes the row's choice (tick, dates, reason, the link's id and the member it was read
    // with) for AVinculo into the contract's member-plan links ALinks: into the member's link of
    // that plan of a period (VinculoDoDependente and VinculoDoPlanoPeriodo), or into a new link. A
    // stored link switched off is listed once in ARemovidos (the contract's removed links), one
    // switched back on is taken out of it; one listed there that the table no longer holds went
    // with its member or plan and is left out. The table's filter and current row are put back.
    void gravarVinculo(TMemTable &ALinks,
                       const TVinculoPlano &AVinculo,
                       QStringList *ARemovidos = nullptr) const;
    // Raises for a row whose date was typed in part, or whose reason typed without Enter names
    // no reason (one that does is looked up here, never written as none): the save checks every
    // row (checkSave) before anything is written or marked, so a refused save leaves the links
    // as they were.
    static void ConferirLinhas(const QList<TPlanoDependenteContratoFrameAdapter *> &ARows);

    // The row's own bindings of its date and reason controls.
    TManagerControl &ManagerControls() const { return *m_managerControls; }
    TItemControl *FindItemControl(const QString &AComponentName) const;
    // The same, never null: a name the row never bound raises an error naming it.
    TItemControl *ItemControl(const QString &AComponentName) const;
    // The box, dates and reason are read from the row when the record is saved.
    bool HoldsRowState() const override { return true; }

private:
    void CheckBoxIsAtivoChange();
    void dadosAlterados();
    // The link the filter AFiltro finds in the work table takes the row's tick, dates and
    // reason; a date still being typed keeps the link's date (the save refuses it).
    void gravarNoTrabalho(TMemTable &ATrabalho, const QString &AFiltro) const;

    std::unique_ptr<TManagerControl> m_managerControls;
};
