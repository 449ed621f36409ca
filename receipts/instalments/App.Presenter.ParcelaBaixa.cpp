/*
 * Reads a contract's open instalments into the receipt table and keeps the amounts the clerk
 * confirmed across readings. loadRows takes the pending pre-selection, reads either by contract or
 * by a given id list, drops the ids set aside, pre-selects by value or by due dates, and restores
 * confirmed amounts before filling the table. PostDataSet writes a row's amounts and records them
 * per id in m_confirmados. A later reading that finds a different value moves them to
 * m_deOutroValor, where TomarValoresDeOutroValor takes them once. m_mutex guards these maps and
 * m_idsForaDaLista. Removals either cancel on the back end or only drop rows locally.
 */
#include "App.Presenter.ParcelaBaixa.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.ParcelaBaixa.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "Common.ComplexPost.CancelamentoFinanceiro.h"
#include "Common.Lib.Utils.h"

#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

ZUNTA_REGISTER_PRESENTER(TParcelaBaixaPresenter)

TParcelaBaixaPresenter::TParcelaBaixaPresenter()
    : TPresenterOf(QStringLiteral("TParcelaBaixaPresenter"), ParcelaBaixaColumns())
{ }

void TParcelaBaixaPresenter::CreateExtraFields()
{
    // These are the same extra columns the instalment lists add, so rows can move between the
    // tables by column name.
    AddParcelaBaixaExtraColumns(DataSetInfo());
}

void TParcelaBaixaPresenter::loadRows()
{
    // The pre-selection is this reading's alone, taken as it starts: one asked for the next
    // reading while this one waits for its reply is left for that one.
    const double valor = std::exchange(ValorCobranca, 0);
    const int quantidade = std::exchange(QuantidadeMeses, 0);

    // Cleared first, so that while the reading runs, or if it throws, m_lidas holds no amounts
    // from an earlier reading.
    m_lidas.reset();
    std::optional<std::vector<std::unique_ptr<TSerializeObject>>> lidas;
    // No id list reads by IdContrato and SomenteAteMesVigente. A non-empty list reads those ids.
    // An empty list makes no call and gives an empty result.
    if (!ListIdsParcela)
        lidas = service().fillParcelasBaixa(IdContrato, SomenteAteMesVigente);
    else if (!ListIdsParcela->empty())
        lidas = service().fillParcelasBaixa(*ListIdsParcela);
    else
        lidas.emplace();
    if (!lidas) {
        // Read, and none is open.
        m_lidas.emplace();
        fillDataSetInfo<TParcelaBaixaDto>(nullptr);
        return;
    }
    TObjectList<TParcelaBaixaDto> parcelas;
    parcelas.reserve(lidas->size());
    // Each row's amounts as read, before pre-selection or confirmed amounts change them; with a
    // duplicate id, the last row wins.
    std::map<std::int64_t, TValoresParcela> lidasAgora;
    for (auto &row : *lidas) {
        parcelas.emplace_back(static_cast<TParcelaBaixaDto *>(row.release()));
        const TParcelaBaixaDto &parcela = *parcelas.back();
        lidasAgora[parcela.Id] = TValoresParcela { parcela.ValorParcela,
                                                   parcela.ValorJuros,
                                                   parcela.ValorMulta,
                                                   parcela.ValorDescontos,
                                                   parcela.TotalBaixa };
    }
    m_lidas = std::move(lidasAgora);
    // Only a contract reading drops the ids set aside; an explicit id list is used as given.
    if (!ListIdsParcela) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(parcelas, [this](const auto &parcela) {
            return m_idsForaDaLista.contains(parcela->Id);
        });
    }
    // When both are asked for, a value takes precedence over a count of due dates.
    if (valor > 0)
        PreSelecionarPorValor(parcelas, valor);
    else if (quantidade >= 1)
        PreSelecionarPorVencimentos(parcelas, quantidade);
    // Runs after pre-selection, so a row that PreSelecionarPorValor cut to a part payment gets its
    // confirmed amounts back when its value still matches.
    devolverValoresConfirmados(parcelas);
    fillDataSetInfo(&parcelas);
}

void TParcelaBaixaPresenter::devolverValoresConfirmados(TObjectList<TParcelaBaixaDto> &ARows)
{
    const std::lock_guard lock(m_mutex);
    for (const auto &parcela : ARows) {
        const auto confirmados = m_confirmados.find(parcela->Id);
        if (confirmados == m_confirmados.end())
            continue;
        // An instalment whose value the back end changed meanwhile is read as it now stands:
        // amounts confirmed for another value are no longer confirmed for it, and go back to
        // its row as typed, for the clerk to confirm them for the value read.
        const TValoresConfirmados &valores = confirmados->second;
        // valores.Valor is already in cents. Example: amounts confirmed at 100,00 (10000) on a row
        // read as 120,00 move to m_deOutroValor, and the row keeps its read amounts.
        if (valores.Valor != Centavos(parcela->ValorParcela)) {
            m_deOutroValor[parcela->Id] = TValoresParcela { ValorDeCentavos(valores.Valor),
                                                            valores.Juros,
                                                            valores.Multa,
                                                            valores.Descontos,
                                                            valores.TotalBaixa };
            m_confirmados.erase(confirmados);
            continue;
        }
        parcela->ValorJuros = valores.Juros;
        parcela->ValorMulta = valores.Multa;
        parcela->ValorDescontos = valores.Descontos;
        parcela->TotalBaixa = valores.TotalBaixa;
    }
}

// Hands the kept amounts over only once: the entry is erased on taking, so a second call for the
// same id gets nothing.
std::optional<TValoresParcela> TParcelaBaixaPresenter::TomarValoresDeOutroValor(std::int64_t AId)
{
    const std::lock_guard lock(m_mutex);
    const auto valores = m_deOutroValor.find(AId);
    if (valores == m_deOutroValor.end())
        return std::nullopt;
    const TValoresParcela tomados = valores->second;
    m_deOutroValor.erase(valores);
    return tomados;
}

void TParcelaBaixaPresenter::SetIdsForaDaLista(std::set<std::int64_t> AIds)
{
    const std::lock_guard lock(m_mutex);
    // Replaces the whole set, which the next contract reading uses.
    m_idsForaDaLista = std::move(AIds);
}

void TParcelaBaixaPresenter::EsquecerValoresConfirmados()
{
    const std::lock_guard lock(m_mutex);
    m_confirmados.clear();
    // Clears both maps, so a later reading restores nothing and no amounts are left waiting to be
    // taken.
    m_deOutroValor.clear();
}

void TParcelaBaixaPresenter::EsquecerValoresConfirmadosListados()
{
    // Forgets only the ids this table holds, including filtered-out rows; other ids keep their
    // amounts.
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    const TDataSetFilterKeeper keeper(table);
    // Filtering is switched off so the walk also visits filtered-out rows.
    table.SetFiltered(false);
    const TField *id = table.FieldByName(QStringLiteral("ID"));
    const std::lock_guard lock(m_mutex);
    for (table.First(); !table.Eof(); table.Next()) {
        m_confirmados.erase(id->AsLargeInt());
        m_deOutroValor.erase(id->AsLargeInt());
    }
}

QString TParcelaBaixaPresenter::listRequestParameters() const
{
    // Example: contract 15, SomenteAteMesVigente true and ids 3 and 4 give "15;1;ids;3;4"; with no
    // id list the result is "15;1".
    QStringList parameters { QString::number(IdContrato), QString::number(SomenteAteMesVigente) };
    if (ListIdsParcela) {
        parameters << QStringLiteral("ids");
        for (const std::int64_t id : *ListIdsParcela)
            parameters << QString::number(id);
    }
    return parameters.join(u';');
}

void TParcelaBaixaPresenter::PreSelecionarPorValor(TObjectList<TParcelaBaixaDto> &ARows,
                                                   double AValor)
{
    // Example: 250,00 over three rows of 100,00 keeps the first two whole; the third settles 50,00
    // as a part payment and any later rows are dropped. Rows covered in full keep their read
    // amounts, interest included, although only their value is subtracted.
    std::int64_t resto = Centavos(AValor);
    std::size_t mantidas = 0;
    for (; mantidas < ARows.size() && resto > 0; ++mantidas) {
        TParcelaBaixaDto &parcela = *ARows[mantidas];
        const std::int64_t valorParcela = Centavos(parcela.ValorParcela);
        if (valorParcela > resto) {
            // A part payment settles the instalment's value only: no interest, fine or discount,
            // as a row the user makes partial.
            parcela.TotalBaixa = ValorDeCentavos(resto);
            parcela.ValorJuros = 0;
            parcela.ValorMulta = 0;
            parcela.ValorDescontos = 0;
            resto = 0;
        } else {
            resto -= valorParcela;
        }
    }
    ARows.resize(mantidas);
}

void TParcelaBaixaPresenter::PreSelecionarPorVencimentos(TObjectList<TParcelaBaixaDto> &ARows,
                                                         int AQuantidade)
{
    // Due dates count by day: two instalments of one month due on different days are two dates.
    const auto dia
        = [](const TParcelaBaixaDto &AParcela) { return std::floor(AParcela.Vencimento.Value()); };
    // Rows are scanned in order. The first AQuantidade distinct days are kept together with every
    // row due on them, later rows included. Example: days 5, 5, 10 and 15 with a count of 2 keep
    // the rows due on days 5 and 10.
    std::set<double> mantidos;
    for (const auto &parcela : ARows) {
        if (int(mantidos.size()) == AQuantidade)
            break;
        mantidos.insert(dia(*parcela));
    }
    std::erase_if(ARows, [&](const auto &parcela) { return !mantidos.contains(dia(*parcela)); });
}

double TParcelaBaixaPresenter::GetTotalBaixa()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("TOTAL_BAIXA"));
}

int TParcelaBaixaPresenter::GetTotalQuantidade()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return 0;
    const TDataSetFilterKeeper keeper(table);
    table.SetFiltered(false);
    const TField *vencimento = table.FieldByName(QStringLiteral("VENCIMENTO"));
    // Counts distinct month-years of the due dates, filtered-out rows included, so dues on 05/03
    // and 20/03 count once.
    QSet<QString> meses;
    for (table.First(); !table.Eof(); table.Next())
        meses.insert(FormatDateTime(QStringLiteral("mmyyyy"), vencimento->AsDateTime()));
    return int(meses.size());
}

void TParcelaBaixaPresenter::PostDataSet(const TParcelaBaixaDto *AParcela)
{
    TMemTable &table = DataSetInfo();
    // A null instalment, a closed table or an id the table lacks raises the warning before
    // anything is written.
    if (!AParcela || !table.Active()
        || !table.Locate(QStringLiteral("ID"), TFieldValue(AParcela->Id)))
        throw Exception(QStringLiteral("WARNING:Preencha corretamente as informações."));
    table.Edit();
    table.FieldByName(QStringLiteral("VALOR_JUROS"))->SetAsFloat(AParcela->ValorJuros);
    table.FieldByName(QStringLiteral("VALOR_MULTA"))->SetAsFloat(AParcela->ValorMulta);
    table.FieldByName(QStringLiteral("VALOR_DESCONTOS"))->SetAsFloat(AParcela->ValorDescontos);
    table.FieldByName(QStringLiteral("TOTAL_BAIXA"))->SetAsFloat(AParcela->TotalBaixa);
    table.Post();
    {
        const std::lock_guard lock(m_mutex);
        // The value is taken from the table row, in cents, so devolverValoresConfirmados compares
        // against the value the row showed when it was confirmed.
        m_confirmados[AParcela->Id] = TValoresConfirmados {
            Centavos(table.FieldByName(QStringLiteral("VALOR_PARCELA"))->AsFloat()),
            AParcela->ValorJuros,
            AParcela->ValorMulta,
            AParcela->ValorDescontos,
            AParcela->TotalBaixa
        };
        // Newly confirmed amounts replace any kept from another value.
        m_deOutroValor.erase(AParcela->Id);
    }
    executeReloadDados();
}

bool TParcelaBaixaPresenter::cancelarNoBackEnd(const TListInt64 &AIds, const QString &AObservacao)
{
    TCancelamentoFinanceiroComplexPost body;
    *body.ParcelaTitulos = AIds;
    body.Observacao = AObservacao;
    // The same cancellation whose reply never came is asked about before it goes again.
    if (!TCancelamentoFinanceiroPresenter::AcaoCancelamento(body).Liberar())
        return false;
    const auto cancelamento = TBasePresenter::Create<TCancelamentoFinanceiroPresenter>();
    runOffMainThread([&] { cancelamento->postCancelamentoFinanceiroEmLote(&body); });
    return true;
}

void TParcelaBaixaPresenter::removeParcela(std::int64_t AId)
{
    {
        const std::lock_guard lock(m_mutex);
        m_confirmados.erase(AId);
        m_deOutroValor.erase(AId);
    }
    // Also dropped from the id list, so a later reading by ids does not bring it back.
    if (ListIdsParcela)
        std::erase(*ListIdsParcela, AId);
    // An id the table lacks is ignored here.
    DeleteRowById(DataSetInfo(), AId);
}

bool TParcelaBaixaPresenter::RemoveTitulo(std::int64_t AId,
                                          const QString &AObservacao,
                                          bool AMostrarMensagem)
{
    // Checked before any back-end call.
    if (AId == 0)
        throw Exception(Format(QStringLiteral("WARNING:Campo %s não está preenchido corretamente."),
                               { QStringLiteral("ID") }));
    if (!cancelarNoBackEnd({ AId }, AObservacao))
        return false;
    // When the message is shown, the row stays in the table; only the silent path removes it
    // locally. Both paths reload.
    if (AMostrarMensagem)
        TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    else
        removeParcela(AId);
    executeReloadDados();
    return true;
}

bool TParcelaBaixaPresenter::RemoveTitulos(const TListInt64 &AIds, const QString &AObservacao)
{
    // An empty list counts as success, with no call and no reload.
    if (AIds.empty())
        return true;
    if (!cancelarNoBackEnd(AIds, AObservacao))
        return false;
    for (const std::int64_t id : AIds)
        removeParcela(id);
    executeReloadDados();
    return true;
}

void TParcelaBaixaPresenter::Retirar(const QStringList &AIds)
{
    // Drops rows with no back-end cancellation and no reload; an empty id string goes through
    // StrEmptyToInt64 like any other.
    for (const QString &id : AIds)
        removeParcela(TUtils::StrEmptyToInt64(id));
}

bool TParcelaBaixaPresenter::deleteItems(const TListInt64 &AListRemove)
{
    // Removes each row locally, then reloads once for the whole list.
    for (const std::int64_t id : AListRemove)
        removeParcela(id);
    executeReloadDados();
    return true;
}

void TParcelaBaixaPresenter::executeReloadDados()
{
    if (ProcReloadDados)
        ProcReloadDados();
}
