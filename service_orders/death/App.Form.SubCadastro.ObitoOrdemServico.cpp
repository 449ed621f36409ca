/*
 * Edits the death record of a service order on three pages: general data, certificate and
 * documents, and wake and burial. The constructor lays out the controls, fillListControl binds
 * them to the presenter's manager, and the deceased lookup feeds aplicarFalecido. aplicarFalecido
 * first clears what the former deceased left, then shows the new person. For a person with a
 * contract it reads the carência text through lerTextoCarencia and may add the contract's
 * services, with the host's Proc callbacks carrying each effect to the order. LerAdiante starts a
 * stored record's reads early, and the pair m_carenciaAdianteDe and m_carenciaAdiante lets
 * lerTextoCarencia take that text only for the same person; DropLeiturasAdiante lets all of it go.
 */
#include "App.Form.SubCadastro.ObitoOrdemServico.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.GrupoPage.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Placement.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Utils.h"
#include "App.Service.Carencia.h"
#include "Common.Dto.Pessoa.h"
#include "Common.Dto.TextoCarencia.h"

#include "Align.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "TabControl.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroObitoOrdemServico)

TFormSubCadastroObitoOrdemServico::TFormSubCadastroObitoOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroObitoOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("informações sobre o Óbito"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDataObito, DateEditDataObito, u"DataObito", 8, 8, 130);
    place.Field(LabelPessoaFalecido, EditPessoaFalecido, u"PessoaFalecido", 149, 8, 400);
    // The contract details sit in their own layout, so a single setVisible shows or hides all
    // eight captions together; aplicarFalecido shows the layout only for a person with a contract.
    LayoutInformacoesFalecido = new TLayout(VertScrollBoxControls->content(),
                                            QStringLiteral("LayoutInformacoesFalecido"));
    LayoutInformacoesFalecido->setPosition(8, 66);
    LayoutInformacoesFalecido->setSize(580, 44);
    const TPlacement info(LayoutInformacoesFalecido, 0, 0);
    LabelTitleNumeroContrato = info.Caption(
        QStringLiteral("LabelTitleNumeroContrato"), 0, 0, QStringLiteral("Número do Contrato:"));
    LabelNumeroContrato = info.Caption(QStringLiteral("LabelNumeroContrato"), 130, 0);
    LabelTitleParentesco = info.Caption(
        QStringLiteral("LabelTitleParentesco"), 290, 0, QStringLiteral("Parentesco:"));
    LabelParentesco = info.Caption(QStringLiteral("LabelParentesco"), 370, 0);
    LabelTitlePlano
        = info.Caption(QStringLiteral("LabelTitlePlano"), 0, 22, QStringLiteral("Plano:"));
    LabelPlano = info.Caption(QStringLiteral("LabelPlano"), 130, 22);
    LabelTitleIdade
        = info.Caption(QStringLiteral("LabelTitleIdade"), 290, 22, QStringLiteral("Idade:"));
    LabelIdade = info.Caption(QStringLiteral("LabelIdade"), 370, 22);
    // The open-charges caption lies outside the contract layout because it is shown for any chosen
    // deceased, whether or not that person has a contract.
    LabelQuantidadeParcelasAbertas
        = place.Caption(QStringLiteral("LabelQuantidadeParcelasAbertas"), 8, 118);
    LabelInformacaoCarencia = place.Caption(QStringLiteral("LabelInformacaoCarencia"), 8, 160);

    // Each NewGrupoPage adds a page to TabControlCadastro; changeListMenuGrupo later gives each
    // page its menu title and its first control.
    VertScrollBoxCertidao = NewGrupoPage(TabControlCadastro, QStringLiteral("Certidao"));
    const TPlacement certidao(VertScrollBoxCertidao->content(), 18, 30);
    certidao.Field(LabelLocalObito, EditLocalObito, u"LocalObito", 8, 8, 279);
    certidao.Field(LabelCertidaoObito, EditCertidaoObito, u"CertidaoObito", 298, 8, 279);
    certidao.Field(LabelMedico, EditMedico, u"Medico", 8, 66, 279);
    certidao.Field(LabelCrm, EditCrm, u"Crm", 298, 66, 130);
    certidao.Field(LabelFumdec, EditFumdec, u"Fumdec", 8, 124, 130);
    certidao.Field(
        LabelResponsavelFumdec, EditResponsavelFumdec, u"ResponsavelFumdec", 149, 124, 428);
    certidao.Field(LabelCadastroObito, EditCadastroObito, u"CadastroObito", 8, 182, 279);
    certidao.Field(LabelDeclaracaoObito, EditDeclaracaoObito, u"DeclaracaoObito", 298, 182, 279);
    certidao.Control(CheckBoxIsCorpoNecropsiado, u"IsCorpoNecropsiado", 8, 240, 200, 22);
    CheckBoxIsCorpoNecropsiado->setText(QStringLiteral("Corpo Necropsiado?"));
    LabelCausaObito = certidao.Caption(QStringLiteral("LabelCausaObito"), 8, 272);
    certidao.Control(MemoCausaObito, u"CausaObito", 8, 290, 569, 80);

    VertScrollBoxInformacoesFalecido
        = NewGrupoPage(TabControlCadastro, QStringLiteral("InformacoesFalecido"));
    const TPlacement velorio(VertScrollBoxInformacoesFalecido->content(), 18, 30);
    velorio.Field(LabelTamanho, EditTamanho, u"Tamanho", 8, 8, 130);
    velorio.Field(LabelPeso, EditPeso, u"Peso", 149, 8, 130);
    velorio.Field(LabelListaReligiao, EditListaReligiao, u"ListaReligiao", 290, 8, 287);
    velorio.Field(LabelParticularidade, EditParticularidade, u"Particularidade", 8, 66, 569);
    velorio.Field(LabelLocalVelorio, EditLocalVelorio, u"LocalVelorio", 8, 124, 428);
    velorio.Field(LabelHorarioVelorio, EditHorarioVelorio, u"HorarioVelorio", 447, 124, 130);
    velorio.Field(LabelPessoaCemiterio, EditPessoaCemiterio, u"PessoaCemiterio", 8, 182, 400);
    velorio.Field(
        LabelHorarioSepultamento, EditHorarioSepultamento, u"HorarioSepultamento", 447, 182, 130);
    LabelObservacao = velorio.Caption(QStringLiteral("LabelObservacao"), 8, 240);
    velorio.Control(MemoObservacao, u"Observacao", 8, 258, 569, 80);

    // Both start hidden, since no deceased is known yet; afterNovo and aplicarFalecido hide them
    // again on each reset.
    LabelQuantidadeParcelasAbertas->setVisible(false);
    LayoutInformacoesFalecido->setVisible(false);
    SetControlFocus(DateEditDataObito);
}

TFormSubCadastroObitoOrdemServico::~TFormSubCadastroObitoOrdemServico() = default;

// One menu group per page, in page order, each opening on that page's first field.
void TFormSubCadastroObitoOrdemServico::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Gerais"),
                 VertScrollBoxControls,
                 DateEditDataObito,
                 nullptr,
                 nullptr,
                 false);
    AddMenuGrupo(QStringLiteral("Certidões/Documentos Óbito"),
                 VertScrollBoxCertidao,
                 EditLocalObito,
                 nullptr,
                 nullptr,
                 false);
    AddMenuGrupo(QStringLiteral("Velório/Sepultamento"),
                 VertScrollBoxInformacoesFalecido,
                 EditTamanho,
                 nullptr,
                 nullptr,
                 false);
}

// The top text is the date of death as typed, so it is empty while the date is empty.
void TFormSubCadastroObitoOrdemServico::fillTopText()
{
    LabelTopText->setText(DateEditDataObito->text());
}

void TFormSubCadastroObitoOrdemServico::fillListControl()
{
    // The base's bindings come first; the ones below are added to the same manager.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // texto binds an upper-cased text field with a length limit and its caption, then returns the
    // binding, so a caller can chain Lookup or Cadastro onto it.
    const auto texto
        = [&manager](QWidget *AControl, const QString &ATitle, int AMax, TLabel *ACaption) {
              return manager.Bind(AControl, ATitle).Upper().MaxLength(AMax).Caption(ACaption);
          };
    manager.Bind(DateEditDataObito, QStringLiteral("Data do Óbito"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataObito);
    texto(EditPessoaFalecido, QStringLiteral("Falecido"), 100, LabelPessoaFalecido)
        .Lookup(QStringLiteral("TPesquisaPessoaFalecido"), QStringLiteral("NEP"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"))
        .WarnBeforeSearch([this](TItemControl *) {
            // When no warning is set, the search simply goes on.
            if (ProcVerificarServicos)
                ProcVerificarServicos();
        })
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search event passes the person; any other event passes null, which clears the
            // shown data and the carência. The dynamic_cast also yields null for a record that is
            // not a TPessoaDto.
            aplicarFalecido(AEvent == TTypeEventProc::epSearch
                                ? dynamic_cast<const TPessoaDto *>(ARecord)
                                : nullptr,
                            TItemControl::PickProposes());
        });
    texto(EditLocalObito, QStringLiteral("Local do Óbito"), 100, LabelLocalObito);
    texto(EditCertidaoObito, QStringLiteral("Certidão de Óbito/Atestado"), 100, LabelCertidaoObito);
    texto(EditMedico, QStringLiteral("Médico"), 100, LabelMedico);
    texto(EditCrm, QStringLiteral("CRM"), 30, LabelCrm);
    texto(EditFumdec, QStringLiteral("FUMDEC"), 30, LabelFumdec);
    texto(EditResponsavelFumdec, QStringLiteral("Responsável FUMDEC"), 100, LabelResponsavelFumdec);
    texto(EditCadastroObito, QStringLiteral("Cadastro do Óbito"), 100, LabelCadastroObito);
    texto(EditDeclaracaoObito, QStringLiteral("Declaração do Óbito"), 100, LabelDeclaracaoObito);
    // The default is given as the text "False", not as a bool.
    manager.Bind(CheckBoxIsCorpoNecropsiado, QStringLiteral("Corpo Necropsiado?"))
        .Default(QStringLiteral("False"));
    manager.Bind(MemoCausaObito, QStringLiteral("Causa do Óbito")).Upper().Caption(LabelCausaObito);
    manager.Bind(EditTamanho, QStringLiteral("Tamanho"))
        .Format(TFormatterEdit::Valor)
        .Decimals(3)
        .MaxLength(15)
        .Caption(LabelTamanho);
    manager.Bind(EditPeso, QStringLiteral("Peso"))
        .Format(TFormatterEdit::Valor)
        .Decimals(3)
        .MaxLength(15)
        .Caption(LabelPeso);
    texto(EditParticularidade, QStringLiteral("Particularidades"), 300, LabelParticularidade);
    texto(EditListaReligiao, QStringLiteral("Religião"), 100, LabelListaReligiao)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("RELIGIAO"));
    texto(EditLocalVelorio, QStringLiteral("Local do Velório"), 100, LabelLocalVelorio);
    manager.Bind(EditHorarioVelorio, QStringLiteral("Horário do Velório"))
        .Format(TFormatterEdit::Time)
        .MaxLength(10)
        .Caption(LabelHorarioVelorio);
    // The cemetery is a person record, searched with the same "NEP" argument as the deceased, but
    // without the services hooks or the warning.
    texto(EditPessoaCemiterio, QStringLiteral("Cemitério"), 100, LabelPessoaCemiterio)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    manager.Bind(EditHorarioSepultamento, QStringLiteral("Horário Sepultamento"))
        .Format(TFormatterEdit::Time)
        .MaxLength(10)
        .Caption(LabelHorarioSepultamento);
    // Unlike MemoCausaObito, this memo is capped at 300 characters.
    manager.Bind(MemoObservacao, QStringLiteral("Observações"))
        .Upper()
        .MaxLength(300)
        .Caption(LabelObservacao);
}

// A new record has no deceased yet, so the captions a former record's deceased left visible are
// hidden again.
void TFormSubCadastroObitoOrdemServico::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    LabelQuantidadeParcelasAbertas->setVisible(false);
    LayoutInformacoesFalecido->setVisible(false);
}

// AEscolhido true means the person came from the user's pick, so the order's services may change;
// false means a stored record is being shown, and the services stay as they are.
void TFormSubCadastroObitoOrdemServico::aplicarFalecido(const TPessoaDto *APessoa, bool AEscolhido)
{
    // The deceased's waiting-period text and services are read before the order goes on; a
    // back end that is down fails both, and is told once.
    const TBusySign busy(topWindow());
    const TPesquisaBatch lote;
    LabelQuantidadeParcelasAbertas->setVisible(false);
    LayoutInformacoesFalecido->setVisible(false);
    LabelInformacaoCarencia->setText(QString());
    // Only the carência base is zeroed here. m_idPessoaFalecido and m_numeroContratoFalecido keep
    // the last person with a contract until another such person replaces them.
    m_baseCalculoCarencia = 0;
    // The former deceased's carência goes with them: an item added by hand takes it no more,
    // neither its discount nor its waiting-period item. A person with a contract reads their own.
    if (m_textoCarencia) {
        m_textoCarencia.reset();
        if (ProcCallTextoCarencia)
            ProcCallTextoCarencia();
    }
    // A cleared lookup stops here: everything is hidden and ProcCallTextoCarencia has already
    // handed on that the text is gone.
    if (!APessoa)
        return;
    // The open-charges caption shows for every chosen person; only the contract layout depends on
    // NumeroContrato.
    LabelQuantidadeParcelasAbertas->setVisible(true);
    // A contract means NumeroContrato above 0; a person with 0 or a negative number takes the else
    // path.
    if (APessoa->NumeroContrato > 0) {
        // The contract's services need nothing the carência brings: their read goes beside it.
        if (AEscolhido && ProcInserirServicos && ProcAdiantarServicos)
            ProcAdiantarServicos(APessoa->Id);
        // This waits for the text, takes LerAdiante's read when that read was for this same Id,
        // and ends by calling ProcCallTextoCarencia.
        lerTextoCarencia(APessoa->Id);
        LayoutInformacoesFalecido->setVisible(true);
        LabelNumeroContrato->setText(QString::number(APessoa->NumeroContrato));
        LabelParentesco->setText(APessoa->Parentesco);
        LabelIdade->setText(TAppUtils::Idade(APessoa->DataNascimento));
        LabelPlano->setText(APessoa->Plano);
        m_numeroContratoFalecido = APessoa->NumeroContrato;
        m_idPessoaFalecido = APessoa->Id;
        m_baseCalculoCarencia = APessoa->BaseCalculoCarencia;
        // Only the user's choice replaces the order's automatic services; a record opened with
        // its stored deceased keeps the items it was saved with.
        if (AEscolhido && ProcInserirServicos)
            inserirServicos();
    } else if (AEscolhido && ProcRemoverServicos) {
        // The former deceased's services go, as the warning before the search said.
        ProcRemoverServicos();
    }
    // A text read ahead that this person did not take (one without a contract) goes unread.
    m_carenciaAdianteDe = 0;
    // On the contract path, lerTextoCarencia has already cleared this pair, so these two lines
    // matter only for a person without a contract.
    m_carenciaAdiante.reset();
    // When ExisteTitulosVinculados is true, this sentence is kept only if both counts below are 0;
    // any nonzero count replaces it.
    LabelQuantidadeParcelasAbertas->setText(APessoa->ExisteTitulosVinculados ? QStringLiteral(
                                                "Não há parcelas em aberto do falecido no sistema.")
                                                                             : QString());
    if (APessoa->QuantidadeParcelasAbertasContrato == 0
        && APessoa->QuantidadeParcelasAbertasAvulsas == 0)
        return;
    // Example: with 2 contract charges and 1 loose charge, the label reads the contract sentence
    // with 2, then "\r\n", then the avulsa sentence with 1. With loose charges only, it starts at
    // the avulsa sentence, with no break.
    QString texto;
    if (APessoa->QuantidadeParcelasAbertasContrato != 0)
        texto = QStringLiteral("Há %1 cobrança(s) de contrato em aberto no sistema.")
                    .arg(APessoa->QuantidadeParcelasAbertasContrato);
    if (APessoa->QuantidadeParcelasAbertasAvulsas != 0) {
        if (!texto.isEmpty())
            texto += QStringLiteral("\r\n");
        texto += QStringLiteral("Há %1 cobrança(s) avulsa(s) em aberto no sistema.")
                     .arg(APessoa->QuantidadeParcelasAbertasAvulsas);
    }
    LabelQuantidadeParcelasAbertas->setText(texto);
}

void TFormSubCadastroObitoOrdemServico::LerAdiante(const TObitoOrdemServicoDto &AObito)
{
    // Reads made for a previously shown record are let go before the new ones start.
    DropLeiturasAdiante();
    FPresenter->ManagerControls().SendPesquisasAhead(AObito);
    const std::int64_t falecido = AObito.IdPessoaFalecido;
    // With no stored deceased (an id of 0 or less), only the lookups are read ahead, and the
    // carência pair stays cleared.
    if (falecido <= 0)
        return;
    // Read only for a deceased with a contract, which the deceased's own read tells: sent beside
    // it, it is let go unread for one without.
    m_carenciaAdianteDe = falecido;
    m_carenciaAdiante
        = std::make_unique<TValueReadAhead<std::unique_ptr<TTextoCarenciaDto>>>([falecido] {
              TCarenciaService carencias;
              return carencias.GetTextoCarencia(falecido, 0);
          });
}

// Lets go of every pending read: the manager's lookups, and the carência text together with the id
// it was read for.
void TFormSubCadastroObitoOrdemServico::DropLeiturasAdiante()
{
    FPresenter->ManagerControls().DropPesquisasAhead();
    m_carenciaAdianteDe = 0;
    m_carenciaAdiante.reset();
}

// Sets m_textoCarencia from the read-ahead text or from a fresh read, shows it in
// LabelInformacaoCarencia and hands it on. ProcCallTextoCarencia is called when set, even after a
// failed read.
void TFormSubCadastroObitoOrdemServico::lerTextoCarencia(std::int64_t AIdPessoa)
{
    // Cleared first, so a failed or empty read leaves no earlier text behind.
    m_textoCarencia.reset();
    std::unique_ptr<TTextoCarenciaDto> texto;
    // The text sent ahead for this very person, else a read of its own.
    std::unique_ptr<TValueReadAhead<std::unique_ptr<TTextoCarenciaDto>>> adiante
        = std::move(m_carenciaAdiante);
    // The pending read always leaves the member, and the owner id goes back to 0, whether the read
    // is used or not. For example, a read LerAdiante sent for id 5 is discarded when this call is
    // for id 8; it is not kept for later.
    if (std::exchange(m_carenciaAdianteDe, 0) != AIdPessoa)
        adiante.reset();
    try {
        if (adiante) {
            // Take sits inside the try, so a failure it raises is handled the same way as a failed
            // direct read.
            texto = adiante->Take();
        } else {
            // texto is captured by reference and read right after this call, so this relies on
            // runOffMainThread returning only once the lambda has run.
            TBasePresenter::runOffMainThread([&texto, AIdPessoa] {
                TCarenciaService carencias;
                texto = carencias.GetTextoCarencia(AIdPessoa, 0);
            });
        }
    } catch (...) {
        // No text: the items take no carência, and the clerk is told why.
        texto.reset();
        TPesquisa::TellFailure(std::current_exception());
    }
    // A text whose Texto is empty blanks the caption and is dropped: m_textoCarencia stays null,
    // so TextoCarencia() reports none.
    LabelInformacaoCarencia->setText(texto ? texto->Texto : QString());
    if (texto && !texto->Texto.isEmpty())
        m_textoCarencia = std::move(texto);
    if (ProcCallTextoCarencia)
        ProcCallTextoCarencia();
}

// Runs ProcInserirServicos between beginWait and endWait. Any exception is held until endWait has
// run, so the overlay comes down before the failure is told.
void TFormSubCadastroObitoOrdemServico::inserirServicos()
{
    std::unique_ptr<TFormContainer> overlay = beginWait();
    std::exception_ptr falha;
    try {
        ProcInserirServicos();
    } catch (...) {
        falha = std::current_exception();
    }
    endWait(overlay);
    // The former deceased's items stay; the order's save says why they do.
    if (falha)
        TPesquisa::TellFailure(falha);
}
