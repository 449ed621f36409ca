#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ItemOrdemServico.h"
#include "Common.Dto.ItemOrdemServico.h"
#include "Common.Entity.ItemOrdemServico.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TItemFalecidoServicoDto;
class TMemTable;

// What a kit member added from the item window takes from the window's controls: the ids, the
// bonus, and the names its lookups show, which the order's summary lists.
struct TItemOrdemServicoValores
{
    double Quantidade = 1;
    // The kit given free: each member is given free, at 0,00, as a bonified item is.
    bool IsServicoBonificado = false;
    std::int64_t IdEmpresa = 0;
    TDateTime DataServico;
    std::int64_t IdPessoaTecnico = 0;
    std::int64_t IdPessoaAuxiliarTecnico = 0;
    QString DescricaoInterna;
    QString DescricaoExterna;
    QString Empresa;
    QString Tecnico;
    QString AuxiliarTecnico;
};

// The service items of a service order in the order window: every item of the order read at
// once (IdPrincipal), each row tied to its services block row, saved inside the block's body.
// Items come typed, as the members of a chosen kit, or from the deceased's contract (marked as
// added automatically, replaced when the deceased's services are added again). Removing an item
// removes its trips.
class TItemOrdemServicoPresenter final : public TSubCadastroPresenterOf<TItemOrdemServicoEntity,
                                                                        TItemOrdemServicoDto,
                                                                        TItemOrdemServicoService>
{
public:
    TItemOrdemServicoPresenter();
    ~TItemOrdemServicoPresenter() override;

    // The carência facts of the row being saved, set by the item window before each save.
    QString NomeCarencia;
    std::int64_t IdItemCarencia = 0;
    double PorcentagemCarencia = 0;
    double ValorAplicado = 0;
    bool IsAdicionadoAutomaticamente = false;

    // The service of the row being saved is a kit, set by the item window before each save: the
    // save stores the kit's members in its place (salvarKit), whoever saves the window.
    bool IsServicoKit = false;

    // The trips table and the order's list of removed trips (not owned), handed in by the order
    // presenter.
    TMemTable *DataSetDeslocamentoOrdemServico = nullptr;
    QStringList *ListRemoveDeslocamentoOrdemServico = nullptr;

    // Appends one row per member of the kit (read from the back end), without trips, each in the
    // block whose items are shown (IdRegistroFK), if any. Typed from the window (no
    // AItemFalecido): each member takes its own value (0 for a bonified kit) and the window's
    // values, its total the quantity times its value. From the deceased's contract: quantity 1,
    // today, the logged company, value 0, or the member's value with the carência's percentage when
    // a carência item applies; marked as added automatically. The ID_REGISTRO of each row added,
    // none when the kit has no members.
    std::vector<std::int64_t> SetServicoKitInDataSet(std::int64_t AIdServico,
                                                     const TItemFalecidoServicoDto *AItemFalecido,
                                                     const TItemOrdemServicoValores &AValores = {});
    // The names the window's company and staff lookups show, for the members of a kit.
    void NomesDosControles(TItemOrdemServicoValores &AValores) const;
    // A kit saved as an item: its members appended with the window's values
    // (SetServicoKitInDataSet) and each trip typed for the kit item (a trip of no item yet) given
    // to every member, as a copy of its own; the typed trips leave the table, so no later item or
    // kit takes them again. The kit item itself is not stored: a row of the table saved as the
    // kit (AIdRegistroEditado, 0 for a new item) gives its trips to the members as new copies and
    // goes as the user removes a row (its trips with it, the stored ids into the remove lists).
    // False when the kit has no members (the trips, and the row, stay as they were).
    bool salvarKit(std::int64_t AIdServico,
                   const TItemOrdemServicoValores &AValores,
                   std::int64_t AIdRegistroEditado = 0);

    // The services of the deceased's contract for the order's date, read off the main thread.
    // Only when the read succeeded, the rows added automatically before are removed as the user
    // removes a row (their trips with them, the stored ids into the remove lists) and the new
    // rows appended, kits expanded. A failed read raises and leaves every row as it was. True
    // when an added service carries a carência.
    // The read is the one sent ahead for the same deceased and date, when there is one.
    bool inserirServicosByFalecido(std::int64_t AIdPessoaFalecido, TDateTime ADataCompetencia);
    // Sends the read of the deceased's services ahead, beside the other reads the choice of the
    // deceased makes: it needs nothing they bring. A read sent ahead before and not taken is let
    // go.
    void adiantarServicosByFalecido(std::int64_t AIdPessoaFalecido, TDateTime ADataCompetencia);
    // The rows added automatically removed as the user removes a row (their trips with them, the
    // stored ids into the remove lists).
    void removerServicosFalecido();
    // True when a row added automatically is in the table.
    bool existemServicosFalecido();

    // The total an item would cost without its carência: the applied value over the applied
    // percentage; the applied value itself for a percentage of 0.
    static double TotalSemCarencia(double AValorAplicado, double APorcentagem);

protected:
    // A kit goes as its members (salvarKit); any other item into its row of the table.
    std::unique_ptr<TSerializeObject> PostService() override;
    void loadRows() override;
    void CreateExtraFields() override;
    QString GetFieldsSearch() override;
    void deleteChildRecords(std::int64_t AId) override;
    void afterUpdateInfoRegistroFK() override;

private:
    struct TServicosAdiantados;
    std::unique_ptr<TServicosAdiantados> m_servicosAdiantados;

    // Appends one item row from the given values, in the block whose items are shown, and posts
    // it; returns its ID_REGISTRO.
    std::int64_t appendItem(std::int64_t AIdServico,
                            const QString &AServico,
                            double AQuantidade,
                            double AValor,
                            double ATotal,
                            const TItemOrdemServicoValores &AValores,
                            const TItemFalecidoServicoDto *ACarencia,
                            double ATotalSemCarencia,
                            bool AAutomatico);
};
