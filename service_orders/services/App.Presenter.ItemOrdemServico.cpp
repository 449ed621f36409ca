/*
 * Keeps an order's service items in the presenter's rows table. It reads them by IdPrincipal and
 * derives each row's TOTAL, copies the lookups' names into a row, and appends rows in bulk for
 * kits and for the services of a deceased's contract. A kit item is not posted as itself:
 * PostService turns it into one row per member, copies the trips typed for it to each member and
 * removes the edited row. The deceased's services can be read ahead with
 * adiantarServicosByFalecido and taken by inserirServicosByFalecido when the same deceased and
 * date are asked for; otherwise they are read there and then. Every filtered walk runs inside an
 * ItemOrdemServicoFiltro, which puts the table's filter back as it was.
 */
#include "App.Presenter.ItemOrdemServico.h"

#include "App.Lib.Application.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.TableWalk.h"
#include "App.Service.Servico.h"
#include "App.Service.ServicoOrdemServico.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Servico.h"
#include "Common.Dto.Servico.ItemFalecido.h"
#include "Common.Lib.Utils.h"

#include "DateTime.h"
#include "MemTable.h"

#include <vector>

ZUNTA_REGISTER_PRESENTER(TItemOrdemServicoPresenter)

namespace {

// The filter that shows only the rows added from the deceased's contract.
const QString kFiltroItemAutomatico = QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE = true");
// The trips of no item yet: typed for an item not stored.
const QString kFiltroSemItem = QStringLiteral("ID_REGISTRO_FK = 0 or ID_REGISTRO_FK = null");

// Leaves the table's filter as the caller found it.
class ItemOrdemServicoFiltro
{
public:
    // Saves the current filter text and flag before changing either. Filtering is switched off
    // while the text is replaced and switched on again after.
    ItemOrdemServicoFiltro(TMemTable &ATable, const QString &AFilter)
        : m_table(ATable)
        , m_filter(ATable.Filter())
        , m_filtered(ATable.Filtered())
    {
        m_table.SetFiltered(false);
        m_table.SetFilter(AFilter);
        m_table.SetFiltered(true);
    }
    // The text is restored first, then the saved flag. A table that was unfiltered gets its old
    // text back but stays unfiltered.
    ~ItemOrdemServicoFiltro()
    {
        m_table.SetFiltered(false);
        m_table.SetFilter(m_filter);
        m_table.SetFiltered(m_filtered);
    }

private:
    TMemTable &m_table;
    QString m_filter;
    bool m_filtered;
};

} // namespace

// TOTAL and PORCENTAGEM_CARENCIA are not in this list; CreateExtraFields adds them to the table.
TItemOrdemServicoPresenter::TItemOrdemServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TItemOrdemServicoPresenter"),
                              { { "ID_SERVICO_ORDEM_SERVICO", 0, "0000000000" },
                                { "ID_SERVICO", 0, "0000000000" },
                                { "ID_EMPRESA", 0, "0000000000" },
                                { "QUANTIDADE", 0, ",0.0000" },
                                { "VALOR", 0, ",0.00" },
                                { "TOTAL_SEM_CARENCIA", 0, ",0.00" },
                                { "SERVICO", 100 },
                                { "EMPRESA", 100 },
                                { "DATA_SERVICO", 0, "dd/mm/yyyy" },
                                { "ID_PESSOA_TECNICO", 0, "0000000000" },
                                { "TECNICO", 100 },
                                { "ID_PESSOA_AUXILIAR_TECNICO", 0, "0000000000" },
                                { "AUXILIAR_TECNICO", 100 },
                                { "DESCRICAO_INTERNA", 255 },
                                { "DESCRICAO_EXTERNA", 255 },
                                { "IS_SERVICO_BONIFICADO" },
                                { "ID_ITEM_CARENCIA", 0, "0000000000" },
                                { "NOME_CARENCIA", 200 },
                                { "IS_ADICIONADO_AUTOMATICAMENTE" } })
{ }

// Works the full price back from the charged value. With 40% applied, 30,00 gives 30 * 100 / 40 =
// 75,00, which is formatted to 2 decimals by TUtils::FormatDouble. A percentage of 0 returns the
// applied value unchanged and never divides.
double TItemOrdemServicoPresenter::TotalSemCarencia(double AValorAplicado, double APorcentagem)
{
    if (APorcentagem == 0)
        return AValorAplicado;
    return TUtils::FormatDouble(AValorAplicado * 100 / APorcentagem, 2);
}

void TItemOrdemServicoPresenter::CreateExtraFields()
{
    // What the list row does not carry: the row's total and the carência's percentage.
    DataSetInfo()
        .AddField(QStringLiteral("TOTAL"), TFieldType::Float)
        ->SetDisplayFormat(QStringLiteral(",0.00"));
    DataSetInfo()
        .AddField(QStringLiteral("PORCENTAGEM_CARENCIA"), TFieldType::Float)
        ->SetDisplayFormat(QStringLiteral(",0.0000"));
}

// The rows are filled first; TOTAL is derived only when the read gave a list.
void TItemOrdemServicoPresenter::loadRows()
{
    const std::optional<TObjectList<TItemOrdemServicoDto>> rows
        = service().fillItemOrdemServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
    if (!rows)
        return;
    // The total of a read row is its quantity times its value.
    TMemTable &table = DataSetInfo();
    // Each row the walk visits is put in edit, given TOTAL and posted. The product is not rounded
    // here, so QUANTIDADE 2,5 with VALOR 10,00 gives 25.
    ForEachWholeRow(table, [&table] {
        table.Edit();
        table.FieldByName(QStringLiteral("TOTAL"))
            ->SetAsFloat(table.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()
                         * table.FieldByName(QStringLiteral("VALOR"))->AsFloat());
        table.Post();
    });
}

QString TItemOrdemServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("SERVICO");
}

// With no trips table attached nothing is removed. Otherwise the item's trips are removed with it,
// ListRemoveDeslocamentoOrdemServico being passed along.
void TItemOrdemServicoPresenter::deleteChildRecords(std::int64_t AId)
{
    if (DataSetDeslocamentoOrdemServico)
        deleteRecordsRegistroFK(
            AId, *DataSetDeslocamentoOrdemServico, ListRemoveDeslocamentoOrdemServico);
}

void TItemOrdemServicoPresenter::afterUpdateInfoRegistroFK()
{
    TMemTable &table = DataSetInfo();
    fillColumnFromControl(QStringLiteral("SERVICO"), QStringLiteral("EditServico"));
    // The names the order's summary lists follow the lookups, as the service's does.
    fillColumnFromControl(QStringLiteral("EMPRESA"), QStringLiteral("EditEmpresa"));
    fillColumnFromControl(QStringLiteral("TECNICO"), QStringLiteral("EditPessoaTecnico"));
    fillColumnFromControl(QStringLiteral("AUXILIAR_TECNICO"),
                          QStringLiteral("EditPessoaAuxiliarTecnico"));
    // The carência values come from the presenter's own members, not from controls. They are
    // written as they stand, zero or empty included.
    table.FieldByName(QStringLiteral("NOME_CARENCIA"))->SetAsString(NomeCarencia);
    table.FieldByName(QStringLiteral("ID_ITEM_CARENCIA"))->SetAsLargeInt(IdItemCarencia);
    table.FieldByName(QStringLiteral("PORCENTAGEM_CARENCIA"))->SetAsFloat(PorcentagemCarencia);
    table.FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))
        ->SetAsBoolean(IsAdicionadoAutomaticamente);
    // TOTAL_SEM_CARENCIA is rewritten only for a row with a carência and a positive applied value;
    // any other row keeps the value it had.
    if (IdItemCarencia > 0 && ValorAplicado > 0)
        table.FieldByName(QStringLiteral("TOTAL_SEM_CARENCIA"))
            ->SetAsFloat(TotalSemCarencia(ValorAplicado, PorcentagemCarencia));
    // The order's summary sums TOTAL: the row's own quantity times its value.
    table.FieldByName(QStringLiteral("TOTAL"))
        ->SetAsFloat(table.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()
                     * table.FieldByName(QStringLiteral("VALOR"))->AsFloat());
}

// Appends and posts one row and answers ID_REGISTRO as read after Post; callers take it as the new
// row's id. A closed table is opened first. Without ACarencia the carência columns get 0 and an
// empty name.
std::int64_t TItemOrdemServicoPresenter::appendItem(std::int64_t AIdServico,
                                                    const QString &AServico,
                                                    double AQuantidade,
                                                    double AValor,
                                                    double ATotal,
                                                    const TItemOrdemServicoValores &AValores,
                                                    const TItemFalecidoServicoDto *ACarencia,
                                                    double ATotalSemCarencia,
                                                    bool AAutomatico)
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        table.Open();
    const auto field
        = [&table](const char *AName) { return table.FieldByName(QLatin1String(AName)); };
    table.Append();
    // In the open block: a reopened order shows and counts only its block's items. Without a
    // block stored yet, the row is linked when the block is.
    if (IdRegistroFK != 0)
        field("ID_REGISTRO_FK")->SetAsLargeInt(IdRegistroFK);
    field("ID_SERVICO")->SetAsLargeInt(AIdServico);
    field("SERVICO")->SetAsString(AServico);
    field("QUANTIDADE")->SetAsFloat(AQuantidade);
    field("VALOR")->SetAsFloat(AValor);
    field("TOTAL")->SetAsFloat(ATotal);
    field("TOTAL_SEM_CARENCIA")->SetAsFloat(ATotalSemCarencia);
    field("ID_EMPRESA")->SetAsLargeInt(AValores.IdEmpresa);
    field("EMPRESA")->SetAsString(AValores.Empresa);
    field("DATA_SERVICO")->SetAsDateTime(AValores.DataServico);
    field("ID_PESSOA_TECNICO")->SetAsLargeInt(AValores.IdPessoaTecnico);
    field("TECNICO")->SetAsString(AValores.Tecnico);
    field("ID_PESSOA_AUXILIAR_TECNICO")->SetAsLargeInt(AValores.IdPessoaAuxiliarTecnico);
    field("AUXILIAR_TECNICO")->SetAsString(AValores.AuxiliarTecnico);
    field("DESCRICAO_INTERNA")->SetAsString(AValores.DescricaoInterna);
    field("DESCRICAO_EXTERNA")->SetAsString(AValores.DescricaoExterna);
    field("IS_SERVICO_BONIFICADO")->SetAsBoolean(AValores.IsServicoBonificado);
    field("IS_ADICIONADO_AUTOMATICAMENTE")->SetAsBoolean(AAutomatico);
    field("ID_ITEM_CARENCIA")->SetAsLargeInt(ACarencia ? ACarencia->IdItemCarencia : 0);
    field("NOME_CARENCIA")->SetAsString(ACarencia ? ACarencia->NomeCarenciaAplicada : QString());
    field("PORCENTAGEM_CARENCIA")->SetAsFloat(ACarencia ? ACarencia->PorcentagemAplicada : 0);
    table.Post();
    // The callers keep this id and use it as the member's key for its copied trips.
    return field("ID_REGISTRO")->AsLargeInt();
}

namespace {

// What an item from the deceased's contract takes besides its service: quantity 1, today and
// the logged company.
TItemOrdemServicoValores itemOrdemServicoAutomatico()
{
    TItemOrdemServicoValores valores;
    valores.Quantidade = 1;
    valores.DataServico = Date();
    const TEmpresaDto &empresa = TApplicationZunta::GetInstance().EmpresaLogado();
    valores.IdEmpresa = empresa.Id;
    valores.Empresa = empresa.Empresa;
    return valores;
}

} // namespace

// The kit's members are read off the main thread and used once the call returns. Then one row is
// appended for each member. The ids of the new rows are returned, and the list is empty when the
// read failed or the kit has no members.
std::vector<std::int64_t>
TItemOrdemServicoPresenter::SetServicoKitInDataSet(std::int64_t AIdServico,
                                                   const TItemFalecidoServicoDto *AItemFalecido,
                                                   const TItemOrdemServicoValores &AValores)
{
    std::optional<TObjectList<TServicoDto>> membros;
    runOffMainThread([&membros, AIdServico] {
        TServicoService servicos;
        membros = servicos.findAllByServicoKit(AIdServico);
    });
    std::vector<std::int64_t> adicionados;
    if (!membros || membros->empty())
        return adicionados;
    // A member from the deceased's contract takes the automatic values (quantity 1, today, the
    // logged company), whatever AValores holds.
    const TItemOrdemServicoValores valores
        = AItemFalecido ? itemOrdemServicoAutomatico() : AValores;
    for (const auto &membro : *membros) {
        // A typed kit prices each member at its own value, or at 0 when bonificado. Quantity 3 at
        // 10,00 stores TOTAL as ValorArredondado(30,00).
        if (!AItemFalecido) {
            const double valor = valores.IsServicoBonificado ? 0 : membro->Valor;
            adicionados.push_back(appendItem(membro->Id,
                                             membro->Descricao,
                                             valores.Quantidade,
                                             valor,
                                             ValorArredondado(valores.Quantidade * valor),
                                             valores,
                                             nullptr,
                                             0,
                                             false));
            continue;
        }
        // With a carência the member is charged its percentage at quantity 1. Valor 200,00 at 25%
        // gives VALOR and TOTAL 50,00, and the full 200,00 is kept as TOTAL_SEM_CARENCIA.
        if (AItemFalecido->IdItemCarencia > 0) {
            const double valor
                = TUtils::FormatDouble(membro->Valor * AItemFalecido->PorcentagemAplicada / 100, 2);
            adicionados.push_back(appendItem(membro->Id,
                                             membro->Descricao,
                                             1,
                                             valor,
                                             valor,
                                             valores,
                                             AItemFalecido,
                                             membro->Valor,
                                             true));
        } else {
            // A contract member without a carência takes the automatic quantity at value 0.
            adicionados.push_back(appendItem(membro->Id,
                                             membro->Descricao,
                                             valores.Quantidade,
                                             0,
                                             0,
                                             valores,
                                             nullptr,
                                             0,
                                             true));
        }
    }
    return adicionados;
}

// When the kit yields no members, it answers false before any trip or row is touched.
bool TItemOrdemServicoPresenter::salvarKit(std::int64_t AIdServico,
                                           const TItemOrdemServicoValores &AValores,
                                           std::int64_t AIdRegistroEditado)
{
    const std::vector<std::int64_t> membros = SetServicoKitInDataSet(AIdServico, nullptr, AValores);
    if (membros.empty())
        return false;
    TMemTable *deslocamentos = DataSetDeslocamentoOrdemServico;
    if (deslocamentos && deslocamentos->Active()) {
        // The trips typed while the kit item was open belong to no item yet, those of the row
        // saved as the kit to that row. Each member gets its copy before they go.
        std::vector<std::vector<TFieldValue>> copiados;
        // A stored trip goes with its row: the member's copy is a new trip of the new member,
        // without the stored trip's id or its item's.
        const std::size_t id
            = std::size_t(deslocamentos->FieldByName(QStringLiteral("ID"))->Index());
        const std::size_t idItem = std::size_t(
            deslocamentos->FieldByName(QStringLiteral("ID_ITEM_ORDEM_SERVICO"))->Index());
        // Copies every row visible under the current filter, field by field in field order. Then
        // it sets the copy's ID and ID_ITEM_ORDEM_SERVICO to 0.
        const auto copiar = [&copiados, deslocamentos, id, idItem] {
            for (deslocamentos->First(); !deslocamentos->Eof(); deslocamentos->Next()) {
                std::vector<TFieldValue> valores;
                for (int i = 0; i < deslocamentos->FieldCount(); ++i)
                    valores.push_back(deslocamentos->Fields(i)->Value());
                valores[id] = TFieldValue(std::int64_t(0));
                valores[idItem] = TFieldValue(std::int64_t(0));
                copiados.push_back(std::move(valores));
            }
        };
        {
            // The trips of no item are copied first. The guard has its own scope, so the filter is
            // back before the edited row's trips are filtered.
            const ItemOrdemServicoFiltro semItem(*deslocamentos, kFiltroSemItem);
            copiar();
        }
        // The edited row's trips are copied only when an existing row is saved as the kit.
        if (AIdRegistroEditado != 0) {
            const ItemOrdemServicoFiltro doEditado(*deslocamentos,
                                                   QStringLiteral("ID_REGISTRO_FK = ")
                                                       + QString::number(AIdRegistroEditado));
            copiar();
        }
        if (!copiados.empty()) {
            const TDataSetFilterKeeper filtro(*deslocamentos);
            // Filtering is off for the appends, so no new row is hidden from Append and Post.
            deslocamentos->SetFiltered(false);
            // Each copied trip goes to every member: 2 trips and 3 members make 6 new rows.
            for (const std::vector<TFieldValue> &deslocamento : copiados) {
                for (const std::int64_t membro : membros) {
                    deslocamentos->Append();
                    for (int i = 0; i < deslocamentos->FieldCount(); ++i) {
                        TField *field = deslocamentos->Fields(i);
                        // AutoInc fields are left for the table to number. Every other field takes
                        // the copied value.
                        if (field->DataType() != TFieldType::AutoInc)
                            field->SetValue(deslocamento[std::size_t(i)]);
                    }
                    // The copy is tied to its member through the id appendItem returned for that
                    // member's row.
                    deslocamentos->FieldByName(QStringLiteral("ID_REGISTRO_FK"))
                        ->SetAsLargeInt(membro);
                    deslocamentos->Post();
                }
            }
            // Then the trips of no item are deleted, taking the first row each time until the
            // filtered view is empty. The copies just appended carry a member's id and stay out of
            // this filter.
            const ItemOrdemServicoFiltro semItem(*deslocamentos, kFiltroSemItem);
            while (!deslocamentos->IsEmpty()) {
                deslocamentos->First();
                deslocamentos->Delete();
            }
        }
    }
    // The row saved as the kit is replaced by its members.
    if (AIdRegistroEditado != 0)
        Delete(AIdRegistroEditado);
    // The result answers only whether members were added.
    return true;
}

// Only the three names come from the lookup edits' text. The ids stay as the caller set them.
void TItemOrdemServicoPresenter::NomesDosControles(TItemOrdemServicoValores &AValores) const
{
    AValores.Empresa = ControlText(QStringLiteral("EditEmpresa"));
    AValores.Tecnico = ControlText(QStringLiteral("EditPessoaTecnico"));
    AValores.AuxiliarTecnico = ControlText(QStringLiteral("EditPessoaAuxiliarTecnico"));
}

// Any item that is not a kit is posted by the base class. A kit returns nullptr whatever salvarKit
// answers: its members are posted as table rows, and the kit row is replaced. IdRegistro is the
// row being edited.
std::unique_ptr<TSerializeObject> TItemOrdemServicoPresenter::PostService()
{
    if (!IsServicoKit)
        return TSubCadastroPresenterOf::PostService();
    const TItemOrdemServicoEntity &item = *entity();
    // The names come from the controls; every other value comes from the entity.
    TItemOrdemServicoValores valores;
    valores.Quantidade = item.Quantidade;
    valores.IsServicoBonificado = item.IsServicoBonificado;
    valores.IdEmpresa = item.IdEmpresa;
    valores.DataServico = item.DataServico;
    valores.IdPessoaTecnico = item.IdPessoaTecnico;
    valores.IdPessoaAuxiliarTecnico = item.IdPessoaAuxiliarTecnico;
    valores.DescricaoInterna = item.DescricaoInterna;
    valores.DescricaoExterna = item.DescricaoExterna;
    NomesDosControles(valores);
    salvarKit(item.IdServico, valores, IdRegistro);
    return nullptr;
}

bool TItemOrdemServicoPresenter::existemServicosFalecido()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return false;
    // RecordCount is read before the guard is destroyed, so the count is the filtered one, and the
    // filter is restored after.
    const ItemOrdemServicoFiltro filtro(table, kFiltroItemAutomatico);
    return table.RecordCount() > 0;
}

void TItemOrdemServicoPresenter::removerServicosFalecido()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    // The ids are collected under the filter, and the rows are deleted once the filter is
    // restored. No row vanishes while the walk's cursor is moving.
    std::vector<std::int64_t> automaticos;
    {
        const ItemOrdemServicoFiltro filtro(table, kFiltroItemAutomatico);
        for (table.First(); !table.Eof(); table.Next())
            automaticos.push_back(table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
    }
    for (const std::int64_t idRegistro : automaticos)
        Delete(idRegistro);
}

namespace {

using TServicosFalecido = std::optional<TObjectList<TItemFalecidoServicoDto>>;

// Builds its own service object, so the read-ahead and the direct read share nothing.
TServicosFalecido lerServicosFalecido(std::int64_t AIdPessoaFalecido, TDateTime ADataCompetencia)
{
    TServicoOrdemServicoService service;
    return service.fillServicosByFalecido(AIdPessoaFalecido, ADataCompetencia);
}

} // namespace

// DataCompetencia is kept as the date's raw double, and a later request is matched against it by
// exact equality.
struct TItemOrdemServicoPresenter::TServicosAdiantados
{
    std::int64_t IdPessoaFalecido;
    double DataCompetencia;
    TValueReadAhead<TServicosFalecido> Leitura;
};

// A read sent ahead and not taken is let go.
TItemOrdemServicoPresenter::~TItemOrdemServicoPresenter() = default;

void TItemOrdemServicoPresenter::adiantarServicosByFalecido(std::int64_t AIdPessoaFalecido,
                                                            TDateTime ADataCompetencia)
{
    // Any earlier read-ahead is let go before the new one starts. The read captures the id and
    // date by value.
    m_servicosAdiantados.reset();
    m_servicosAdiantados.reset(new TServicosAdiantados {
        AIdPessoaFalecido,
        ADataCompetencia.Value(),
        TValueReadAhead<TServicosFalecido>([AIdPessoaFalecido, ADataCompetencia] {
            return lerServicosFalecido(AIdPessoaFalecido, ADataCompetencia);
        }) });
}

bool TItemOrdemServicoPresenter::inserirServicosByFalecido(std::int64_t AIdPessoaFalecido,
                                                           TDateTime ADataCompetencia)
{
    TServicosFalecido servicos;
    // The read-ahead is moved out on entry, so it serves one call at most. A second call reads
    // again.
    const std::unique_ptr<TServicosAdiantados> adiantados = std::move(m_servicosAdiantados);
    // A read-ahead for another deceased or date is dropped, and a direct read is made and waited
    // on here.
    if (adiantados && adiantados->IdPessoaFalecido == AIdPessoaFalecido
        && adiantados->DataCompetencia == ADataCompetencia.Value()) {
        servicos = adiantados->Leitura.Take();
    } else {
        runOffMainThread([&servicos, AIdPessoaFalecido, ADataCompetencia] {
            servicos = lerServicosFalecido(AIdPessoaFalecido, ADataCompetencia);
        });
    }

    // The read succeeded: the automatic rows of the former deceased go.
    removerServicosFalecido();

    // Answers whether any service carries a carência, and false when the read failed.
    bool comCarencia = false;
    if (!servicos)
        return comCarencia;
    const TItemOrdemServicoValores valores = itemOrdemServicoAutomatico();
    for (const auto &servico : *servicos) {
        if (servico->IdItemCarencia > 0)
            comCarencia = true;
        // A kit service is expanded into its members, each priced by the service's carência.
        if (servico->IsServicoKit) {
            SetServicoKitInDataSet(servico->IdServico, servico.get());
            continue;
        }
        // The service is charged its applied value at quantity 1, and the full price is worked
        // back from it. 30,00 at 40% gives 75,00; at 0% it stays 30,00.
        appendItem(servico->IdServico,
                   servico->NomeServico,
                   1,
                   servico->ValorAplicado,
                   servico->ValorAplicado,
                   valores,
                   servico.get(),
                   TotalSemCarencia(servico->ValorAplicado, servico->PorcentagemAplicada),
                   true);
    }
    return comCarencia;
}
