/*
 * Runs the user registration window: the person, login and default password of a user, plus three
 * child lists (the user's companies, the profiles held per company and the user's accounts). Each
 * list has its own presenter, table, row list and remove list. afterClearForm wires them and hands
 * the tables and remove lists to the user presenter, so one save carries the whole aggregate. The
 * lists are read again whenever a tab other than the list becomes active. The add buttons and row
 * callbacks edit those tables in place and record the stored ids taken away. A save first waits
 * for the list reads and refuses when the companies could not be read.
 */
#include "App.Form.Cadastro.Usuario.h"

#include "App.Adapter.Frame.UsuarioConta.h"
#include "App.Adapter.Frame.UsuarioEmpresa.h"
#include "App.Adapter.Frame.UsuarioEmpresaPerfilPermissao.h"
#include "App.Form.SubCadastro.UsuarioFormaBaixaConta.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.GrupoPage.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.UsuarioConta.h"
#include "App.Presenter.UsuarioEmpresa.h"
#include "App.Presenter.UsuarioEmpresaPerfilPermissao.h"

#include "App.Lib.Service.Connection.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.Crypt.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

ZUNTA_REGISTER_FORM(TFormCadastroUsuario)

namespace {

const QString kPermissaoRecurso
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
const QString kPreencha = QStringLiteral("WARNING:Preencha corretamente as informações.");
const QString kDuplicada = QStringLiteral("WARNING:A informação não pode ser duplicada.");
const QString kSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");
const QString kEmpresasNaoLidas
    = QStringLiteral("WARNING:Não foi possível ler as empresas do usuário.\r\nAbra o registro "
                     "novamente antes de alterá-lo.");

// Shorthand for a field lookup by name, so the many table accesses below stay one call each.
TField *field(TMemTable &ATable, const char *AName)
{
    return ATable.FieldByName(QLatin1String(AName));
}

// The row list of a group, below the group's own controls (top-aligned controls stack by their
// vertical position).
TVertScrollBox *newDados(TVertScrollBox *AGrupo, const QString &AName)
{
    auto *box = new TVertScrollBox(AGrupo->content(), QStringLiteral("VertScrollBoxDados") + AName);
    box->setAlign(TAlignLayout::Top);
    // The group's top layout is 66 high at Y 0, so Y 70 places this box under it in the
    // top-aligned stack.
    box->setPositionY(70);
    box->setHeight(460);
    return box;
}

} // namespace

TFormCadastroUsuario::TFormCadastroUsuario(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroUsuario"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);
    place.Field(LabelLogin, EditLogin, u"Login", 8, 66, 280);
    place.Field(LabelSenhaDefault, EditSenhaDefault, u"SenhaDefault", 300, 66, 277);

    // The tab control is kept hidden; its pages' scroll boxes are handed to AddMenuGrupo in
    // changeListMenuGrupo and reached that way.
    TabControlGrupos = new TTabControl(this, QStringLiteral("TabControlGrupos"));
    TabControlGrupos->setVisible(false);
    VertScrollBoxUsuarioEmpresa
        = NewGrupoPage(TabControlGrupos, TabItemUsuarioEmpresa, QStringLiteral("UsuarioEmpresa"));

    VertScrollBoxUsuarioEmpresaPerfilPermissao
        = NewGrupoPage(TabControlGrupos,
                       TabItemUsuarioEmpresaPerfilPermissao,
                       QStringLiteral("UsuarioEmpresaPerfilPermissao"));
    // Holds the company combo, the profile lookup and its add button above the profile rows;
    // newDados puts the rows just below its 66 pixels.
    auto *perfilTop = new TLayout(VertScrollBoxUsuarioEmpresaPerfilPermissao->content(),
                                  QStringLiteral("LayoutPerfilPermissao"));
    perfilTop->setAlign(TAlignLayout::Top);
    perfilTop->setHeight(66);
    perfilTop->setPositionY(0);
    const TPlacement perfil(perfilTop, 18, 30);
    Label4 = perfil.Caption(QStringLiteral("Label4"), 8, 8, QStringLiteral("Empresa"));
    perfil.Control(ComboBoxEmpresa, u"Empresa", 8, 26, 300);
    perfil.Field(LabelPerfilPermissao, EditPerfilPermissao, u"PerfilPermissao", 320, 8, 300);
    perfil.Control(SpeedButtonAddPerfilPermissao, u"AddPerfilPermissao", 630, 26, 30);
    SpeedButtonAddPerfilPermissao->setStyleLookup(QStringLiteral("addtoolbutton"));
    SpeedButtonAddPerfilPermissao->OnClick
        = [this](QObject *) { SpeedButtonAddPerfilPermissaoClick(); };
    VertScrollBoxDadosPerfilPermissao
        = newDados(VertScrollBoxUsuarioEmpresaPerfilPermissao, QStringLiteral("PerfilPermissao"));

    VertScrollBoxUsuarioConta
        = NewGrupoPage(TabControlGrupos, TabItemUsuarioConta, QStringLiteral("UsuarioConta"));
    // Same arrangement as the profile page: the account lookup and its add button sit above the
    // account rows.
    auto *contaTop
        = new TLayout(VertScrollBoxUsuarioConta->content(), QStringLiteral("LayoutUsuarioConta"));
    contaTop->setAlign(TAlignLayout::Top);
    contaTop->setHeight(66);
    contaTop->setPositionY(0);
    const TPlacement conta(contaTop, 18, 30);
    conta.Field(LabelConta, EditConta, u"Conta", 8, 8, 400);
    conta.Control(SpeedButtonAddUsuarioConta, u"AddUsuarioConta", 420, 26, 30);
    SpeedButtonAddUsuarioConta->setStyleLookup(QStringLiteral("addtoolbutton"));
    SpeedButtonAddUsuarioConta->OnClick = [this](QObject *) { SpeedButtonAddUsuarioContaClick(); };
    VertScrollBoxDadosUsuarioConta
        = newDados(VertScrollBoxUsuarioConta, QStringLiteral("UsuarioConta"));
    SetControlFocus(EditPessoa);
}

TFormCadastroUsuario::~TFormCadastroUsuario() = default;

void TFormCadastroUsuario::FormCreate()
{
    // The presenters and row lists are built before the base FormCreate runs: afterClearForm
    // dereferences every one of them, so they must exist whenever it is called.
    m_formaBaixa
        = AddChildForm<TFormSubCadastroUsuarioFormaBaixaConta>(QStringLiteral("Formas de Baixa"));
    FEmpresaPresenter = TBasePresenter::Create<TUsuarioEmpresaPresenter>();
    FEmpresaPermissaoPresenter = TBasePresenter::Create<TUsuarioEmpresaPerfilPermissaoPresenter>();
    FUsuarioContaPresenter = TBasePresenter::Create<TUsuarioContaPresenter>();
    FFrameListEmpresa = std::make_unique<TFrameList>();
    FFrameListEmpresaPermissao = std::make_unique<TFrameList>();
    FFrameListUsuarioConta = std::make_unique<TFrameList>();
    TFormBaseCadastro::FormCreate();
    // The default password is hidden until afterNovo shows it for a new user.
    showSenhaDefault(false);
    fillComboEmpresa();
}

TUsuarioPresenter &TFormCadastroUsuario::presenterUsuario() const
{
    // Unchecked cast: the form's presenter must be a TUsuarioPresenter, since the user-specific
    // calls (child tables, ResetPassword) go through this reference.
    return *static_cast<TUsuarioPresenter *>(FPresenter.get());
}

void TFormCadastroUsuario::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditPessoa,
               QStringLiteral("Nome do Usuário"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("CBL"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    manager.Bind(EditLogin, QStringLiteral("Login de Acesso")).Required().Caption(LabelLogin);
    // The profile and account lookups are marked IgnoreSave: they only choose the row that the add
    // buttons append to the child tables.
    BindLookup(manager,
               EditPerfilPermissao,
               QStringLiteral("Perfil de Acesso"),
               LabelPerfilPermissao,
               QStringLiteral("TPesquisaPerfilPermissao"))
        .IgnoreSave();
    BindLookup(
        manager, EditConta, QStringLiteral("Conta"), LabelConta, QStringLiteral("TPesquisaConta"))
        .IgnoreSave();
}

void TFormCadastroUsuario::changeListMenuGrupo()
{
    TFormBaseCadastro::changeListMenuGrupo();
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditPessoa);
    // The companies page passes no control, unlike the other groups, which each name a control of
    // their page.
    AddMenuGrupo(QStringLiteral("Empresas"), VertScrollBoxUsuarioEmpresa, nullptr);
    AddMenuGrupo(QStringLiteral("Perfis de Acesso"),
                 VertScrollBoxUsuarioEmpresaPerfilPermissao,
                 ComboBoxEmpresa);
    AddMenuGrupo(QStringLiteral("Conta"), VertScrollBoxUsuarioConta, EditConta);
}

void TFormCadastroUsuario::connectRow(TUsuarioFrameAdapter &ARow, TMemTable &)
{
    // Each row of the user list gets its reset-password action, which calls resetSenha with that
    // row.
    ARow.ProcResetSenha = [this](TFrameBaseAdapter *AItem) { resetSenha(AItem); };
}

void TFormCadastroUsuario::fillTopText()
{
    LabelTopText->setText(EditPessoa->text());
}

void TFormCadastroUsuario::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    showSenhaDefault(true);
}

void TFormCadastroUsuario::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // A record read with an ID such as 42 hides the default password; an ID that reads as 0 leaves
    // the visibility that afterNovo or FormCreate set.
    if (TUtils::StrEmptyToInt64(EditID->text()) != 0)
        showSenhaDefault(false);
}

void TFormCadastroUsuario::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // The child lists are read only when a tab other than the list is active, so browsing the list
    // never reads them.
    if (!IsListTabActive())
        loadChildLists();
}

void TFormCadastroUsuario::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // Every list gets the same four settings: its box, its presenter, its row builder and
    // SetIsFillIds(true).
    const auto wire = [](TFrameList &AList,
                         TVertScrollBox *ABox,
                         std::shared_ptr<TBasePresenter> APresenter,
                         TProcFillFrameItem ABuild) {
        AList.SetVertScroll(ABox);
        AList.SetPresenter(std::move(APresenter));
        AList.SetProcFillFrameItem(std::move(ABuild));
        AList.SetIsFillIds(true);
    };
    wire(*FFrameListEmpresa,
         VertScrollBoxUsuarioEmpresa,
         FEmpresaPresenter,
         [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
             // Company rows go straight into the page's box, which has no top controls; the active
             // box and the remove button call back into the form.
             auto *frame = TFrameBaseAdapter::New<TUsuarioEmpresaFrameAdapter>(
                 VertScrollBoxUsuarioEmpresa, ADataSet);
             frame->ProcCheckboxClick
                 = [this](TFrameBaseAdapter *AItem) { empresaAtivoChanged(AItem); };
             frame->ProcRemove = [this](TFrameBaseAdapter *AItem) { removeEmpresa(AItem); };
             AFrame = frame;
         });
    wire(*FFrameListEmpresaPermissao,
         VertScrollBoxDadosPerfilPermissao,
         FEmpresaPermissaoPresenter,
         [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
             // Profile rows go into the box under the company and profile pickers, and they offer
             // only removal.
             auto *frame = TFrameBaseAdapter::New<TUsuarioEmpresaPerfilPermissaoFrameAdapter>(
                 VertScrollBoxDadosPerfilPermissao, ADataSet);
             frame->ProcRemove = [this](TFrameBaseAdapter *AItem) { removePerfilPermissao(AItem); };
             AFrame = frame;
         });
    wire(*FFrameListUsuarioConta,
         VertScrollBoxDadosUsuarioConta,
         FUsuarioContaPresenter,
         [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
             // Account rows have their default-account box and their remove button wired to
             // contaPadraoChanged and removeConta.
             auto *frame = TFrameBaseAdapter::New<TUsuarioContaFrameAdapter>(
                 VertScrollBoxDadosUsuarioConta, ADataSet);
             frame->ProcCheckboxClick
                 = [this](TFrameBaseAdapter *AItem) { contaPadraoChanged(AItem); };
             frame->ProcRemove = [this](TFrameBaseAdapter *AItem) { removeConta(AItem); };
             AFrame = frame;
         });

    TUsuarioPresenter &presenter = presenterUsuario();
    // The user presenter keeps pointers to the three child tables and to the form's remove lists.
    // They stay valid because the form owns the presenters and the lists, and the save sends what
    // they hold.
    presenter.SetDataSetEmpresa(&FEmpresaPresenter->DataSetInfo());
    presenter.SetListRemoveEmpresa(&FListEmpresaRemove);
    presenter.SetDataSetEmpresaPermissao(&FEmpresaPermissaoPresenter->DataSetInfo());
    presenter.SetListRemoveEmpresaPermissao(&FListEmpresaPermissaoRemove);
    presenter.SetDataSetUsuarioConta(&FUsuarioContaPresenter->DataSetInfo());
    presenter.SetListRemoveUsuarioConta(&FListUsuarioContaRemove);

    // Pending rows of the previous record are dropped from the tables first, then from the row
    // lists, so a new or reloaded record starts empty.
    for (TBasePresenter *child :
         std::initializer_list<TBasePresenter *> { FEmpresaPresenter.get(),
                                                   FEmpresaPermissaoPresenter.get(),
                                                   FUsuarioContaPresenter.get() })
        child->Clear(true, false);
    for (TFrameList *list : { FFrameListEmpresa.get(),
                              FFrameListEmpresaPermissao.get(),
                              FFrameListUsuarioConta.get() })
        list->ClearList();
    // Back to "SELECIONE", the entry that the add button refuses.
    ComboBoxEmpresa->setItemIndex(0);
}

void TFormCadastroUsuario::showSenhaDefault(bool AShow)
{
    LabelSenhaDefault->setVisible(AShow);
    EditSenhaDefault->setVisible(AShow);
    if (!AShow)
        return;
    LabelSenhaDefault->setText(QStringLiteral("Senha Padrão de Acesso"));
    // Shown for reading only: the value comes from the connection service, decoded, and cannot be
    // edited here.
    EditSenhaDefault->setText(DecodeText(TServiceConnection::GetInstance().SenhaPadraoAcesso()));
    EditSenhaDefault->setEnabled(false);
}

void TFormCadastroUsuario::fillComboEmpresa()
{
    ComboBoxEmpresa->clear();
    m_empresas.clear();
    // "SELECIONE" is kept at index 0, so combo index i always stands for m_empresas[i - 1]; for
    // example, index 2 is the second company read.
    ComboBoxEmpresa->addItem(QStringLiteral("SELECIONE"));
    ComboBoxEmpresa->setItemIndex(0);
    // The companies belong to a later subsystem: without its presenter the combo offers none.
    std::shared_ptr<TBasePresenter> empresas
        = TBasePresenter::CreatePresenter(QStringLiteral("TEmpresaPresenter"));
    if (!empresas)
        return;
    // Read once the window shows.
    auto rows = std::make_shared<std::optional<TObjectList<TEmpresaDto>>>();
    TOpeningStep leitura;
    leitura.Read = [empresas, rows] { *rows = empresas->findAllFirstPage<TEmpresaDto>(); };
    leitura.Apply = [this, rows](std::exception_ptr AFailure) {
        if (AFailure) {
            // Told, and the choice is left off: "SELECIONE" alone would pass for a system
            // without companies.
            ComboBoxEmpresa->setEnabled(false);
            // Rethrown so the failure is reported, after the combo is disabled.
            std::rethrow_exception(AFailure);
        }
        // An empty result leaves m_empresas as cleared above, so the combo and the list stay the
        // same length.
        if (*rows)
            m_empresas = std::move(**rows);
        for (const auto &empresa : m_empresas)
            ComboBoxEmpresa->addItem(empresa->Empresa, QVariant::fromValue(qint64(empresa->Id)));
        ComboBoxEmpresa->setItemIndex(0);
    };
    ReadOnOpening(std::move(leitura));
}

void TFormCadastroUsuario::loadChildLists()
{
    // The user's ID is read once and copied into each setup lambda below.
    const std::int64_t idUsuario = TUtils::StrEmptyToInt64(EditID->text());
    const auto load = [this, idUsuario](QStringList &ARemove, TFrameList &AList, bool AIsFillForm) {
        // The remove list is cleared together with the rows, because the freshly read rows replace
        // every edit pending for the previous state.
        ARemove.clear();
        AList.ClearList();
        // Each fill reads for the user it was asked for: a read of the user before may still be
        // on its worker ("Novo" taken meanwhile).
        AList.fillDados(
            AIsFillForm,
            TTypePosition::tpTop,
            nullptr,
            !IsViewForm(),
            true,
            false,
            QString(),
            [idUsuario](TBasePresenter &APresenter) { APresenter.IdPrincipal = idUsuario; });
    };
    // Only the company list follows FIsFillForm; the profile and account lists always pass true.
    load(FListEmpresaRemove, *FFrameListEmpresa, FIsFillForm);
    load(FListEmpresaPermissaoRemove, *FFrameListEmpresaPermissao, true);
    load(FListUsuarioContaRemove, *FFrameListUsuarioConta, true);
}

void TFormCadastroUsuario::rebuildRows(TFrameList &AList, bool AToTop)
{
    TMemTable &table = AList.Presenter()->DataSetInfo();
    AList.InitialFillDados();
    // The filter is turned off so that every row of the table gets a frame, whatever filter was
    // set before.
    table.SetFiltered(false);
    // A closed or empty table gets no frames, and CompleteFillDados still ends the fill.
    if (table.Active() && table.RecordCount() > 0)
        AList.SetDataSetToFrame(!IsViewForm());
    // An add shows the top of the list, where the new row is; a removal keeps the view where it
    // was.
    AList.CompleteFillDados(AToTop ? TTypePosition::tpTop : TTypePosition::tpCurrentPosition,
                            nullptr);
}

void TFormCadastroUsuario::SpeedButtonAddPerfilPermissaoClick()
{
    TDravikHandleException::Guard([this] {
        TItemControl *perfil = FPresenter->FindItemControl(QStringLiteral("EditPerfilPermissao"));
        // A profile typed without Enter, or whose lookup is still on its way, is looked up now
        // and the click taken once it is in; a lookup that settles on none has told why.
        if (perfil && !perfil->ConfirmPesquisa())
            return;
        // Index 0 is "SELECIONE". An index past m_empresas, for example any index after a failed
        // company read, also counts as unfilled.
        const int index = ComboBoxEmpresa->itemIndex();
        // A profile typed but not chosen in the lookup has no id: its row would never be saved.
        if (index <= 0 || index > int(m_empresas.size()) || EditPerfilPermissao->text().isEmpty()
            || !perfil || perfil->Id == 0) {
            // Focus is moved to the combo first, so the warning leads the person back to the
            // company.
            TAppUtils::DelayedSetFocus(ComboBoxEmpresa);
            throw Exception(kPreencha);
        }
        // The user's companies and profiles still on their way are waited for: they would take
        // the place of the one added here, and the profile travels inside its company's item.
        AwaitListReads();
        // Checked after the wait, because only then is the company list's read state final.
        requireEmpresasLidas();
        const TEmpresaDto &empresa = *m_empresas[std::size_t(index - 1)];
        TMemTable &empresas = FEmpresaPresenter->DataSetInfo();
        empresas.SetFiltered(false);
        // Only a company already linked to the user and marked inactive is refused; a company not
        // among the user's rows passes.
        if (empresas.Active()
            && empresas.Locate(QStringLiteral("ID_EMPRESA"), TFieldValue(std::int64_t(empresa.Id)))
            && !field(empresas, "ATIVO")->AsBoolean())
            throw Exception(
                QStringLiteral("WARNING:É necessário que a empresa selecionada esteja ativa."));
        TMemTable &perfis = FEmpresaPermissaoPresenter->DataSetInfo();
        // A table never loaded is opened first, so Append has an open table to add the row to.
        if (!perfis.Active())
            perfis.Open();
        perfis.SetFiltered(false);
        // The duplicate check is on the pair: the same profile in two different companies is
        // allowed, and the same pair twice is refused.
        for (perfis.First(); !perfis.Eof(); perfis.Next())
            if (field(perfis, "ID_EMPRESA")->AsLargeInt() == empresa.Id
                && field(perfis, "ID_PERFIL_PERMISSAO")->AsLargeInt() == perfil->Id)
                throw Exception(kDuplicada);
        perfis.Append();
        field(perfis, "ID_EMPRESA")->SetAsLargeInt(empresa.Id);
        // The names are stored with the ids so the new row can show its company and profile before
        // any save.
        field(perfis, "EMPRESA")->SetAsString(empresa.Empresa);
        field(perfis, "ID_PERFIL_PERMISSAO")->SetAsLargeInt(perfil->Id);
        field(perfis, "PERFIL_PERMISSAO")->SetAsString(EditPerfilPermissao->text());
        perfis.Post();
        rebuildRows(*FFrameListEmpresaPermissao, true);
        // The lookup is emptied so the next profile has to be chosen again.
        FPresenter->ItemControl(QStringLiteral("EditPerfilPermissao"))->Clear();
        TAppUtils::MessageSystem(kSucesso);
    });
}

void TFormCadastroUsuario::SpeedButtonAddUsuarioContaClick()
{
    TDravikHandleException::Guard([this] {
        TItemControl *conta = FPresenter->FindItemControl(QStringLiteral("EditConta"));
        // As a profile: an account typed without Enter, or still being looked up, is looked up
        // first.
        if (conta && !conta->ConfirmPesquisa())
            return;
        // An account typed but not chosen in the lookup has no id: its row would never be saved.
        if (EditConta->text().isEmpty() || !conta || conta->Id == 0)
            throw Exception(kPreencha);
        // As a profile: the user's accounts still on their way would take the place of this one,
        // and the account travels in the same save, which companies that could not be read
        // refuse.
        AwaitListReads();
        requireEmpresasLidas();
        TMemTable &contas = FUsuarioContaPresenter->DataSetInfo();
        if (!contas.Active())
            contas.Open();
        contas.SetFiltered(false);
        // One row per account: Locate over the unfiltered table finds any row already holding this
        // account.
        if (contas.Locate(QStringLiteral("ID_CONTA"), TFieldValue(conta->Id)))
            throw Exception(kDuplicada);
        contas.Append();
        field(contas, "ID_CONTA")->SetAsLargeInt(conta->Id);
        field(contas, "CONTA")->SetAsString(EditConta->text());
        contas.Post();
        rebuildRows(*FFrameListUsuarioConta, true);
        // The lookup is emptied after a successful add, as for a profile.
        conta->Clear();
        TAppUtils::MessageSystem(kSucesso);
    });
}

void TFormCadastroUsuario::saveRecord(QObject *Sender)
{
    // Waits before the base save, so the child tables sent hold complete reads and not a read
    // still in progress.
    AwaitListReads();
    TFormBaseCadastro::saveRecord(Sender);
}

void TFormCadastroUsuario::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    // Checked again at save time, because a save can start without going through the add buttons.
    requireEmpresasLidas();
}

void TFormCadastroUsuario::requireEmpresasLidas() const
{
    // The profiles travel inside the company items: without the companies a save would drop
    // every profile added or removed, and store the user without its companies.
    if (!FFrameListEmpresa->IsRead())
        throw Exception(kEmpresasNaoLidas);
}

void TFormCadastroUsuario::requireRowPermission() const
{
    // Either right, insert or edit, is enough for editing the rows.
    if (!FPermissionInserir && !FPermissionEditar)
        throw Exception(kPermissaoRecurso);
}

void TFormCadastroUsuario::empresaAtivoChanged(TFrameBaseAdapter *AFrame)
{
    auto *frame = static_cast<TUsuarioEmpresaFrameAdapter *>(AFrame);
    TMemTable &empresas = FEmpresaPresenter->DataSetInfo();
    empresas.SetFiltered(false);
    // The row is located before the guarded step, so that on refusal the box can be reset from
    // this same row.
    const bool found = empresas.Locate(QStringLiteral("ID_EMPRESA"), TFieldValue(frame->IdEmpresa));
    TDravikHandleException::Guard([&] {
        try {
            requireRowPermission();
        } catch (...) {
            // The box shows what the table holds.
            if (found)
                frame->CheckBoxAtivo->setChecked(field(empresas, "ATIVO")->AsBoolean());
            throw;
        }
        if (!found)
            return;
        // The cursor still sits on the row located above, so Edit writes to that company's row.
        empresas.Edit();
        field(empresas, "ATIVO")->SetAsBoolean(frame->CheckBoxAtivo->isChecked());
        empresas.Post();
    });
}

void TFormCadastroUsuario::removeEmpresa(TFrameBaseAdapter *AFrame)
{
    // Only the company id goes into the guarded step, and it is taken before any rebuild of the
    // rows.
    const std::int64_t idEmpresa = static_cast<TUsuarioEmpresaFrameAdapter *>(AFrame)->IdEmpresa;
    TDravikHandleException::Guard([this, idEmpresa] {
        requireRowPermission();
        TMemTable &empresas = FEmpresaPresenter->DataSetInfo();
        empresas.SetFiltered(false);
        if (!empresas.Locate(QStringLiteral("ID_EMPRESA"), TFieldValue(idEmpresa)))
            return;
        // The company stays listed, unlinked: the removed link goes only in the remove list, so
        // the save never sends it as kept as well.
        const std::int64_t id = field(empresas, "ID")->AsLargeInt();
        // Only a stored link (ID > 0) is recorded. For example, link 55 appends "55" and the row's
        // ID becomes 0, so a second removal of the same row finds 0 and adds nothing more.
        if (id > 0)
            FListEmpresaRemove.append(QString::number(id));
        empresas.Edit();
        field(empresas, "ID")->SetAsLargeInt(0);
        field(empresas, "ATIVO")->SetAsBoolean(false);
        empresas.Post();
        // The row stays in the table as unlinked and inactive, so the rebuild keeps it listed, at
        // the current view position.
        rebuildRows(*FFrameListEmpresa, false);
    });
}

void TFormCadastroUsuario::removePerfilPermissao(TFrameBaseAdapter *AFrame)
{
    // The row id is taken from the frame before the guarded step, which then uses only that value.
    const std::int64_t idRegistro = AFrame->IdRegistro();
    TDravikHandleException::Guard([this, idRegistro] {
        requireRowPermission();
        TMemTable &perfis = FEmpresaPermissaoPresenter->DataSetInfo();
        perfis.SetFiltered(false);
        // By the row itself: the same profile may be held in two companies.
        if (!perfis.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(idRegistro)))
            return;
        const std::int64_t id = field(perfis, "ID")->AsLargeInt();
        // A row added in this session (ID 0) is simply deleted, with nothing to remove at save
        // time.
        if (id > 0)
            FListEmpresaPermissaoRemove.append(QString::number(id));
        perfis.Delete();
        rebuildRows(*FFrameListEmpresaPermissao, false);
    });
}

void TFormCadastroUsuario::contaPadraoChanged(TFrameBaseAdapter *AFrame)
{
    auto *frame = static_cast<TUsuarioContaFrameAdapter *>(AFrame);
    TMemTable &contas = FUsuarioContaPresenter->DataSetInfo();
    contas.SetFiltered(false);
    // Located by row, before the guard, so that on refusal the box is reset from the stored
    // PADRAO_CONTA value.
    const bool found
        = contas.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(frame->IdRegistro()));
    TDravikHandleException::Guard([&] {
        try {
            requireRowPermission();
        } catch (...) {
            if (found)
                frame->CheckBoxPadraoConta->setChecked(field(contas, "PADRAO_CONTA")->AsBoolean());
            throw;
        }
        if (!found)
            return;
        // Writes the box's state to the located row; it reaches the back end only through the
        // user's save.
        contas.Edit();
        field(contas, "PADRAO_CONTA")->SetAsBoolean(frame->CheckBoxPadraoConta->isChecked());
        contas.Post();
    });
}

void TFormCadastroUsuario::removeConta(TFrameBaseAdapter *AFrame)
{
    const std::int64_t idConta = static_cast<TUsuarioContaFrameAdapter *>(AFrame)->IdConta;
    TDravikHandleException::Guard([this, idConta] {
        requireRowPermission();
        TMemTable &contas = FUsuarioContaPresenter->DataSetInfo();
        contas.SetFiltered(false);
        // Located by account id, which the add button keeps unique within the table.
        if (!contas.Locate(QStringLiteral("ID_CONTA"), TFieldValue(idConta)))
            return;
        const std::int64_t id = field(contas, "ID")->AsLargeInt();
        // As for profiles, only a stored row's ID goes into the remove list before the row is
        // deleted.
        if (id > 0)
            FListUsuarioContaRemove.append(QString::number(id));
        contas.Delete();
        rebuildRows(*FFrameListUsuarioConta, false);
    });
}

void TFormCadastroUsuario::resetSenha(TFrameBaseAdapter *AFrame)
{
    // The user's id comes from the row frame's TagString, converted before the guarded step.
    const std::int64_t id = StrToInt64(AFrame->TagString);
    TDravikHandleException::Guard([this, id] {
        requireRowPermission();
        {
            // The reset waits under the window's busy sign, its rows not offered meanwhile: a
            // close taken then closes the window, and no success is told.
            const TBusySign busy(*this, { VertScrollBoxDados });
            presenterUsuario().ResetPassword(id);
        }
        // Reached only when ResetPassword returns and the busy scope has ended.
        TAppUtils::MessageSystem(kSucesso);
    });
}
