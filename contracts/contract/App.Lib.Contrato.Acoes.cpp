/*
 * Builds the actions a contract list row offers, all working from a TContratoAcoesContexto read
 * off the row. MenuLateral and MenuOpcoesImpressao fill a TFormMenuPrint with buttons, each
 * holding its own copy of the context. A button opens a view created by class name, a member print
 * through the dependents filter window described by a TImpressaoDependentes, or a report by
 * resource whose filter is one "value#display text" property. View buttons run through
 * executarAcaoContrato, so their failures are reported and the window is left as it was. The class
 * also shows a row's warning with death information and starts draw-number generation on a worker
 * behind a wait overlay.
 */
#include "App.Lib.Contrato.Acoes.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Interf.Form.HistoricoRecebimento.h"
#include "App.Interf.Form.ReportFilterDependenteContrato.h"
#include "App.Interf.View.Contrato.h"
#include "App.Interf.View.ProcessamentoImportacao.h"
#include "App.Presenter.Contrato.h"
#include "App.View.Sub.Contrato.AlterarMotivoEncerramento.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.ImpressaoRelatorio.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SysUtils.h"

#include <memory>
#include <utility>

namespace {

// The class name under which manual occurrences are stored and searched for a contract;
// ocorrenciaContrato passes it with the contract id.
const QString kAcoesContratoClasse = QStringLiteral("TContratoComplexPost");

// The holder text of the history views: number 1234 gives "1234 - " followed by the holder name,
// and a row with no number gives "0 - " followed by the name.
QString textoTitularContrato(const TContratoAcoesContexto &AContexto)
{
    return QString::number(AContexto.NumeroContrato) + QStringLiteral(" - ")
        + AContexto.NomeTitular;
}

// A view action: its failure is shown and the window stays as it was.
void executarAcaoContrato(const std::function<void()> &AAcao)
{
    // Any exception is caught here, so it never reaches the menu's click handler and the action
    // just returns.
    try {
        AAcao();
    } catch (...) {
        // Same two calls, in the same order, as in MostrarAviso: PassStepOfClosedWindow first,
        // then Handle reports the exception.
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(std::current_exception());
    }
}

// A view the side menu opens for the contract, created by its class name: it reads nothing as
// it is created. A clerk's permissions in it are the first read of its opening, once it shows
// under its busy sign with its close taken; what it reads for the contract follows.
template<class TInterface>
TViewOf<TInterface> criarViewDoContrato(const QString &AClassName)
{
    // Exists before the view is created, so its Take() result is ready for
    // ReadPermissionsOnOpening, the first call made on the new view.
    TFormBase::TPermissionsOnOpening permissoes;
    TViewOf<TInterface> view = CreateViewByClassName<TInterface>(AClassName);
    view.View()->ReadPermissionsOnOpening(permissoes.Take());
    return view;
}

void gerarCobrancaContrato(const TContratoAcoesContexto &AContexto)
{
    // The charge generator, limited to this contract by its id, shown modally.
    auto acao = criarViewDoContrato<IViewContrato>(QStringLiteral("TFormViewGeradorCobranca"));
    acao->ExecuteAndDisableControl(AContexto.IdContrato);
    acao.ShowModal();
}

void recebimentoContrato(const TContratoAcoesContexto &AContexto)
{
    // Restricted to the contract like the charge generator, but docked rather than modal.
    auto acao = criarViewDoContrato<IViewContrato>(QStringLiteral("TFormViewRecebimentoContrato"));
    acao->ExecuteAndDisableControl(AContexto.IdContrato);
    // Docked into the main window, where it stays once the menu is gone.
    acao.Dock();
}

void historicoRecebimento(const TContratoAcoesContexto &AContexto)
{
    // Execute runs before ShowModal, so the history is loaded by the time the view appears.
    auto acao = criarViewDoContrato<IFormSubViewHistoricoRecebimento>(
        QStringLiteral("TFormSubViewHistoricoRecebimento"));
    acao->SetIdContrato(AContexto.IdContrato);
    acao->SetNomeTitular(textoTitularContrato(AContexto));
    acao->Execute();
    acao.ShowModal();
}

void historicoRecebimentoImportacao(const TContratoAcoesContexto &AContexto)
{
    // Same steps as historicoRecebimento, on the import history view.
    auto acao = criarViewDoContrato<IFormSubViewHistoricoRecebimentoSelbra>(
        QStringLiteral("TFormSubViewHistoricoRecebimentoSelbra"));
    acao->SetIdCliente(AContexto.IdContrato);
    acao->SetNomeTitular(textoTitularContrato(AContexto));
    acao->Execute();
    acao.ShowModal();
}

void processamentoImportacao(const TContratoAcoesContexto &AContexto)
{
    auto acao = criarViewDoContrato<IFormViewProcessamentoImportacao>(
        QStringLiteral("TFormViewProcessamentoImportacao"));
    acao->SetIdContrato(AContexto.IdContrato);
    // The second argument is the same flag imprimirDependentes takes from MoverApoio, so this view
    // also moves the side area into its container.
    acao.ShowModal(false, true);
}

void ocorrenciaContrato(const TContratoAcoesContexto &AContexto, bool ASomenteLeitura)
{
    // Owned here and destroyed once ShowViewModal returns and this function ends.
    std::unique_ptr<TFormSubViewOcorrenciaManual> view(
        TFormBase::Create<TFormSubViewOcorrenciaManual>());
    view->SetSomenteLeitura(ASomenteLeitura);
    view->SetIdObjeto(AContexto.IdContrato);
    view->SetNomeClasse(kAcoesContratoClasse);
    // Read-only mode searches the contract's existing occurrences before showing; the editable
    // mode runs no search first.
    if (ASomenteLeitura)
        view->pesquisarOcorrencias();
    ShowViewModal(*view);
}

void alterarMotivoEncerramento(const TContratoAcoesContexto &AContexto)
{
    std::unique_ptr<TFormSubViewContratoAlterarMotivoEncerramento> view(
        TFormBase::Create<TFormSubViewContratoAlterarMotivoEncerramento>());
    // Only the contract id is set before showing; unlike the other view actions, no permissions
    // are read here.
    view->SetIdContrato(AContexto.IdContrato);
    ShowViewModal(*view);
}

void cancelamentoFinanceiro(const TContratoAcoesContexto &AContexto)
{
    auto acao
        = criarViewDoContrato<IViewContrato>(QStringLiteral("TFormViewCancelamentoFinanceiro"));
    acao->ExecuteAndDisableControl(AContexto.IdContrato);
    // Set before ShowModal, so the view already knows it is hosted when it opens.
    acao->SetIsViewModal(true);
    acao.ShowModal();
}

// One print of the members print window: its flags, its title and whether the side area moves
// into the container.
struct TImpressaoDependentes
{
    // Applied to the filter window after the contract id is set and before Execute.
    std::function<void(IFormReportFilterDependenteContrato &)> Flags;
    QString Titulo;
    bool MoverApoio = false;
};

void imprimirDependentes(const TContratoAcoesContexto &AContexto,
                         const TImpressaoDependentes &AImpressao)
{
    // Created directly by class name, without the permissions read done by criarViewDoContrato.
    auto acao = CreateViewByClassName<IFormReportFilterDependenteContrato>(
        QStringLiteral("TFormReportFilterDependenteContrato"));
    acao->SetIdContrato(AContexto.IdContrato);
    // Must come before Execute, which builds the print with the flags the window has by then.
    AImpressao.Flags(*acao);
    acao->Execute(AImpressao.Titulo);
    acao.ShowModal(false, AImpressao.MoverApoio);
}

// The choice of a menu that prints it. The menu is off the side area while its choice runs, so no
// second filter window opens over the first.
TNotifyEvent impressaoDoMenu(const TContratoAcoesContexto &AContexto,
                             TImpressaoDependentes AImpressao)
{
    // Context and print are captured by value, so the event keeps working after the menu-building
    // function's locals are gone.
    return TNotifyEvent([AContexto, AImpressao = std::move(AImpressao)](QObject *) {
        imprimirDependentes(AContexto, AImpressao);
    });
}

TImpressaoDependentes contratoProprio()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                // Each print sets its own flag and sets several others explicitly; the lists
                // differ, e.g. this print turns the age-range filter off while propostaAdesao
                // turns it on.
                f.SetIsContratoProprio(true)
                    .SetIsFilterFaixaEtaria(false)
                    .SetIsCertificadoMapfre(false)
                    .SetIsGuiaConvenio(false);
            },
             QStringLiteral("Contrato Próprio"),
             true };
}

TImpressaoDependentes propostaAdesao()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                f.SetIsPropostaAdesao(true)
                    .SetIsContratoProprio(false)
                    .SetIsFilterFaixaEtaria(true)
                    .SetIsCertificadoMapfre(false)
                    .SetIsPropostaOrCertificado(true)
                    .SetIsGuiaConvenio(false);
            },
             QStringLiteral("Proposta de Adesão"),
             false };
}

TImpressaoDependentes contratoLgpd()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                f.SetIsContratoLGPD(true)
                    .SetIsContratoProprio(false)
                    .SetIsCertificadoMapfre(false)
                    .SetIsPropostaOrCertificado(false)
                    .SetIsGuiaConvenio(false);
            },
             QStringLiteral("Contrato LGPD"),
             false };
}

// The model number picks the card flag and the title, e.g. 2 gives SetIsCartaoPvcModelo2 and
// "Cartão de Descontos - Modelo 2".
TImpressaoDependentes cartaoDesconto(int AModelo)
{
    return { [AModelo](IFormReportFilterDependenteContrato &f) {
                switch (AModelo) {
                case 1:
                    f.SetIsCartaoPvcModelo1(true);
                    break;
                case 2:
                    f.SetIsCartaoPvcModelo2(true);
                    break;
                case 3:
                    f.SetIsCartaoPvcModelo3(true);
                    break;
                // Any number other than 1 to 3 selects model 4; the menus only pass 1 to 4.
                default:
                    f.SetIsCartaoPvcModelo4(true);
                    break;
                }
                // Applied whatever model was chosen.
                f.SetIsFilterFaixaEtaria(false).SetIsGuiaConvenio(false);
            },
             QStringLiteral("Cartão de Descontos - Modelo %1").arg(AModelo),
             true };
}

TImpressaoDependentes certificadoSeguro()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                // Same flag set as propostaAdesao except SetCertificadoSeguro and
                // SetIsCertificadoMapfre(true) take the place of the proposal flags.
                f.SetCertificadoSeguro(true)
                    .SetIsContratoProprio(false)
                    .SetIsFilterFaixaEtaria(true)
                    .SetIsCertificadoMapfre(true)
                    .SetIsPropostaOrCertificado(true)
                    .SetIsGuiaConvenio(false);
            },
             QStringLiteral("Certificado do Seguro"),
             false };
}

TImpressaoDependentes alteracaoDependentes()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                f.SetIsAlteracaoDependentes(true).SetIsGuiaConvenio(false);
            },
             QStringLiteral("Alteração/Inclusão de Dependentes"),
             true };
}

TImpressaoDependentes guiaConvenio()
{
    return { [](IFormReportFilterDependenteContrato &f) {
                f.SetIsGuiaConvenio(true)
                    .SetIsContratoProprio(false)
                    .SetIsCertificadoMapfre(false)
                    .SetIsPropostaOrCertificado(false);
            },
             QStringLiteral("Emissão de Guia de Convenio"),
             true };
}

// A report printed by its resource through a report window whose filter takes one property,
// "value#display text".
void imprimirRelatorioPorRecurso(const QString &AFormClassName,
                                 const QString &AResource,
                                 const QString &AProperty,
                                 const QString &AValor)
{
    // The filter is a map with a single entry, the property name mapped to its "value#display
    // text".
    ImprimirRelatorioPorRecurso(AFormClassName, AResource, { { AProperty, AValor } });
}

void imprimirRelatorioCobranca(const QString &AResource,
                               const QString &AProperty,
                               const QString &AValor)
{
    imprimirRelatorioPorRecurso(
        QStringLiteral("TFormCobrancaFilterReport"), AResource, AProperty, AValor);
}

} // namespace

TContratoAcoesContexto TContratoAcoesContexto::FromRow(const TContratoFrameAdapter &ARow)
{
    TContratoAcoesContexto contexto;
    // Raises the conversion error when the tag is not an integer; unlike the number below, there
    // is no fallback.
    contexto.IdContrato = StrToInt64(ARow.TagString);
    contexto.NomeTitular = ARow.LabelTitular->text();
    contexto.IdPessoaTitular = ARow.IdPessoaTitular;
    std::int64_t numero = 0;
    // An empty or non-numeric code label leaves the number at 0 rather than failing.
    contexto.NumeroContrato = TryStrToInt64(ARow.LabelCodigo->text(), numero) ? numero : 0;
    return contexto;
}

TFormMenuPrint &TContratoAcoes::MenuLateral() const
{
    // Copied so the buttons hold the contract by value and do not depend on the lifetime of this
    // TContratoAcoes.
    const TContratoAcoesContexto c = m_contexto;
    const auto acaoView = [c](void (*AAcao)(const TContratoAcoesContexto &)) {
        // Wraps a plain action function so that its run goes through executarAcaoContrato with the
        // copied context.
        return TNotifyEvent([c, AAcao](QObject *) { executarAcaoContrato([&] { AAcao(c); }); });
    };
    TFormMenuPrint &menu = TFormMenuPrint::New();
    const auto impressao = [c](TImpressaoDependentes AImpressao) {
        return impressaoDoMenu(c, std::move(AImpressao));
    };
    // AResource is always a string literal here, so the pointer the event keeps stays valid for as
    // long as the event exists.
    const auto relatorio = [c](const char *AResource) {
        return TNotifyEvent([c, AResource](QObject *) {
            // A fresh TContratoAcoes is built from the copy, since the event cannot refer to this
            // one.
            TContratoAcoes(c).ImprimirRelatorioContrato(QLatin1String(AResource));
        });
    };
    const QString idContrato = QString::number(c.IdContrato);
    const QString idPessoa = QString::number(c.IdPessoaTitular);

    menu.TitleMenu(c.NomeTitular)
        .AddButton(QStringLiteral("Cobrança"), true)
        .AddButton(QStringLiteral("Gerador de Cobrança"), acaoView(gerarCobrancaContrato))
        .AddButton(QStringLiteral("Recebimento de Contrato"), acaoView(recebimentoContrato))
        .AddButton(QStringLiteral("Histórico de Recebimento"), acaoView(historicoRecebimento))
        .AddButton(QStringLiteral("Histórico de Recebimento (Importação)"),
                   acaoView(historicoRecebimentoImportacao))
        .AddButton(QStringLiteral("Processamento Pós-Importação"),
                   acaoView(processamentoImportacao))
        .AddButton(QStringLiteral("Ocorrências"), true)
        .AddButton(QStringLiteral("Ocorrência Manual"), TNotifyEvent([c](QObject *) {
                       executarAcaoContrato([&] { ocorrenciaContrato(c, false); });
                   }))
        .AddButton(QStringLiteral("Visualizar Ocorrências"), TNotifyEvent([c](QObject *) {
                       executarAcaoContrato([&] { ocorrenciaContrato(c, true); });
                   }))
        .AddButton(QStringLiteral("Alterar Motivo de Encerramento do Contrato"),
                   acaoView(alterarMotivoEncerramento))
        .AddButton(QStringLiteral("Títulos"), true)
        .AddButton(QStringLiteral("Cancelamento do Financeiro"), acaoView(cancelamentoFinanceiro))
        .AddButton(QStringLiteral("Impressões"), true)
        .AddButton(QStringLiteral("Contrato Próprio"), impressao(contratoProprio()))
        .AddButton(QStringLiteral("Proposta de Adesão"), impressao(propostaAdesao()))
        .AddButton(QStringLiteral("Contrato LGPD"), impressao(contratoLgpd()));
    // Four card buttons, models 1 to 4, in order.
    for (int modelo = 1; modelo <= 4; ++modelo)
        menu.AddButton(QStringLiteral("Cartão de Desconto Modelo %1").arg(modelo),
                       impressao(cartaoDesconto(modelo)));
    menu.AddButton(QStringLiteral("Listagem de Emissão de Cartão"), relatorio("emissao-cartao"))
        .AddButton(QStringLiteral("Ficha Cadastral"), relatorio("ficha-cadastral"))
        .AddButton(QStringLiteral("Certificado do Seguro"), impressao(certificadoSeguro()))
        .AddButton(QStringLiteral("Histórico de Recebimento"), TNotifyEvent([idPessoa](QObject *) {
                       // Filtered by the holder's person id, which is both value and display text:
                       // id 57 gives "57#57".
                       imprimirRelatorioCobranca(QStringLiteral("historico-recebimento"),
                                                 QStringLiteral("IdPessoa"),
                                                 idPessoa + u'#' + idPessoa);
                   }))
        .AddButton(QStringLiteral("Histórico de Recebimento (Importação)"),
                   TNotifyEvent([idContrato, nome = c.NomeTitular](QObject *) {
                       // Filtered by the contract id, with the holder name as the display text.
                       imprimirRelatorioCobranca(QStringLiteral("historico-recebimento-selbra"),
                                                 QStringLiteral("IdContrato"),
                                                 idContrato + u'#' + nome);
                   }))
        .AddButton(QStringLiteral("Termo de Carência"), relatorio("termo-carencia"))
        .AddButton(QStringLiteral("Termo de Suspensão"), relatorio("termo-suspensao"))
        .AddButton(QStringLiteral("Termo de Alteração de Dependentes"),
                   impressao(alteracaoDependentes()))
        .AddButton(QStringLiteral("Termo de Cancelamento do Contrato"),
                   relatorio("cancelamento-contrato"))
        .AddButton(QStringLiteral("Emissão de Guia de Convenio"), impressao(guiaConvenio()))
        .SetCloseAfterClick(true)
        .Execute();
    return menu;
}

TFormMenuPrint &TContratoAcoes::MenuOpcoesImpressao() const
{
    const TContratoAcoesContexto c = m_contexto;
    // A separate menu instance, holding a subset of the prints and in a different order from the
    // side menu's print section.
    TFormMenuPrint &menu = TFormMenuPrint::New();
    const auto impressao = [c](TImpressaoDependentes AImpressao) {
        return impressaoDoMenu(c, std::move(AImpressao));
    };
    menu.TitleMenu(c.NomeTitular)
        .AddButton(QStringLiteral("Contrato Próprio"), impressao(contratoProprio()))
        .AddButton(QStringLiteral("Contrato LGPD"), impressao(contratoLgpd()));
    for (int modelo = 1; modelo <= 4; ++modelo)
        menu.AddButton(QStringLiteral("Cartão de Desconto Modelo %1").arg(modelo),
                       impressao(cartaoDesconto(modelo)));
    menu.AddButton(QStringLiteral("Proposta de Adesão"), impressao(propostaAdesao()))
        .AddButton(QStringLiteral("Certificado do Seguro"), impressao(certificadoSeguro()))
        .SetCloseAfterClick(false)
        .Execute();
    return menu;
}

void TContratoAcoes::ImprimirRelatorioContrato(const QString &AResource) const
{
    // The contract id serves as both value and display text: 812 gives "812#812".
    const QString id = QString::number(m_contexto.IdContrato);
    imprimirRelatorioPorRecurso(QStringLiteral("TFormContratoFilterReport"),
                                AResource,
                                QStringLiteral("IdContrato"),
                                id + u'#' + id);
}

QString TContratoAcoes::TextoAviso(const QString &AAviso, const QString &AInformacoesObito)
{
    // With no death information the warning is returned unchanged; otherwise the alert header and
    // the information follow it after a blank line.
    if (AInformacoesObito.isEmpty())
        return AAviso;
    return AAviso + QStringLiteral("\r\n\r\nALERTA SOBRE ORDEM DE SERVIÇO VINCULADA:\r\n")
        + AInformacoesObito;
}

void TContratoAcoes::MostrarAviso(TContratoPresenter &APresenter,
                                  const QString &AAviso,
                                  std::int64_t AIdContrato)
{
    // Stays empty when the read fails, so the alert still shows the warning alone.
    QString obitos;
    try {
        obitos = APresenter.findInformacoesObito(AIdContrato);
    } catch (...) {
        // The list's window closed while it read: no warning opens over it.
        TDravikHandleException::PassStepOfClosedWindow();
        // Told; the contract's own note is still shown.
        TDravikHandleException::Handle(std::current_exception());
    }
    const QString texto = TextoAviso(AAviso, obitos);
    // The alert is owned here and handed to the container as a raw pointer; it is destroyed only
    // after Execute returns.
    std::unique_ptr<TFormAlert> alerta(TFormBase::Create<TFormAlert>());
    alerta->MemoAviso->setPlainText(texto);
    auto container = TFormContainer::New();
    container->SetFormView(alerta.get());
    container->Execute();
}

void TContratoAcoes::GerarNumerosSorteio(TAniIndicator *ALoading)
{
    // The question prefix asks for a yes or no; any answer other than mrYes ends here with nothing
    // started.
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("geração de números de sorteio") }))
        != mrYes)
        return;
    // A generation whose reply never came may still be running: asked about before another.
    if (!TContratoPresenter::AcaoNumerosSorteioFaltantes().Liberar())
        return;
    // Shared by the start and finish callbacks: the first creates and runs the overlay, and the
    // last resets it, which destroys the overlay.
    auto overlay = std::make_shared<std::unique_ptr<TFormContainer>>();
    // Becomes null if the indicator is destroyed while the worker runs, so both callbacks then
    // leave it alone.
    const QPointer<TAniIndicator> loading(ALoading);
    TUtils::CustomThread(
        [overlay, loading] {
            *overlay = TFormContainer::New();
            (*overlay)->Execute();
            if (loading) {
                // Raised after the overlay is executed, so the indicator is shown on top of it.
                loading->raise();
                loading->setEnabled(true);
                loading->setVisible(true);
            }
        },
        [] { TContratoPresenter::AtualizarNumerosSorteioFaltantes(); },
        [overlay, loading](bool) {
            // Runs whatever the bool reports: the indicator is hidden and lowered, then the
            // overlay is removed.
            if (loading) {
                loading->setEnabled(false);
                loading->setVisible(false);
                loading->lower();
            }
            overlay->reset();
        },
        [](const TWorkerThread &sender) {
            // A thread that died with an exception hands that exception to the application's
            // handler.
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [](const QString &message) { TAppUtils::UtilsException(message); });
}
