/*
 * Runs the "Segurados" child window of a contract: each member's person, kinship, draw number,
 * affiliation and discharge, its own beneficiary and service child windows, and the "Vincular
 * Planos" check-list of the contract's plans kept by the base TFormBaseSubCadastroVinculoPlano.
 * The constructor places the fields and takes the base's strip of select buttons, which only the
 * plan group shows. On save, beforeSaveStoredRow moves the member's links before beforeSave
 * prepares the plan rows if needed and writes them; afterSave then reloads and runs the holder's
 * list procedures, turning each failure into a warning. The side menu of a list row keeps that
 * row's ids for its actions: a death discharge, a change-term print and a contacts view.
 */
#include "App.Form.SubCadastro.DependenteContrato.h"

#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"
#include "App.Form.SubCadastro.ServicoDependente.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Membro.Lookup.h"
#include "App.Lib.PropertyText.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "App.Lib.CreateView.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Dto.Pessoa.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "DateUtils.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// Class name of the report window created for the change-term print.
const QString kFormContratoFilterReport = QStringLiteral("TFormContratoFilterReport");
// The kinship code of a contract's holder.
const QString kParentescoTitular = QStringLiteral("01");

// The member's link of a plan of a period in the work table of "Vincular Planos": the plan's
// stored row, or the row it was written for, or (a link that names neither) its plan and first
// due date.
QString dependenteContratoFiltroPlano(std::int64_t AIdPlanoPeriodo,
                                      std::int64_t AIdRegistro,
                                      std::int64_t AIdPlano,
                                      TDateTime APrimeiroVencimento)
{
    // The same key is built for a plan offered from the contract's table and for a row shown, so
    // an offered plan and its row match.
    return FiltroVinculoDoPlanoPeriodo(AIdPlanoPeriodo, AIdRegistro, AIdPlano, APrimeiroVencimento);
}

} // namespace

// The third base argument names the strip of select buttons. The beneficiary and service windows
// come in from the caller and are only kept as pointers here.
TFormSubCadastroDependenteContrato::TFormSubCadastroDependenteContrato(
    TFormSubCadastroServicoDependente *AServicos,
    TFormSubCadastroBeneficiarioDependenteContrato *ABeneficiarios,
    QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroDependenteContrato"),
              AParent,
              QStringLiteral("RectangleHeaderPlanoPeriodoContrato"))
    , FormServicoDependente(AServicos)
    , FormBeneficiarioDependenteContrato(ABeneficiarios)
{
    setWindowTitle(QStringLiteral("Segurados"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // Room on the right for the person window's button, which stands beside the edit.
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 420);
    // Age sits at left 480 on the person's line, past the 420-wide person edit and its button.
    place.Field(LabelIdade, EditIdade, u"Idade", 480, 8, 140);
    place.Field(LabelListaParentesco, EditListaParentesco, u"ListaParentesco", 8, 66, 280);
    place.Field(LabelNumeroSorteio, EditNumeroSorteio, u"NumeroSorteio", 300, 66, 168);
    place.Field(LabelDataFiliacao, DateEditDataFiliacao, u"DataFiliacao", 480, 66, 140);
    // The two check boxes take no label, so they are placed as plain controls.
    place.Control(CheckBoxIsEnviaEmail, u"IsEnviaEmail", 8, 120, 280);
    place.Control(CheckBoxIsPoliticamenteExposto, u"IsPoliticamenteExposto", 300, 120, 320);
    place.Field(LabelDataBaixa, DateEditDataBaixa, u"DataBaixa", 8, 160, 160);
    place.Field(
        LabelListaBaixaContrato, EditListaBaixaContrato, u"ListaBaixaContrato", 180, 160, 440);

    // The public member points at the base's strip, so the group handlers below can show or hide
    // it.
    RectangleHeaderPlanoPeriodoContrato = cabecalhoVinculos();
    SetControlFocus(EditPessoa);
}

TFormSubCadastroDependenteContrato::~TFormSubCadastroDependenteContrato() = default;

TDependenteContratoPresenter *TFormSubCadastroDependenteContrato::PresenterDependente() const
{
    // static_cast assumes the sub-record presenter is a TDependenteContratoPresenter.
    return static_cast<TDependenteContratoPresenter *>(PresenterSubCadastro());
}

void TFormSubCadastroDependenteContrato::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    // The base creation runs first; then beneficiaries and services are registered as this
    // window's child records.
    RegisterSubCadastro(FormServicoDependente);
    RegisterSubCadastro(FormBeneficiarioDependenteContrato);
    SetExecuteNewOnlyInThis(true);
    m_reloadDadosSubCadastros = false;
    // Cleared here; the contract connector sets it later through SetContratoPresenter, and every
    // use below checks it for null.
    m_contratoPresenter = nullptr;
}

void TFormSubCadastroDependenteContrato::changeListMenuGrupo()
{
    // Each group other than "Vincular Planos" hides the select buttons when shown, so they never
    // stay over another group.
    const auto semBotoesPlanos = [this] { RectangleHeaderPlanoPeriodoContrato->setVisible(false); };
    AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                 VertScrollBoxControls,
                 EditPessoa,
                 semBotoesPlanos,
                 nullptr,
                 false);
    AddSubCadastro(QStringLiteral("Beneficiários do Segurado"),
                   FormBeneficiarioDependenteContrato,
                   semBotoesPlanos,
                   false,
                   false);
    AddSubCadastro(QStringLiteral("Adicionais de Serviços"),
                   FormServicoDependente,
                   semBotoesPlanos,
                   false,
                   false);
    // The plan group shows the select buttons. It then builds its rows, or keeps those already
    // built as the clerk left them.
    AddMenuGrupo(
        QStringLiteral("Vincular Planos"),
        VertScrollBoxPlanoDependenteContrato,
        nullptr,
        [this] {
            RectangleHeaderPlanoPeriodoContrato->setVisible(true);
            mostrarGrupoVinculos();
        },
        nullptr,
        false);
}

void TFormSubCadastroDependenteContrato::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The person lookup also reports to procPesquisaPessoa, which checks the contract number and
    // fills the age.
    BindPessoaMembro(manager, EditPessoa, LabelPessoa, QStringLiteral("Nome"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            procPesquisaPessoa(ARecord, AEvent);
        });
    // Age is only displayed: it is skipped on save and disabled, and procPesquisaPessoa writes it.
    manager.Bind(EditIdade, QStringLiteral("Idade"))
        .Upper()
        .IgnoreSave()
        .Disabled()
        .Caption(LabelIdade);
    BindParentesco(manager, EditListaParentesco, LabelListaParentesco);
    manager.Bind(EditNumeroSorteio, QStringLiteral("Número Sorteio"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaNumeroSorteio"))
        .Disabled()
        .Caption(LabelNumeroSorteio);
    // Affiliation date is required and starts as today. The discharge date and its reason below
    // stay optional.
    manager.Bind(DateEditDataFiliacao, QStringLiteral("Data Filiação"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataFiliacao);
    manager.Bind(CheckBoxIsEnviaEmail, QStringLiteral("Permite envio de e-mail"));
    manager.Bind(CheckBoxIsPoliticamenteExposto, QStringLiteral("Pessoa politicamente exposta"));
    manager.Bind(DateEditDataBaixa, QStringLiteral("Data da Baixa"))
        .MaxLength(10)
        .Caption(LabelDataBaixa);
    manager.Bind(EditListaBaixaContrato, QStringLiteral("Motivo Baixa"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("BAIXA_CONTRATO"))
        .Caption(LabelListaBaixaContrato);
}

void TFormSubCadastroDependenteContrato::procPesquisaPessoa(TBaseDto *ARecord,
                                                            TTypeEventProc AEvent)
{
    // A record of another type gives null here and only clears the age below.
    const auto *pessoa = dynamic_cast<const TPessoaDto *>(ARecord);
    // Only a person the clerk chooses is checked: a stored member read into the form keeps its
    // person, whatever other contract that person also belongs to.
    const TItemControl *item = FPresenter->FindItemControl(QStringLiteral("EditPessoa"));
    // Without the person control the person counts as chosen; IsFillForm marks a value put in
    // while reading the record.
    const bool escolhida = !item || !item->IsFillForm;
    if (escolhida && m_contratoPresenter && pessoa && AEvent == TTypeEventProc::epSearch) {
        // The contract number stays 0 when the code control is missing or not a number, and 0
        // skips the check.
        std::int64_t numeroContrato = 0;
        if (const TItemControl *codigo
            = m_contratoPresenter->FindItemControl(QStringLiteral("EditCodigo")))
            // A code that is no number yet (the contract's save refuses it) checks nothing.
            if (!TPropertyText::ReadWholeNumber(
                    codigo->ValueControl(), TMemberKind::Int64, numeroContrato))
                numeroContrato = 0;
        // Code 1234 with a person whose NumeroContrato is 987 is refused; 0 on either side lets
        // the person through.
        if (numeroContrato > 0 && pessoa->NumeroContrato > 0
            && pessoa->NumeroContrato != numeroContrato) {
            TAppUtils::MessageSystem(QStringLiteral(
                "WARNING:Essa pessoa já está como dependente em outro contrato, por favor inclua "
                "uma pessoa que não esteja em outro contrato."));
            // Both the person and the age are cleared, so the refused person is not kept in the
            // form.
            FPresenter->ItemControl(QStringLiteral("EditPessoa"))->Clear();
            EditIdade->setText(QString());
            return;
        }
    }
    // The age comes from the birth date only on a search that found a person; any other event
    // leaves it empty.
    EditIdade->setText(AEvent == TTypeEventProc::epSearch && pessoa
                           ? TAppUtils::Idade(pessoa->DataNascimento)
                           : QString());
}

void TFormSubCadastroDependenteContrato::connectRow(TDependenteContratoFrameAdapter &ARow,
                                                    TMemTable &)
{
    // The procedure as it is when the &ARow asks for it.
    ARow.ProcTotalizadorContrato = [this] {
        // With no totals procedure set, the row's call does nothing.
        if (m_procTotalizadorContrato)
            m_procTotalizadorContrato();
    };
    // A row's side menu and contacts button call back into this window with the row's frame.
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) { procMenuLateral(AFrame); };
    ARow.ProcAbrirContatos = [this](TFrameBaseAdapter *AFrame) { procAbrirContatosFrame(AFrame); };
}

void TFormSubCadastroDependenteContrato::fillTopText()
{
    TFormBaseSubCadastro::fillTopText();
    // The top text is the person's name as it stands in the edit.
    LabelTopText->setText(EditPessoa->text());
}

void TFormSubCadastroDependenteContrato::fillPaginate()
{
    // The limit of 200 is set before the base paging runs.
    Paginate.Limit = 200;
    TFormBaseSubCadastro::fillPaginate();
}

// --- New, removed and stored members ---------------------------------------------------------

void TFormSubCadastroDependenteContrato::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    TDravikHandleException::Guard([this] {
        TDependenteContratoPresenter *dependentes = PresenterDependente();
        // A default discharge is set only for a member added to a stored contract that has a
        // contract presenter.
        if (dependentes->IsNewContrato || !m_contratoPresenter)
            return;
        TMemTable *planos = m_contratoPresenter->DataSetPlanoPeriodoContrato();
        // The check reads the current row of the contract's plan table; an inactive or empty
        // table, or a non-insurer plan, leaves the new member as it is.
        if (!planos || !planos->Active() || planos->RecordCount() == 0
            || !planos->FieldByName(QStringLiteral("IS_PLANO_SEGURADORA"))->AsBoolean())
            return;
        // An insurer's cover ends one year after the last period's date; 29 February gives
        // 28 February.
        TDateTime dataContrato = 0;
        // The periods come from the member presenter's own period presenter when it has one, else
        // from the contract's period table.
        TMemTable *periodos = dependentes->PeriodoContratoPresenter
            ? &dependentes->PeriodoContratoPresenter->DataSetInfo()
            : m_contratoPresenter->DataSetPeriodoContrato();
        if (periodos && periodos->Active() && periodos->RecordCount() > 0) {
            const TDataSetFilterKeeper keeper(*periodos);
            // The last row of the periods gives the date, with the table's filter state held by
            // the keeper while it moves.
            periodos->Last();
            dataContrato = periodos->FieldByName(QStringLiteral("DATA_CONTRATO"))->AsDateTime();
        }
        // With no period date, today is used.
        if (dataContrato == 0)
            dataContrato = Date();
        // int() drops the time of day before twelve months are added, so the discharge falls on
        // the same day a year later.
        DateEditDataBaixa->setText(DateToStr(IncMonth(TDateTime(int(dataContrato)), 12)));
        // The discharge reason is the presenter's end-of-contract reason id, given to the control
        // as text.
        FPresenter->ItemControl(QStringLiteral("EditListaBaixaContrato"))
            ->SetValueControl(QString::number(dependentes->findIdBaixaFinalizacaoContrato()));
    });
}

void TFormSubCadastroDependenteContrato::executeRemover(QObject *Sender)
{
    // The contract's totals procedure runs before the base removal.
    if (m_procTotalizadorContrato)
        m_procTotalizadorContrato();
    TFormBaseSubCadastro::executeRemover(Sender);
}

void TFormSubCadastroDependenteContrato::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    // Clearing empties the plan rows and their work table, so the next member builds its own list
    // from the contract.
    limparVinculos();
    EditIdade->setText(QString());
    // The contract's first member is its holder, whatever rows the list shows.
    if (WholeRecordCount(DataSetSubCadastro()) == 0)
        FPresenter->ItemControl(QStringLiteral("EditListaParentesco"))
            ->SetValueTyped(kParentescoTitular);
}

void TFormSubCadastroDependenteContrato::sendOwnDefaultsAhead(TDefaultPesquisas &ADefaults)
{
    TFormBaseSubCadastroVinculoPlano::sendOwnDefaultsAhead(ADefaults);
    // A new contract has no member yet: clearing makes the first one its holder.
    ADefaults.SendAhead(*FPresenter->ItemControl(QStringLiteral("EditListaParentesco")),
                        kParentescoTitular);
}

void TFormSubCadastroDependenteContrato::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    // Without a visit to "Vincular Planos" the member's rows are prepared here, so its links
    // are written all the same.
    if (linhasPlanoDependente().isEmpty())
        prepararPlanoDependenteContrato();
    // Writing runs on every save, putting the rows' choices into the contract's links and removed
    // links.
    gravarPlanoDependenteContrato();
}

void TFormSubCadastroDependenteContrato::beforeSaveStoredRow(const TMemTable &ARow)
{
    // The move uses the person id and name as they stand in the form.
    TFormBaseSubCadastroVinculoPlano::beforeSaveStoredRow(ARow);
    // Before "Vincular Planos" is prepared and written: it finds the links where they went.
    PresenterDependente()->VinculosPlanoDependente.moverDoDependente(
        ARow, idPessoa(), EditPessoa->text());
}

void TFormSubCadastroDependenteContrato::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    // The flag is true only while reloadDados runs; the scope guard clears it even if reloadDados
    // throws.
    m_reloadDadosSubCadastros = true;
    const auto done = qScopeGuard([this] { m_reloadDadosSubCadastros = false; });
    reloadDados();
    // The member is stored whatever becomes of the holder's lists: a failed read of them is told
    // as a warning and leaves them as they were, and the save goes on, so the member's record is
    // left as stored and a second save updates its row instead of adding it again.
    for (const std::function<void()> *proc : { &m_procChangeInfoEndereco,
                                               &m_procChangeInfoContato,
                                               &m_procChangeInfoPessoaIntegracaoApi }) {
        if (!*proc)
            continue;
        try {
            (*proc)();
        } catch (...) {
            TDravikHandleException::PassStepOfClosedWindow();
            QString texto = TDravikHandleException::MessageOf(std::current_exception());
            // A leading ERROR: or WARNING: is removed before WARNING: is added. For example,
            // "ERROR:Falha" is reported as "WARNING:Falha".
            for (const QString &prefixo : { QStringLiteral("ERROR:"), QStringLiteral("WARNING:") })
                if (texto.startsWith(prefixo))
                    texto.remove(0, prefixo.size());
            TDravikHandleException::Handle(QStringLiteral("WARNING:") + texto);
        }
    }
}

void TFormSubCadastroDependenteContrato::updateAfterSave()
{
    // The contract's totals procedure runs before the base update.
    if (m_procTotalizadorContrato)
        m_procTotalizadorContrato();
    TFormBaseSubCadastro::updateAfterSave();
}

// --- Side menu of a row -----------------------------------------------------------------------

void TFormSubCadastroDependenteContrato::procMenuLateral(TFrameBaseAdapter *AFrame)
{
    auto *row = qobject_cast<TDependenteContratoFrameAdapter *>(AFrame);
    // A frame of another type opens no menu.
    if (!row)
        return;
    // The person, row and member ids of the chosen row are kept for the menu actions, which run
    // later when clicked.
    m_idPessoaSelecionada = row->IdPessoa;
    m_idRegistroSelecionado = row->IdRegistro();
    m_idDependenteSelecionado = TUtils::StrEmptyToInt64(row->TagString.trimmed());
    TFormMenuPrint &menu = TFormMenuPrint::New();
    menu.TitleMenu(row->LabelPessoa->text());
    // A contract only shown changes no member: its actions are not offered.
    if (!parentReadOnly())
        menu.AddButton(QStringLiteral("Ações"), true)
            .AddButton(QStringLiteral("Falecer Pessoa"), [this](QObject *) { falecerPessoa(); });
    // The print section is offered even for a contract that is only shown. The menu closes after a
    // click.
    menu.AddButton(QStringLiteral("Impressões"), true)
        .AddButton(QStringLiteral("Termo de Alteração/Inclusão"),
                   [this](QObject *) { imprimirTermoAlteracao(); })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormSubCadastroDependenteContrato::falecerPessoa()
{
    // The read-only check is repeated in the action itself, so it holds whatever calls it.
    if (parentReadOnly())
        return;
    TDravikHandleException::Guard([this] {
        if (TAppUtils::MessageSystem(
                QStringLiteral("QUESTION:Confirma gerar %1?")
                    .arg(QStringLiteral("a alteração do dependente para falecido")))
            != mrYes)
            return;
        // An inactive member table changes nothing.
        TMemTable &table = DataSetSubCadastro();
        if (!table.Active())
            return;
        bool encontrado = false;
        {
            const TDataSetFilterKeeper keeper(table);
            table.SetFiltered(false);
            // The row the menu was opened on: two members of one person are two rows.
            encontrado
                = table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(m_idRegistroSelecionado));
        }
        if (!encontrado)
            return;
        // The death reason id is fetched between the two searches. The row is searched again in a
        // new filter scope before the edit, rather than relying on the earlier position.
        const std::int64_t baixa = PresenterDependente()->findIdBaixaFalecimento();
        {
            const TDataSetFilterKeeper keeper(table);
            table.SetFiltered(false);
            if (!table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(m_idRegistroSelecionado)))
                return;
            // The row gets today as its discharge date and the death reason, and is posted to the
            // member table before the list reloads.
            table.Edit();
            table.FieldByName(QStringLiteral("DATA_BAIXA"))->SetAsDateTime(Date());
            table.FieldByName(QStringLiteral("LISTA_BAIXA_CONTRATO"))->SetAsLargeInt(baixa);
            table.Post();
        }
        reloadDados();
    });
}

void TFormSubCadastroDependenteContrato::imprimirTermoAlteracao()
{
    TDravikHandleException::Guard([this] {
        const auto report
            = CreateViewByClassName<IFormCobrancaFilterReport>(kFormContratoFilterReport, false);
        TBaseFilterClass &filter = report->ReportFilter();
        // A report filter without IdDependenteContrato stops the print with an error.
        const TMemberInfo *member = filter.ClassInfo().FindProperty(u"IdDependenteContrato");
        if (!member)
            throw Exception(
                QStringLiteral("ERROR:O filtro do relatório não possui IdDependenteContrato."));
        const QString id = QString::number(m_idDependenteSelecionado);
        // The id goes in twice, joined by '#': member id 42 gives "42#42".
        member->SetValue(filter, TValue(id + u'#' + id));
        report->PrintReportByResource(QStringLiteral("alteracao-dependentes"));
    });
}

void TFormSubCadastroDependenteContrato::procAbrirContatosFrame(TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, AFrame] {
        auto *row = qobject_cast<TDependenteContratoFrameAdapter *>(AFrame);
        if (!row)
            return;
        // The view is owned here and freed when the guarded lambda ends.
        std::unique_ptr<TFormSubViewDependenteContratoContato> view(
            TFormBase::Create<TFormSubViewDependenteContratoContato>());
        // A password reset travels with the contract's save: a contract only shown takes none.
        if (!parentReadOnly()) {
            TFormSubViewDependenteContratoContato *contatos = view.get();
            // Contacts listed in the view go into the presenter's reset list once each; a null
            // list takes nothing.
            view->SetProcAddContato([this, contatos] {
                TListInt64 *resetar = PresenterDependente()->ListResetarSenhasWebContatos;
                if (!resetar)
                    return;
                for (const std::int64_t id : contatos->ListContatos())
                    if (std::find(resetar->begin(), resetar->end(), id) == resetar->end())
                        resetar->push_back(id);
            });
        }
        // The member id comes from the row's ID label text.
        view->SetIdDependenteContrato(TUtils::StrEmptyToInt64(row->LabelID->text().trimmed()));
        view->SetIdPessoa(row->IdPessoa);
        view->LabelNome->setText(row->LabelPessoa->text());
        view->SetCpfAssociado(row->CpfDependente);
        // Without a contract presenter the view gets no contract code or id.
        if (m_contratoPresenter) {
            if (const TItemControl *codigo
                = m_contratoPresenter->FindItemControl(QStringLiteral("EditCodigo")))
                view->SetCodigoContrato(codigo->ValueControl());
            view->SetIdContrato(m_contratoPresenter->IdRegistro);
        }
        std::unique_ptr<TFormContainer> container = TFormContainer::New();
        container->SetModifyBackgroundApoio(false).SetFormView(view.get()).Execute();
        // The container is released before the view it shows.
        container.reset();
    });
}

// --- "Vincular Planos" ------------------------------------------------------------------------

std::int64_t TFormSubCadastroDependenteContrato::idPessoa() const
{
    // 0 when the person control is missing.
    const TItemControl *pessoa = FPresenter->FindItemControl(QStringLiteral("EditPessoa"));
    return pessoa ? pessoa->Id : 0;
}

void TFormSubCadastroDependenteContrato::prepararPlanoDependenteContrato()
{
    TMemTable &trabalho = trabalhoVinculos();
    const std::int64_t pessoa = idPessoa();
    // 0 marks a member not yet saved, for which no stored links are read.
    const std::int64_t idDependente = TUtils::StrEmptyToInt64(EditID->text().trimmed());

    // The member's links, by its row; a member not saved yet has no saved links to read.
    const std::int64_t registro = RowIdentity();
    // The work table is filled only when it is empty, with this member's links found by its id,
    // row or person.
    encherVinculos(
        [idDependente, registro, pessoa](TMemTable &ALinks) {
            return VinculoDoDependente(ALinks, idDependente, registro, pessoa);
        },
        idDependente,
        false);

    // A plan of the contract without a link yet is offered; a new member, or a plan added since
    // the contract was opened, starts linked.
    TPlanoDependenteContratoFrameAdapter::OferecerVinculos(
        trabalho,
        m_contratoPresenter ? m_contratoPresenter->DataSetPlanoPeriodoContrato() : nullptr,
        [idDependente, registro, pessoa](TMemTable &APlanos) {
            // A plan row with a non-positive ID is keyed and offered with id 0, so its key falls
            // back to its row, or its plan and first due date.
            const std::int64_t id = APlanos.FieldByName(QStringLiteral("ID"))->AsLargeInt();
            const std::int64_t registroPlano
                = APlanos.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
            const std::int64_t idPlano
                = APlanos.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
            const TDateTime vencimento
                = APlanos.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))->AsDateTime();
            return std::pair { dependenteContratoFiltroPlano(std::max<std::int64_t>(id, 0),
                                                             registroPlano,
                                                             idPlano,
                                                             vencimento),
                               TPlanoDependenteContratoFrameAdapter::TVinculoOferecido {
                                   std::max<std::int64_t>(id, 0),
                                   idPlano,
                                   vencimento,
                                   pessoa,
                                   QStringLiteral("PLANO"),
                                   APlanos.FieldByName(QStringLiteral("PLANO"))->AsString(),
                                   idDependente == 0 || id <= 0,
                                   registro,
                                   registroPlano } };
        });
    // Rows take their text from the PLANO column and are keyed the same way as the offered plans.
    mostrarVinculos(QStringLiteral("PLANO"), [](const TPlanoDependenteContratoFrameAdapter &ARow) {
        return dependenteContratoFiltroPlano(ARow.IdPlanoPeriodoContrato,
                                             ARow.IdRegistroPlanoPeriodo,
                                             ARow.IdPlano,
                                             ARow.PrimeiroVencimento);
    });
}

void TFormSubCadastroDependenteContrato::gravarPlanoDependenteContrato()
{
    // Person, row identity and name are read once at save time and used for every row's link.
    const std::int64_t pessoa = idPessoa();
    const std::int64_t registro = RowIdentity();
    const QString nome = EditPessoa->text();
    gravarVinculos([pessoa, registro, &nome](const TPlanoDependenteContratoFrameAdapter &ARow) {
        return TPlanoDependenteContratoFrameAdapter::TVinculoPlano { pessoa,
                                                                     nome,
                                                                     ARow.IdPlano,
                                                                     ARow.LabelDescricao->text(),
                                                                     ARow.PrimeiroVencimento,
                                                                     ARow.IdPlanoPeriodoContrato,
                                                                     registro,
                                                                     ARow.IdRegistroPlanoPeriodo };
    });
}
