/*
 * Keeps the list of a bulk update in an in-memory table and turns it into one post. Rows enter
 * through addRegistro flagged EM_EDICAO and leave through RemoverAtualizacao or
 * RemoverAtualizados, each removal followed by ProcReloadDados. A run calls
 * PrepararAtualizacaoValores, which fills FListDto from the table, then LiberarAtualizacao, then
 * PostAtualizacaoValores, which sends FListDto and empties it. The subclass supplies the row
 * class, the table-to-records copy and its own columns.
 */
#include "App.Presenter.AtualizacaoValores.h"

#include "App.Lib.TableWalk.h"

#include "MemTable.h"
#include "SysUtils.h"

namespace {

// One shared text for a missing row and an empty request, built once on first use.
const QString &atualizacaoValoresNaoLocalizadas()
{
    static const QString text = QStringLiteral("WARNING:Informações não localizadas.");
    return text;
}

// Empties the request list when a run leaves, however it leaves.
class TAtualizacaoValoresListReset
{
public:
    explicit TAtualizacaoValoresListReset(TObjectList<TAtualizacaoValoresDto> &AList)
        : m_list(AList)
    { }
    // Clearing in the destructor empties FListDto whether the post returns or throws.
    ~TAtualizacaoValoresListReset() { m_list.clear(); }
    TAtualizacaoValoresListReset(const TAtualizacaoValoresListReset &) = delete;
    TAtualizacaoValoresListReset &operator=(const TAtualizacaoValoresListReset &) = delete;

private:
    TObjectList<TAtualizacaoValoresDto> &m_list;
};

} // namespace

TAtualizacaoValoresPresenter::TAtualizacaoValoresPresenter(const QString &AClassName,
                                                           const QString &AResourcePath)
    : TSubCadastroPresenterOf(AClassName,
                              { { "DESCRICAO", 100 },
                                { "PERCENTUAL", 0, ",0.00" },
                                { "NOVO_VALOR", 0, ",0.00" },
                                { "NOVA_VIGENCIA", 0, "dd/mm/yyyy" },
                                { "VALOR_ATUAL", 0, ",0.00" },
                                { "VIGENCIA_ATUAL", 0, "dd/mm/yyyy" } })
    , FResourcePath(AResourcePath)
{ }

void TAtualizacaoValoresPresenter::CreateExtraFields()
{
    DataSetInfo().AddField(QStringLiteral("EM_EDICAO"), TFieldType::Boolean);
}

std::optional<TObjectList<TAtualizacaoValoresDto>> TAtualizacaoValoresPresenter::GetList()
{
    auto rows = service().GetList(FResourcePath, RowClass());
    if (!rows)
        return std::nullopt;
    TObjectList<TAtualizacaoValoresDto> list;
    // Ownership moves from each service pointer to the list; the static cast relies on the objects
    // being of the row class passed in.
    for (auto &row : *rows)
        list.emplace_back(static_cast<TAtualizacaoValoresDto *>(row.release()));
    return list;
}

std::unique_ptr<TAtualizacaoValoresDto> TAtualizacaoValoresPresenter::GetById(std::int64_t AId)
{
    return std::unique_ptr<TAtualizacaoValoresDto>(static_cast<TAtualizacaoValoresDto *>(
        service().GetById(AId, FResourcePath, RowClass()).release()));
}

std::unique_ptr<TAtualizacaoValoresDto> TAtualizacaoValoresPresenter::NovoRegistro() const
{
    return std::unique_ptr<TAtualizacaoValoresDto>(
        static_cast<TAtualizacaoValoresDto *>(RowClass().Create().release()));
}

bool TAtualizacaoValoresPresenter::Listado(std::int64_t AId)
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return false;
    // While this lives, Locate searches every row, including those the list hides.
    const TWholeTable whole(table);
    return table.Locate(QStringLiteral("ID"), TFieldValue(AId));
}

bool TAtualizacaoValoresPresenter::addRegistro(const TAtualizacaoValoresDto &ARegistro)
{
    if (Listado(ARegistro.Id))
        return false;
    TMemTable &table = DataSetInfo();
    const auto field
        = [&table](const char *AName) { return table.FieldByName(QLatin1String(AName)); };
    // The ID is checked before Append, so a duplicate leaves no half-made row.
    table.Append();
    field("ID")->SetAsLargeInt(ARegistro.Id);
    field("DESCRICAO")->SetAsString(ARegistro.Descricao);
    field("NOVO_VALOR")->SetAsFloat(ARegistro.NovoValor);
    field("VALOR_ATUAL")->SetAsFloat(ARegistro.ValorAtual);
    field("PERCENTUAL")->SetAsFloat(ARegistro.Percentual);
    field("NOVA_VIGENCIA")->SetAsDateTime(ARegistro.NovaVigencia);
    field("VIGENCIA_ATUAL")->SetAsDateTime(ARegistro.VigenciaAtual);
    // Called between Append and Post, so the subclass's columns land in the same new row.
    fillRegistroColumns(ARegistro);
    // The new row starts in edit, which blocks a run until the row is saved.
    field("EM_EDICAO")->SetAsBoolean(true);
    table.Post();
    return true;
}

void TAtualizacaoValoresPresenter::RemoverAtualizacao(std::int64_t AId)
{
    TMemTable &table = DataSetInfo();
    {
        // Found and removed among every row: a row the list hides is still the one named.
        const TWholeTable whole(table);
        if (!table.Active() || !table.Locate(QStringLiteral("ID"), TFieldValue(AId)))
            throw Exception(atualizacaoValoresNaoLocalizadas());
        table.Delete();
    }
    if (ProcReloadDados)
        ProcReloadDados();
}

void TAtualizacaoValoresPresenter::PrepararAtualizacaoValores(
    std::unique_ptr<TAtualizacaoValoresDto> ANaoListados)
{
    FListDto.clear();
    TMemTable &table = DataSetInfo();
    // Checked before anything is built: one row in edit throws and leaves FListDto empty.
    ForEachWholeRow(table, [&table] {
        if (table.FieldByName(QStringLiteral("EM_EDICAO"))->AsBoolean())
            throw Exception(QStringLiteral(
                "WARNING:Para prosseguir é necessário que todos registros estejam salvos."));
    });
    try {
        fillListDto();
        if (ANaoListados) {
            // Id 0 marks the record for those not listed; IdsListados skips it.
            ANaoListados->Id = 0;
            FListDto.push_back(std::move(ANaoListados));
        }
        if (FListDto.empty())
            throw Exception(atualizacaoValoresNaoLocalizadas());
    } catch (...) {
        // Any failure, the empty-list refusal included, leaves FListDto empty before rethrowing.
        FListDto.clear();
        throw;
    }
}

TAcaoSemResposta TAtualizacaoValoresPresenter::AcaoAtualizacao() const
{
    TListInt64 ids;
    ids.reserve(FListDto.size());
    for (const auto &item : FListDto)
        ids.push_back(item->Id);
    // The subject is FResourcePath, a colon and SujeitoDeIds' text for every built ID, the 0 of
    // the not-listed row included.
    return TAcaoSemResposta(QStringLiteral("a atualização dos valores"),
                            FResourcePath + u':' + TAcaoSemResposta::SujeitoDeIds(ids));
}

bool TAtualizacaoValoresPresenter::LiberarAtualizacao()
{
    if (AcaoAtualizacao().Liberar())
        return true;
    // Not released: the built request is dropped, so ListDto stays empty between runs.
    FListDto.clear();
    return false;
}

TListInt64 TAtualizacaoValoresPresenter::IdsListados() const
{
    TListInt64 ids;
    for (const auto &item : FListDto)
        if (item->Id != 0)
            ids.push_back(item->Id);
    return ids;
}

void TAtualizacaoValoresPresenter::RemoverAtualizados(const TListInt64 &AIds)
{
    TMemTable &table = DataSetInfo();
    if (table.Active()) {
        // Among every row: a row the list hides was sent all the same.
        const TWholeTable whole(table);
        // An ID no longer in the table is skipped; the reload runs even when the table is closed.
        for (const std::int64_t id : AIds)
            if (table.Locate(QStringLiteral("ID"), TFieldValue(id)))
                table.Delete();
    }
    if (ProcReloadDados)
        ProcReloadDados();
}

void TAtualizacaoValoresPresenter::PostAtualizacaoValores()
{
    // Built before the reset, so the action names the rows being sent.
    const TAcaoSemResposta acao = AcaoAtualizacao();
    const TAtualizacaoValoresListReset reset(FListDto);
    // The service takes plain pointers; FListDto keeps ownership until the reset clears it after
    // Enviar.
    std::vector<const TSerializeObject *> items;
    items.reserve(FListDto.size());
    for (const auto &item : FListDto)
        items.push_back(item.get());
    acao.Enviar([this, &items] { service().PostAtualizacaoValores(FResourcePath, items); });
}

void TAtualizacaoValoresPresenter::ExecutaAtualizacaoValores(
    std::unique_ptr<TAtualizacaoValoresDto> ANaoListados)
{
    PrepararAtualizacaoValores(std::move(ANaoListados));
    PostAtualizacaoValores();
}
