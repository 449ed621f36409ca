#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include "DateTime.h"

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
    TDateTime PrimeiroVencimento;
    std::int64_t IdPessoa = 0;
    std::int64_t IdPlano = 0;
    // Set before a change that must not reach ProcSelectParcela; the next change clears it.
    bool NaoVerificarSelecao = false;

    // A row for the current link of ADataSet (the work table of member-plan links), its text
    // taken from the column ADescricao (the plan, or the member); a switched-off link starts
    // unticked without reaching ProcSelectParcela.
    static TPlanoDependenteContratoFrameAdapter *
    New(QWidget *AParent, TMemTable &ADataSet, const QString &ADescricao, TProcFrame ASelecionar);
    // A link offered in the check-list: the plan (and its first due date), the member, the
    // text the row shows (in the column named) and whether it starts on (from today) or off.
    struct TVinculoOferecido
    {
        std::int64_t IdPlano = 0;
        TDateTime PrimeiroVencimento;
        std::int64_t IdPessoa = 0;
        QString ColunaDescricao;
        QString Descricao;
        bool Ativo = false;
    };
    // Appends the offered link to the work table of member-plan links.
    static void AcrescentarVinculo(TMemTable &ATrabalho, const TVinculoOferecido &AVinculo);
    // What a row of the offering table offers: the filter that finds its link in the work
    // table, and the link to append when there is none.
    using TOferta = std::function<std::pair<QString, TVinculoOferecido>(TMemTable &AOrigem)>;
    // Appends a link for every row of AOrigem (the contract's plans, or its members) that has
    // none in the work table yet; a row that cannot be offered is left out, the others still
    // are. The work table ends unfiltered; AOrigem keeps its filter and position.
    static void OferecerVinculos(TMemTable &ATrabalho, TMemTable *AOrigem, const TOferta &AOferta);
    // Shows the work table of APresenter in ABox through ALista, a row per link with its text
    // from the column ADescricao and its tick handled by ASelecionar.
    static void MostrarVinculos(TFrameList &ALista,
                                TVertScrollBox *ABox,
                                TBasePresenter *APresenter,
                                const QString &ADescricao,
                                TProcFrame ASelecionar);
    // The link rows of a scroll box, top to bottom.
    static QList<TPlanoDependenteContratoFrameAdapter *> RowsOf(TVertScrollBox *ABox);
    // A tick change of the row: the link the filter AFiltro finds in the work table is switched
    // on or off, and a stored link switched off is added to ARemovidos once (taken out again when
    // ticked back).
    void aplicarSelecao(TMemTable &ATrabalho, const QString &AFiltro, QStringList *ARemovidos);

    // The row's own bindings of its date and reason controls.
    TManagerControl &ManagerControls() const { return *m_managerControls; }
    TItemControl *FindItemControl(const QString &AComponentName) const;
    // The box, dates and reason are read from the row when the record is saved.
    bool HoldsRowState() const override { return true; }

private:
    void CheckBoxIsAtivoChange();

    std::unique_ptr<TManagerControl> m_managerControls;
};
