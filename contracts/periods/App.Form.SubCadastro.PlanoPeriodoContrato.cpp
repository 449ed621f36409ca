#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"

#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.TableWalk.h"
#include "App.View.Sub.PlanoPeriodoContrato.Assinatura.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "Common.Lib.Utils.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Contrato.h"
#include "Common.Dto.Plano.h"
#include "Common.Dto.Usuario.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "CheckBox.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The same day one year on; 29 February gives 28 February.
TDateTime umAnoDepois(TDateTime AData)
{
    int ano = 0;
    int mes = 0;
    int dia = 0;
    DecodeDate(AData, ano, mes, dia);
    TDateTime result;
    if (!TryEncodeDate(ano + 1, mes, dia, result))
        result = EncodeDate(ano + 1, mes, 28);
    return result;
}

// A member's link in the work table of "Vincular Dependentes".
QString planoPeriodoContratoFiltroPessoa(std::int64_t AIdDependente,
                                         std::int64_t AIdRegistro,
                                         std::int64_t AIdPessoa)
{
    return FiltroVinculoDoDependente(AIdDependente, AIdRegistro, AIdPessoa);
}

// The value of the period window's binding of that name, or empty without one.
TItemControl *periodoItem(const TPlanoPeriodoContratoPresenter &APlanos, const QString &AName)
{
    return APlanos.PeriodoContratoPresenter
        ? APlanos.PeriodoContratoPresenter->FindItemControl(AName)
        : nullptr;
}

} // namespace

TFormSubCadastroPlanoPeriodoContrato::TFormSubCadastroPlanoPeriodoContrato(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroPlanoPeriodoContrato"),
              AParent,
              QStringLiteral("RectangleHeaderPlanoDependenteContrato"))
{
    setWindowTitle(QStringLiteral("Planos do Contrato"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // Inside a period inside the contract, the fields have about 690 pixels on a 1366-pixel
    // screen: four rows of at most 672.
    place.Field(LabelPlano, EditPlano, u"Plano", 8, 8, 380);
    place.Field(LabelValorPlano, EditValorPlano, u"ValorPlano", 400, 8, 130);
    place.Field(LabelValorParcela, EditValorParcela, u"ValorParcela", 542, 8, 130);
    place.Field(
        LabelPrimeiroVencimento, DateEditPrimeiroVencimento, u"PrimeiroVencimento", 8, 66, 150);
    place.Field(LabelParcelaInicial, EditParcelaInicial, u"ParcelaInicial", 170, 66, 110);
    place.Field(LabelUltimaCobrancaImportacao,
                DateEditUltimaCobrancaImportacao,
                u"UltimaCobrancaImportacao",
                292,
                66,
                150);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 8, 124, 150);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 170, 124, 502);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 182, 330);
    place.Field(LabelSaldoImportado, EditSaldoImportado, u"SaldoImportado", 350, 182, 322);

    RectangleHeaderPlanoDependenteContrato = cabecalhoVinculos();
    SetControlFocus(EditPlano);
}

TFormSubCadastroPlanoPeriodoContrato::~TFormSubCadastroPlanoPeriodoContrato() = default;

TPlanoPeriodoContratoPresenter *TFormSubCadastroPlanoPeriodoContrato::PresenterPlano() const
{
    return static_cast<TPlanoPeriodoContratoPresenter *>(PresenterSubCadastro());
}

void TFormSubCadastroPlanoPeriodoContrato::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditPlano, QStringLiteral("Plano"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaPlano"), QStringLiteral("PLA"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            procPesquisaPlano(ARecord, AEvent);
        })
        .Caption(LabelPlano);
    for (auto [edit, label, title] :
         { std::tuple { EditValorPlano, LabelValorPlano, QStringLiteral("Valor do Plano") },
           std::tuple { EditValorParcela, LabelValorParcela, QStringLiteral("Valor da Parcela") } })
        manager.Bind(edit, title)
            .Format(TFormatterEdit::Valor)
            .Decimals(2)
            .MaxLength(15)
            .IgnoreSave()
            .Disabled()
            .Caption(label);
    manager.Bind(DateEditPrimeiroVencimento, QStringLiteral("1º Vencimento"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today(30))
        .Caption(LabelPrimeiroVencimento);
    manager.Bind(EditParcelaInicial, QStringLiteral("Parcela Inicial"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Default(QStringLiteral("1"))
        .Caption(LabelParcelaInicial);
    manager.Bind(DateEditUltimaCobrancaImportacao, QStringLiteral("Última cobrança paga"))
        .MaxLength(10)
        .Disabled()
        .Caption(LabelUltimaCobrancaImportacao);
    manager
        .Bind(EditSaldoImportado,
              QStringLiteral("Saldo Importado para (Valor a Somar ou Diminuir)"))
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .MaxLength(15)
        .Caption(LabelSaldoImportado);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Encerramento"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    manager.Bind(EditMotivo, QStringLiteral("Motivo do Encerramento do Plano"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaMotivo"), QStringLiteral("09"))
        .Caption(LabelMotivo);
    TItemControlBuilder vendedor = manager.Bind(EditColaborador, QStringLiteral("Vendedor"));
    vendedor.Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaColaborador"))
        .Caption(LabelColaborador);
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    if (usuario && usuario->IdColaborador > 0)
        vendedor.Default(QString::number(usuario->IdColaborador));
}

void TFormSubCadastroPlanoPeriodoContrato::connectRow(TPlanoPeriodoContratoFrameAdapter &ARow,
                                                      TMemTable &ADataSet)
{
    ARow.IdPlano = ADataSet.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
    // The procedure as it is when the &ARow asks for it.
    ARow.SetProcTotalizadorContrato([this] {
        if (m_procTotalizadorContrato)
            m_procTotalizadorContrato();
    });
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) { abrirMenuAssinatura(AFrame); };
}

void TFormSubCadastroPlanoPeriodoContrato::changeListMenuGrupo()
{
    const auto botoesDependentes
        = [this](bool AVisivel) { RectangleHeaderPlanoDependenteContrato->setVisible(AVisivel); };
    AddMenuGrupo(
        QStringLiteral("Informações Iniciais"),
        VertScrollBoxControls,
        EditPlano,
        [botoesDependentes] { botoesDependentes(false); },
        nullptr,
        false);
    AddMenuGrupo(
        QStringLiteral("Vincular Dependentes"),
        VertScrollBoxPlanoDependenteContrato,
        nullptr,
        [this, botoesDependentes] {
            botoesDependentes(true);
            mostrarGrupoVinculos();
        },
        nullptr,
        false);
}

void TFormSubCadastroPlanoPeriodoContrato::procPesquisaPlano(TBaseDto *ARecord,
                                                             TTypeEventProc AEvent)
{
    const auto *plano = dynamic_cast<const TPlanoDto *>(ARecord);
    if (AEvent != TTypeEventProc::epSearch || !plano) {
        EditValorPlano->setText(QString());
        EditValorParcela->setText(QString());
        m_idPlano = 0;
        m_contemAdicionalContrato = false;
        return;
    }
    EditValorPlano->setText(FormatFloat(QStringLiteral(",0.00"), plano->Valor));
    EditValorParcela->setText(FormatFloat(QStringLiteral(",0.00"), plano->ValorParcela));
    TPlanoPeriodoContratoPresenter *presenter = PresenterPlano();
    presenter->IsPlanoSeguradora = plano->IsPlanoSeguradora;
    m_idPlano = plano->Id;
    m_contemAdicionalContrato = plano->ContemAdicionalContrato;
    // An insurer's plan the clerk chooses proposes its final date and reason; one a save confirms
    // leaves them as they are.
    if (!plano->IsPlanoSeguradora || !TItemControl::PickProposes())
        return;
    // A final date being typed is the clerk's: only an empty one, or one that still shows the
    // former plan's proposal, is filled.
    TItemControl::Propose(
        DateEditDataFinal,
        [&] {
            TDateTime dataContrato = 0;
            if (const TItemControl *item
                = periodoItem(*presenter, QStringLiteral("DateEditDataContrato")))
                TryStrToDate(item->ValueControl(), dataContrato);
            if (dataContrato == 0)
                dataContrato = Date();
            DateEditDataFinal->setDate(umAnoDepois(dataContrato));
        },
        true);
    TItemControl *motivoFinal = FPresenter->ItemControl(QStringLiteral("EditMotivo"));
    motivoFinal->Propose(
        [&] {
            // Only a proposal: a search that failed is told, and the plan is chosen without it.
            std::int64_t motivo = 0;
            try {
                motivo = presenter->findIdMotivoFinalContrato();
            } catch (...) {
                TPesquisa::TellFailure(std::current_exception());
            }
            if (motivo != 0)
                motivoFinal->SetValueControl(QString::number(motivo));
        },
        true);
}

void TFormSubCadastroPlanoPeriodoContrato::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    m_dataFinalDaLinha = DateEditDataFinal->date();
    if (!m_isDataFinalDiferente)
        m_dataFinalInicial = m_dataFinalDaLinha;
    m_motivoInicial = EditMotivo->text();
    TMemTable &table = DataSetSubCadastro();
    m_idPlanoDaLinha = 0;
    if (FPresenter->IdRegistro != 0 && table.Active()) {
        const TDataSetFilterKeeper keeper(table);
        table.SetFiltered(false);
        if (table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FPresenter->IdRegistro)))
            m_idPlanoDaLinha = table.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
    }
}

void TFormSubCadastroPlanoPeriodoContrato::afterEnabledControls()
{
    TFormBaseSubCadastro::afterEnabledControls();
    bool jaCobrado = false;
    TMemTable &table = DataSetSubCadastro();
    if (FIdRegistro != 0 && table.Active()) {
        const TWholeTable whole(table);
        jaCobrado = table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FIdRegistro))
            && table.FieldByName(QStringLiteral("SALDO_IMPORTADO_JA_COBRADO"))->AsBoolean();
    }
    enableByRule(EditSaldoImportado, !jaCobrado);
}

void TFormSubCadastroPlanoPeriodoContrato::beforeSave()
{
    m_correcao.reset();
    TFormBaseSubCadastro::beforeSave();
    // Without a visit to "Vincular Dependentes" the check-list is prepared here, so the plan's
    // members are written all the same; after one, its rows hold the clerk's choices.
    if (linhasPlanoDependente().isEmpty())
        prepararPlanoDependenteContrato();
    const TDateTime dataFinal = DateEditDataFinal->date();
    // A row given an end date before and corrected now offers the date it has, never the earlier.
    if (dataFinal != m_dataFinalInicial
        || (m_isDataFinalDiferente && dataFinal != m_dataFinalDaLinha)) {
        m_isDataFinalDiferente = true;
        m_dataFinalAtualizada = dataFinal;
    }
    m_isPlanoNovo
        = FPresenter->IdRegistro == 0 && m_contratoPresenter && m_contratoPresenter->IdRegistro > 0;
    const QString motivo = EditMotivo->text();
    if (motivo != m_motivoInicial && !motivo.isEmpty() && !motivo.contains(u"FINAL")) {
        m_isMotivoCancelamento = motivo.contains(u"CANCELAMENTO");
        m_isMotivoSuspensao = motivo.contains(u"PARAL");
    }
    gravarPlanoDependenteContrato();
}

void TFormSubCadastroPlanoPeriodoContrato::updateAfterSave()
{
    if (m_procTotalizadorContrato)
        m_procTotalizadorContrato();
    if (const std::optional<TCorrecaoDaLinha> correcao = std::exchange(m_correcao, std::nullopt)) {
        if (correcao->PlanoSaido != 0)
            excluirServicosDoPlano(correcao->PlanoSaido, correcao->IdRegistro);
        PresenterPlano()->moverDataFinalDependentes(correcao->IdRegistro, correcao->DataFinal);
    }
    // The add-ons come with a plan that enters the contract (a new row, or a row given another
    // plan): a plan already in it brought them before, and a save of its row does not bring back
    // those the clerk removed, nor those of a contract whose services could not be read.
    if (m_contemAdicionalContrato && m_idPlano != m_idPlanoDaLinha
        && m_procAdicionarServicosContrato)
        m_procAdicionarServicosContrato();
    m_idPlanoDaLinha = m_idPlano;
    TFormBaseSubCadastro::updateAfterSave();
}

void TFormSubCadastroPlanoPeriodoContrato::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    if (TItemControl *fidelidade
        = periodoItem(*PresenterPlano(), QStringLiteral("EditFidelidade"))) {
        // Saved, the field holds a whole number (or nothing).
        if (fidelidade->ValueInteger() == 0)
            fidelidade->SetValueControl(QStringLiteral("180"));
    }
    atualizarDataFinalDependentes();
}

void TFormSubCadastroPlanoPeriodoContrato::atualizarDataFinalDependentes()
{
    bool todos = false;
    if (m_isDataFinalDiferente && m_dataFinalAtualizada > 0) {
        if (TAppUtils::MessageSystem(QStringLiteral(
                "QUESTION:Verificamos que a data final do(s) dependente(s) está sem data final\r\n"
                "Deseja atualizar a data final do(s) dependente(s) com a data final do plano?"))
            != mrYes)
            return;
    } else if (m_isPlanoNovo && (m_dataFinalAtualizada == 0 || m_dataFinalAtualizada > Now())) {
        if (TAppUtils::MessageSystem(QStringLiteral(
                "QUESTION:Verificamos que um novo plano foi inserido.\r\nDeseja atualizar a data "
                "final dos dependentes com a data do plano inserida?"))
            != mrYes)
            return;
        todos = true;
    } else {
        return;
    }
    // The members given the date are kept under the plan's row, for a save of it again or its
    // removal.
    PresenterPlano()->darDataFinalDependentes(FPresenter->IdRegistro, m_dataFinalAtualizada, todos);
}

void TFormSubCadastroPlanoPeriodoContrato::executeRemover(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        if (!checkRemover())
            return;
        const auto *row = qobject_cast<TPlanoPeriodoContratoFrameAdapter *>(Sender);
        m_idPlano = row ? row->IdPlano : 0;
        const std::int64_t idRegistro = row ? row->IdRegistro() : 0;
        excluirServicosDoPlano(m_idPlano, idRegistro);
        PresenterSubCadastro()->Delete(idRegistro);
    });
}

void TFormSubCadastroPlanoPeriodoContrato::excluirServicosDoPlano(std::int64_t AIdPlano,
                                                                  std::int64_t AIdRegistro)
{
    // The procedure removes the services of IdPlano, the chosen plan given back afterwards.
    const std::int64_t escolhido = std::exchange(m_idPlano, AIdPlano);
    const auto devolver = qScopeGuard([this, escolhido] { m_idPlano = escolhido; });
    // The contract services of a plan another period (or row) still sells stay with it.
    if (m_procExcluirServicosContrato && !planoVendidoEmOutraLinha(AIdRegistro))
        m_procExcluirServicosContrato();
}

void TFormSubCadastroPlanoPeriodoContrato::beforeSaveStoredRow(const TMemTable &ARow)
{
    TFormBaseSubCadastroVinculoPlano::beforeSaveStoredRow(ARow);
    // Without a plan chosen the links are written with none; nothing is moved to it.
    if (m_idPlano == 0)
        return;
    const std::int64_t planoGravado = ARow.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
    const std::int64_t idRegistro = ARow.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    // Before the check-list is prepared and written: it finds the links where they went.
    PresenterPlano()->VinculosPlanoDependente.moverDoPlano(
        ARow, m_idPlano, DateEditPrimeiroVencimento->date(), EditPlano->text());
    // The add-ons of the plan that leaves the row go, and those of the plan now chosen come,
    // after the row is stored (updateAfterSave); so do the members that took the row's end date.
    m_correcao = TCorrecaoDaLinha { idRegistro,
                                    planoGravado != m_idPlano ? planoGravado : 0,
                                    DateEditDataFinal->date() };
}

bool TFormSubCadastroPlanoPeriodoContrato::planoVendidoEmOutraLinha(std::int64_t AIdRegistro)
{
    TMemTable &planos = DataSetSubCadastro();
    bool vendido = false;
    ForEachWholeRow(planos, [&] {
        vendido = planos.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt() == m_idPlano
            && planos.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt() != AIdRegistro;
        return !vendido;
    });
    return vendido;
}

void TFormSubCadastroPlanoPeriodoContrato::resetMarcasContrato()
{
    if (TPlanoPeriodoContratoPresenter *presenter = PresenterPlano())
        presenter->esquecerDatasFinaisDadas();
    m_isMotivoCancelamento = false;
    m_isMotivoSuspensao = false;
    m_isDataFinalDiferente = false;
    m_isPlanoNovo = false;
    m_dataFinalAtualizada = 0;
    m_dataFinalInicial = 0;
    m_motivoInicial.clear();
}

void TFormSubCadastroPlanoPeriodoContrato::SetIsDataFinalDiferente(bool AValue)
{
    if (AValue)
        m_isDataFinalDiferente = true;
    else
        resetMarcasContrato();
}

void TFormSubCadastroPlanoPeriodoContrato::ClearSubForm(bool AClearDataSet, bool AIsClearFrameList)
{
    TFormBaseSubCadastro::ClearSubForm(AClearDataSet, AIsClearFrameList);
    if (AClearDataSet)
        resetMarcasContrato();
}

void TFormSubCadastroPlanoPeriodoContrato::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    m_idPlanoDaLinha = 0;
    limparVinculos();
}

// --- Member check-list ------------------------------------------------------------------------

std::int64_t TFormSubCadastroPlanoPeriodoContrato::idPlanoPeriodoContrato() const
{
    return EditID->text().trimmed().toLongLong();
}

void TFormSubCadastroPlanoPeriodoContrato::prepararPlanoDependenteContrato()
{
    TMemTable &trabalho = trabalhoVinculos();
    const std::int64_t idPlanoPeriodo = idPlanoPeriodoContrato();

    // The plan's links, found as the link writer finds them; a plan of the period not saved yet
    // has no saved links to read.
    const TDateTime vencimento = DateEditPrimeiroVencimento->date();
    const std::int64_t registro = RowIdentity();
    encherVinculos(
        [this, idPlanoPeriodo, registro, vencimento](TMemTable &ALinks) {
            return VinculoDoPlanoPeriodo(ALinks, idPlanoPeriodo, registro, m_idPlano, vencimento);
        },
        idPlanoPeriodo,
        true);

    // A member of the contract without a link yet is offered; a new plan, or a member added
    // since the contract was opened, starts covered.
    TPlanoDependenteContratoFrameAdapter::OferecerVinculos(
        trabalho,
        m_contratoPresenter ? m_contratoPresenter->DataSetDependenteContrato() : nullptr,
        [this, idPlanoPeriodo, registro](TMemTable &ADependentes) {
            const std::int64_t idPessoa
                = ADependentes.FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt();
            const std::int64_t idDependente
                = ADependentes.FieldByName(QStringLiteral("ID"))->AsLargeInt();
            const std::int64_t registroDependente
                = ADependentes.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
            const bool novo = idPlanoPeriodo == 0 || idDependente <= 0;
            return std::pair { planoPeriodoContratoFiltroPessoa(
                                   idDependente, registroDependente, idPessoa),
                               TPlanoDependenteContratoFrameAdapter::TVinculoOferecido {
                                   idPlanoPeriodo,
                                   m_idPlano,
                                   DateEditPrimeiroVencimento->date(),
                                   idPessoa,
                                   QStringLiteral("DEPENDENTE"),
                                   ADependentes.FieldByName(QStringLiteral("PESSOA"))->AsString(),
                                   novo,
                                   registroDependente,
                                   registro } };
        });
    mostrarVinculos(QStringLiteral("DEPENDENTE"),
                    [](const TPlanoDependenteContratoFrameAdapter &ARow) {
                        return planoPeriodoContratoFiltroPessoa(
                            ARow.IdDependenteContrato, ARow.IdRegistroDependente, ARow.IdPessoa);
                    });
}

void TFormSubCadastroPlanoPeriodoContrato::gravarPlanoDependenteContrato()
{
    const std::int64_t idPlanoPeriodo = idPlanoPeriodoContrato();
    const TDateTime vencimento = DateEditPrimeiroVencimento->date();
    const QString plano = EditPlano->text();
    const std::int64_t registro = RowIdentity();
    gravarVinculos([&](const TPlanoDependenteContratoFrameAdapter &ARow) {
        return TPlanoDependenteContratoFrameAdapter::TVinculoPlano {
            ARow.IdPessoa,  ARow.LabelDescricao->text(), m_idPlano, plano, vencimento,
            idPlanoPeriodo, ARow.IdRegistroDependente,   registro
        };
    });
}

// --- Signature picture ------------------------------------------------------------------------

void TFormSubCadastroPlanoPeriodoContrato::abrirMenuAssinatura(TFrameBaseAdapter *AFrame)
{
    auto *row = qobject_cast<TPlanoPeriodoContratoFrameAdapter *>(AFrame);
    if (!row)
        return;
    // The row's saved id; 0 for a plan not yet on the back end.
    std::int64_t id = 0;
    TMemTable &table = DataSetSubCadastro();
    {
        const TDataSetFilterKeeper keeper(table);
        table.SetFiltered(false);
        if (table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(row->IdRegistro())))
            id = table.FieldByName(QStringLiteral("ID"))->AsLargeInt();
    }
    m_idPlanoPeriodoContrato = id;
    TFormMenuPrint &menu = TFormMenuPrint::New();
    menu.TitleMenu(row->LabelPlano->text())
        .AddButton(QStringLiteral("Visualizar/Alterar Assinatura"),
                   [this, &menu](QObject *) {
                       // Once the menu has gone, with the side area it held the window under: the
                       // contract window, usable again, takes its close while the picture is read.
                       QObject::connect(&menu, &QObject::destroyed, this, [this] {
                           QTimer::singleShot(0, this, [this] { abrirAssinatura(); });
                       });
                   })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormSubCadastroPlanoPeriodoContrato::abrirAssinatura()
{
    TDravikHandleException::Guard([this] {
        // A plan not saved yet has no picture to read. A failed read is told, and the view opens
        // empty: one that shows no picture sends none, so the stored one is never wiped by it.
        QString assinatura;
        if (m_idPlanoPeriodoContrato > 0) {
            TPlanoPeriodoContratoPresenter *planos = PresenterPlano();
            const std::int64_t id = m_idPlanoPeriodoContrato;
            std::exception_ptr falha;
            {
                // Read on a worker under the contract window's busy sign: a close of the window
                // meanwhile ends the step here, and the view never opens.
                const TBusySign busy(topWindow());
                TBasePresenter::runOffMainThread([planos, id, &assinatura, &falha] {
                    try {
                        assinatura = planos->GetBase64Assinatura(id);
                    } catch (...) {
                        falha = std::current_exception();
                    }
                });
            }
            if (falha)
                TDravikHandleException::Handle(falha);
        }
        std::unique_ptr<TFormSubViewPlanoPeriodoContratoAssinatura> view(
            TFormBase::Create<TFormSubViewPlanoPeriodoContratoAssinatura>());
        view->SetIdPlanoPeriodoContrato(m_idPlanoPeriodoContrato)
            .SetPresenter(PresenterPlano())
            .SetAssinatura(assinatura)
            .Execute();
        std::unique_ptr<TFormContainer> container = TFormContainer::New();
        container->SetModifyBackgroundApoio(false).SetFormView(view.get()).Execute();
        container.reset();
    });
}
