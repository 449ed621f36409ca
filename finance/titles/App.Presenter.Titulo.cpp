/*
 * Presenter for titles as aggregates. It registers three child presenters whose tables and
 * removed-id lists go into a TTituloComplexPost at save. It refuses saves of a fully settled
 * title. It can fill the child tables of a simplified title in one call, and that call's value
 * overrides the title's value on the next save only. It also asks the service for a boleto, opens
 * the boleto link, and removes titles through the financial cancellation presenter.
 */
#include "App.Presenter.Titulo.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Parcelamento.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "App.Presenter.EmpresaTitulo.h"
#include "App.Presenter.ParcelaTitulo.h"
#include "App.Presenter.PlanoContasTitulo.h"
#include "Common.Lib.Utils.h"

#include "DateUtils.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <QUrl>

// Registers the presenter under its class name.
ZUNTA_REGISTER_PRESENTER(TTituloPresenter)

TTituloPresenter::TTituloPresenter()
    : TAggregatePresenterOf(QStringLiteral("TTituloPresenter"),
                            { { "FAVORECIDO", 100 },
                              { "LISTA_TIPO_TITULO", 0, "0000000000" },
                              { "TIPO_DOCUMENTO", 100 },
                              { "CODIGO_TIPO_TITULO", 10 },
                              { "TIPO_TITULO", 100 },
                              { "DATA", 0, "dd/mm/yyyy" },
                              { "NUMERO_DOCUMENTO", 30 },
                              { "DESCRICAO", 300 },
                              { "VALOR", 0, ",0.00" },
                              { "VALOR_PARCELA", 0, ",0.00" },
                              { "VENCIMENTO", 0, "dd/mm/yyyy" },
                              { "VALOR_BAIXA", 0, ",0.00" },
                              { "DATA_BAIXA", 0, "dd/mm/yyyy" },
                              { "PARCELA_TITULO", 20 },
                              { "EMPRESA", 300 },
                              { "ID_PARCELA_TITULO", 0, "0000000000" },
                              { "POSSUI_BAIXA_TOTAL" } })
{
    using P = TTituloComplexPost;
    // Each child is tied to its removed-id list and to the aggregate members that receive its rows
    // and its removals.
    Child<TEmpresaTituloPresenter>(
        ListRemoveEmpresaTitulo, &P::EmpresaTitulos, &P::RemoveEmpresaTitulos);
    Child<TParcelaTituloPresenter>(
        ListRemoveParcelaTitulo, &P::ParcelaTitulos, &P::RemoveParcelaTitulos);
    Child<TPlanoContasTituloPresenter>(
        ListRemovePlanoContasTitulo, &P::PlanoContasTitulos, &P::RemovePlanoContasTitulos);
    ManagerControls().ProcConsistSave = [this](QStringList &AErrors) {
        // This flag is set by the window through SetIsBaixadoTotal, and it is read at each save.
        if (IsBaixadoTotal)
            AErrors.append(
                QStringLiteral("WARNING:O título possui baixa total e não pode ser alterado."));
    };
}

std::vector<double> TTituloPresenter::DividirValor(double AValor, int AQuantidade)
{
    std::vector<double> valores;
    // Floor rounding with 100.00 in 3 parts gives 3333, 3333 and 3334 cents, that is 33.33, 33.33
    // and 33.34.
    for (const std::int64_t centavos :
         ParcelarCentavos(AValor, AQuantidade, TArredondamentoParcela::Piso))
        valores.push_back(ValorDeCentavos(centavos));
    return valores;
}

std::unique_ptr<TSerializeObject> TTituloPresenter::getById(std::int64_t AId)
{
    return service().findById<TTituloEntity>(AId);
}

std::unique_ptr<TSerializeObject> TTituloPresenter::PostComplexService()
{
    TTituloComplexPost &body = *entity();
    // A simplified title's value takes the place of the one the controls put in the body.
    if (m_valorSimplificado)
        body.Valor = *m_valorSimplificado;
    // The override is cleared right away, so only this one save sends it.
    m_valorSimplificado.reset();
    body.GerarBoletos = m_gerarBoletos;
    TMemTable *parcelas = ChildDataSet<TParcelaTituloPresenter>();
    // Sorting by due date before AppendChildren reads the table puts the instalments in due order
    // in the body. A closed table is left as it is.
    if (parcelas && parcelas->Active())
        parcelas->SetIndexFieldNames(QStringLiteral("VENCIMENTO"));
    AppendChildren(body);
    return postComplex(body);
}

void TTituloPresenter::afterClearAggregate()
{
    // Clearing the presenter drops any simplified value that has not been saved.
    m_valorSimplificado.reset();
}

namespace {

// Empties the table (opening it when closed) with its filter off.
void esvaziarTabela(TMemTable &ADataSet)
{
    // A closed table is opened empty, so there is nothing to remove from it.
    if (!ADataSet.Active()) {
        ADataSet.CreateDataSet();
        return;
    }
    // The filter is switched off first and left off.
    ADataSet.SetFiltered(false);
    if (!ADataSet.IsEmpty())
        ADataSet.EmptyDataSet();
}

void appendRateio(TMemTable *ADataSet, const QString &AIdColumn, std::int64_t AId, double AValor)
{
    // A child that is not registered has no table, so it gets no row.
    if (!ADataSet)
        return;
    // The table is replaced by one row holding the id and the whole value.
    esvaziarTabela(*ADataSet);
    ADataSet->Append();
    ADataSet->FieldByName(AIdColumn)->SetAsLargeInt(AId);
    ADataSet->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(AValor);
    ADataSet->Post();
}

} // namespace

void TTituloPresenter::AddInformationTituloSimplificado(std::int64_t AIdEmpresa,
                                                        std::int64_t AIdPlanoContas,
                                                        TDateTime ADataVencimento,
                                                        double AValor,
                                                        const QString &ADocumentoPagamento,
                                                        int AQuantidadeParcelas)
{
    Clear(true, false);
    // afterClearAggregate resets this value, so it is set once the clear is done.
    m_valorSimplificado = AValor;
    appendRateio(
        ChildDataSet<TEmpresaTituloPresenter>(), QStringLiteral("ID_EMPRESA"), AIdEmpresa, AValor);
    appendRateio(ChildDataSet<TPlanoContasTituloPresenter>(),
                 QStringLiteral("ID_PLANO_CONTAS"),
                 AIdPlanoContas,
                 AValor);
    TMemTable *tabelaParcelas = ChildDataSet<TParcelaTituloPresenter>();
    // Without an instalment table, only the company and chart-of-accounts rows are filled.
    if (!tabelaParcelas)
        return;
    TMemTable &parcelas = *tabelaParcelas;
    esvaziarTabela(parcelas);
    // A quantity below 1 or a value of 0 or less gives no values, which leaves the instalment
    // table empty.
    const std::vector<double> valores = DividirValor(AValor, AQuantidadeParcelas);
    // The loop counter i is the 1-based instalment number.
    for (int i = 1; i <= int(valores.size()); ++i) {
        parcelas.Append();
        parcelas.FieldByName(QStringLiteral("VENCIMENTO"))
            ->SetAsDateTime(i == 1 ? ADataVencimento : IncMonth(ADataVencimento, i - 1));
        parcelas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsString(ADocumentoPagamento);
        parcelas.FieldByName(QStringLiteral("PARCELA"))->SetAsInteger(i);
        // The instalment with number i takes the value at index i - 1.
        parcelas.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valores[std::size_t(i - 1)]);
        parcelas.Post();
    }
}

void TTituloPresenter::GerarBoleto(std::int64_t AIdParcelaTitulo)
{
    // The request goes through the action built for this instalment, which carries its description
    // and id.
    AcaoGerarBoleto(AIdParcelaTitulo).Enviar([this, AIdParcelaTitulo] {
        service().GerarBoleto(AIdParcelaTitulo);
    });
}

TAcaoSemResposta TTituloPresenter::AcaoGerarBoleto(std::int64_t AIdParcelaTitulo)
{
    // The text names what is being generated, and the instalment's id goes with it as text.
    return TAcaoSemResposta(QStringLiteral("o boleto de cobrança"),
                            QString::number(AIdParcelaTitulo));
}

TAcaoSemResposta TTituloPresenter::AcaoRemoverTitulo(std::int64_t AId)
{
    // The body holds only this title's id, with no reason. It serves to build the cancellation
    // action.
    TCancelamentoFinanceiroComplexPost body;
    body.Titulos->push_back(AId);
    return TCancelamentoFinanceiroPresenter::AcaoCancelamento(body);
}

bool TTituloPresenter::OpenLinkBoleto(std::int64_t AIdParcelaTitulo)
{
    // Surrounding spaces are trimmed before parsing, so a link with spaces around it still parses.
    const QString link = service().GetLinkBoleto(AIdParcelaTitulo).trimmed();
    const QUrl url(link, QUrl::StrictMode);
    // Only a web address goes to the desktop: an error text or a local path must not be opened.
    const QString scheme = url.scheme().toLower();
    // The link is refused when it is empty, invalid, has no host, or has a scheme other than http
    // or https.
    if (link.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        TAppUtils::MessageSystem(Format(QStringLiteral("WARNING:Não foi possível gerar o %s."),
                                        { QStringLiteral("boleto impresso") }));
        return false;
    }
    // Nothing is claimed as opened when no program took the link: the clerk is told where it
    // points, to open it by hand.
    if (!TAppUtils::OpenWithDesktop(url)) {
        // The message includes the address, so the clerk can copy it.
        TAppUtils::MessageSystem(
            QStringLiteral("WARNING:Nenhum programa externo abriu o boleto impresso.\r\nAbra "
                           "no navegador o endereço ")
            + url.toString());
        return false;
    }
    return true;
}

void TTituloPresenter::RemoveTitulo(std::int64_t AId, const QString &AObservacao)
{
    // Both checks throw before any presenter is created or anything is sent.
    if (AId == 0)
        throw Exception(Format(QStringLiteral("WARNING:Campo %s não está preenchido corretamente."),
                               { QStringLiteral("ID") }));
    // A cancellation without its reason leaves no trace of why the title went.
    if (AObservacao.trimmed().isEmpty())
        throw Exception(QStringLiteral(
            "WARNING:É necessário preencher o campo justificativa para prosseguir."));
    // The cancellation presenter is created here, just for this removal.
    const auto cancelamento = TBasePresenter::Create<TCancelamentoFinanceiroPresenter>();
    TCancelamentoFinanceiroComplexPost body;
    body.Titulos->push_back(AId);
    body.Observacao = AObservacao;
    // The title is sent as a batch of one, with the reason attached.
    cancelamento->postCancelamentoFinanceiroEmLote(&body);
}
