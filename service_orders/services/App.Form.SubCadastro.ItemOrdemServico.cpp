/*
 * Runs the service item form. It places and binds the item's fields, nests the trip form as the
 * group Deslocamento, and keeps the value, total and kit state in step while the clerk edits.
 * Choosing a service proposes its value for a new item, cut by the stored carência unless the
 * service is a kit. saveRecord sends a kit through salvarKit to the presenter and any other item
 * through the base save. Afterwards ProcCalcularTotal lets the owner recompute the order totals.
 * Calls tied to the deceased go to the presenter and reload the list.
 */
#include "App.Form.SubCadastro.ItemOrdemServico.h"

#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Utils.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Servico.h"
#include "Common.Dto.TextoCarencia.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroItemOrdemServico)

namespace {

// Formats with the ",0.00" mask, giving two decimals; every value and total this form writes goes
// through it.
QString itemOrdemServicoValor(double AValue)
{
    return FormatFloat(QStringLiteral(",0.00"), AValue);
}

} // namespace

TFormSubCadastroItemOrdemServico::TFormSubCadastroItemOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroItemOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("Itens do Serviço"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelServico, EditServico, u"Servico", 8, 8, 400);
    // The checkbox has no caption label, so it is placed with Control and given its own height;
    // its text is set on the next line.
    place.Control(CheckBoxIsServicoBonificado, u"IsServicoBonificado", 420, 32, 170, 22);
    CheckBoxIsServicoBonificado->setText(QStringLiteral("Serviço Bonificado?"));
    place.Field(LabelDataServico, DateEditDataServico, u"DataServico", 8, 66, 130);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 149, 66, 130);
    place.Field(LabelValor, EditValor, u"Valor", 290, 66, 138);
    place.Field(LabelTotal, EditTotal, u"Total", 439, 66, 138);
    place.Field(LabelPessoaTecnico, EditPessoaTecnico, u"PessoaTecnico", 8, 124, 250);
    place.Field(LabelPessoaAuxiliarTecnico,
                EditPessoaAuxiliarTecnico,
                u"PessoaAuxiliarTecnico",
                298,
                124,
                250);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 182, 569);
    // Control places only the memo, so each memo's caption label is created by the placement and
    // stored in the label field.
    LabelDescricaoExterna = place.Caption(QStringLiteral("LabelDescricaoExterna"), 8, 240);
    place.Control(MemoDescricaoExterna, u"DescricaoExterna", 8, 258, 279, 80);
    LabelDescricaoInterna = place.Caption(QStringLiteral("LabelDescricaoInterna"), 298, 240);
    place.Control(MemoDescricaoInterna, u"DescricaoInterna", 298, 258, 279, 80);
    SetControlFocus(EditServico);
}

void TFormSubCadastroItemOrdemServico::FormCreate()
{
    // The trip form is created with this form as its parent and registered before the base
    // FormCreate runs.
    FormDeslocamentoOrdemServico
        = TFormBase::Create<TFormSubCadastroDeslocamentoOrdemServico>(this);
    RegisterSubCadastro(FormDeslocamentoOrdemServico);
    TFormBaseSubCadastro::FormCreate();
}

void TFormSubCadastroItemOrdemServico::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Gerais"),
                 VertScrollBoxControls,
                 EditServico,
                 nullptr,
                 nullptr,
                 false);
    // The trip form becomes the group Deslocamento, after Informações Gerais.
    AddSubCadastro(
        QStringLiteral("Deslocamento"), FormDeslocamentoOrdemServico, nullptr, false, false);
}

void TFormSubCadastroItemOrdemServico::fillTopText()
{
    // The header shows the text of the chosen service.
    LabelTopText->setText(EditServico->text());
}

void TFormSubCadastroItemOrdemServico::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Both staff lookups search persons with the fixed filter NEP.
    const auto pessoa = [&manager](QWidget *AControl, const QString &ATitle, TLabel *ACaption) {
        manager.Bind(AControl, ATitle)
            .Upper()
            .MaxLength(100)
            .Caption(ACaption)
            .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
            .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    };
    // Each lookup result or clear goes through OnPesquisa to escolherServico, which sets the kit
    // flag and may propose the value.
    manager.Bind(EditServico, QStringLiteral("Serviço"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelServico)
        .Lookup(QStringLiteral("TPesquisaServico"))
        .OnPesquisa(
            [this](TBaseDto *ARecord, TTypeEventProc AEvent) { escolherServico(ARecord, AEvent); });
    // The box starts unchecked; toggling it reapplies the bonus rule and the enabled state.
    manager.Bind(CheckBoxIsServicoBonificado, QStringLiteral("Serviço Bonificado?"))
        .Default(QStringLiteral("False"))
        .OnChange([this](QObject *) { aplicarBonificacao(); });
    manager.Bind(DateEditDataServico, QStringLiteral("Data do Serviço"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataServico);
    // Quantity starts at 1 with four decimals; both quantity and unit value recompute the item
    // total on change.
    manager.Bind(EditQuantidade, QStringLiteral("Quantidade"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .MaxLength(15)
        .Default(QStringLiteral("1"))
        .Caption(LabelQuantidade)
        .OnChange([this](QObject *) { calcularTotalItem(); });
    manager.Bind(EditValor, QStringLiteral("Valor Unitário"))
        .Required()
        .Money()
        .Caption(LabelValor)
        .OnChange([this](QObject *) { calcularTotalItem(); });
    // Worked out from quantity and value, the total is disabled and left out of the save.
    manager.Bind(EditTotal, QStringLiteral("Valor Total"))
        .Money()
        .IgnoreSave()
        .Disabled()
        .Caption(LabelTotal);
    pessoa(EditPessoaTecnico, QStringLiteral("Responsável pelo Serviço"), LabelPessoaTecnico);
    pessoa(EditPessoaAuxiliarTecnico, QStringLiteral("Auxiliar"), LabelPessoaAuxiliarTecnico);
    manager.Bind(MemoDescricaoExterna, QStringLiteral("Descrição Externa"))
        .Upper()
        .MaxLength(255)
        .Caption(LabelDescricaoExterna);
    manager.Bind(MemoDescricaoInterna, QStringLiteral("Descrição Interna"))
        .Upper()
        .MaxLength(255)
        .Caption(LabelDescricaoInterna);
    // The logged-in company, passed through IdPadrao, is the default for the item's company.
    const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
    manager.Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"))
        .DefaultId(IdPadrao(idEmpresa));
}

void TFormSubCadastroItemOrdemServico::connectRow(TItemOrdemServicoFrameAdapter &ARow, TMemTable &)
{
    // Each row shows its button layout, and calcularTotal is set as the row's
    // ProcExcluirCalcularTotal.
    ARow.LayoutButtons->setVisible(true);
    ARow.ProcExcluirCalcularTotal = [this] { calcularTotal(); };
}

void TFormSubCadastroItemOrdemServico::SetTextoCarencia(const TTextoCarenciaDto *ATextoCarencia)
{
    // Null clears the stored carência, so later service choices propose the full value.
    if (!ATextoCarencia) {
        m_textoCarencia.reset();
        return;
    }
    // The three fields are copied, so the DTO is not needed after this call.
    m_textoCarencia = TCarencia { ATextoCarencia->Porcentagem,
                                  ATextoCarencia->IdItemCarencia,
                                  ATextoCarencia->NomeCarenciaAplicada };
}

bool TFormSubCadastroItemOrdemServico::isRegistroNovo() const
{
    // ID text that converts to 0 marks an item that has not been stored yet.
    return TUtils::StrEmptyToInt64(EditID->text()) == 0;
}

void TFormSubCadastroItemOrdemServico::calcularTotal()
{
    // With no callback set by the owner, nothing runs.
    if (ProcCalcularTotal)
        ProcCalcularTotal();
}

void TFormSubCadastroItemOrdemServico::calcularTotalItem()
{
    // Runs as the clerk types: a figure that makes no value yet leaves the total as it was.
    if (HoldsInvalidValue(EditQuantidade) || HoldsInvalidValue(EditValor))
        return;
    // Worked: quantity 2,5 and value 40,00 write 100,00. A factor of 0 or below leaves the total
    // as it was.
    const double quantidade = ValueFloat(EditQuantidade);
    const double valor = ValueFloat(EditValor);
    if (quantidade > 0 && valor > 0)
        EditTotal->setText(itemOrdemServicoValor(quantidade * valor));
}

void TFormSubCadastroItemOrdemServico::aplicarBonificacao()
{
    // Checking the box forces value and total to 0; unchecking restores nothing, so the value must
    // be set again.
    if (CheckBoxIsServicoBonificado->isChecked()) {
        EditValor->setText(itemOrdemServicoValor(0));
        EditTotal->setText(itemOrdemServicoValor(0));
    }
    // The enabled state is refreshed either way, so the value edit locks or unlocks together with
    // the box.
    afterEnabledControls();
}

void TFormSubCadastroItemOrdemServico::escolherServico(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    // A record that is not a TServicoDto is treated like a clear.
    const auto *servico = dynamic_cast<const TServicoDto *>(ARecord);
    // The value is proposed for a new item, and only by the clerk's own choice.
    const bool propoe = proposesForNewRecord();
    if (AEvent == TTypeEventProc::epClear || !servico) {
        // Clearing also drops the kit flag, so the next save takes the normal row path.
        m_isServicoKit = false;
        if (propoe)
            TItemControl::TakeBackProposal(EditValor, [this] { EditValor->clear(); });
    } else {
        // The kit flag comes from the chosen service and later sends saveRecord to salvarKit.
        m_isServicoKit = servico->IsServicoKit;
        // A value the clerk set since the last choice stays, and is told of no waiting period.
        if (propoe)
            TItemControl::Propose(EditValor, [&] {
                EditValor->setText(itemOrdemServicoValor(servico->Valor));
                // A kit never takes the carência. Worked: a value of 200,00 at 50% is rewritten as
                // 100,00 after the warning.
                if (m_textoCarencia && !m_isServicoKit) {
                    TAppUtils::MessageSystem(
                        QStringLiteral("WARNING:Será aplicado a carência vigente do falecido no "
                                       "serviço selecionado em %1% de seu valor.")
                            .arg(FloatToStr(m_textoCarencia->Porcentagem)));
                    EditValor->setText(
                        itemOrdemServicoValor(servico->Valor * m_textoCarencia->Porcentagem / 100));
                }
            });
    }
    // Runs last, so a checked bonus box overrides any proposed value with 0.
    aplicarBonificacao();
}

void TFormSubCadastroItemOrdemServico::afterEnabledControls()
{
    TFormBaseSubCadastro::afterEnabledControls();
    // Read once, so both rules below use the same answer.
    const bool automatico = isAdicionadoAutomaticamente();
    // Value is locked for bonus items and for automatic items; quantity only for automatic items.
    enableByRule(EditValor, !CheckBoxIsServicoBonificado->isChecked() && !automatico);
    enableByRule(EditQuantidade, !automatico);
}

bool TFormSubCadastroItemOrdemServico::isAdicionadoAutomaticamente()
{
    TMemTable &table = DataSetSubCadastro();
    // An item not yet stored (ID 0) or a closed table never counts as automatic.
    if (FIdRegistro == 0 || !table.Active())
        return false;
    const TWholeTable whole(table);
    // False as well when no row carries FIdRegistro.
    return table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FIdRegistro))
        && table.FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))->AsBoolean();
}

void TFormSubCadastroItemOrdemServico::atualizarEstadoItem()
{
    // Cleared first, so an item with no carência name, or with no row found, shows no note.
    LabelInformacoesSuperiorDireito->setText(QString());
    comItemEditado([this](const TMemTable &table) {
        const QString nome
            = table.FieldByName(QStringLiteral("NOME_CARENCIA"))->AsString().trimmed();
        if (!nome.isEmpty())
            LabelInformacoesSuperiorDireito->setText(
                nome + QStringLiteral(" aplicada em ")
                + FormatFloat(QStringLiteral(",0.00"),
                              table.FieldByName(QStringLiteral("PORCENTAGEM_CARENCIA"))->AsFloat())
                + QStringLiteral("%."));
        // A valid value of 0 forces the total to 0, because calcularTotalItem leaves the total
        // alone when a factor is 0.
        if (!HoldsInvalidValue(EditValor) && ValueFloat(EditValor) == 0)
            EditTotal->setText(itemOrdemServicoValor(0));
    });
}

void TFormSubCadastroItemOrdemServico::comItemEditado(
    const std::function<void(const TMemTable &)> &AProc)
{
    TMemTable &table = DataSetSubCadastro();
    if (!table.Active())
        return;
    // The keeper puts the filter back when this scope ends, including on the early return after a
    // failed locate.
    const TDataSetFilterKeeper keeper(table);
    table.SetFiltered(false);
    // When no row carries FIdRegistro, AProc does not run.
    if (!table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FIdRegistro)))
        return;
    AProc(table);
}

void TFormSubCadastroItemOrdemServico::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    // The carência note and the zero total are refreshed from the row just read.
    atualizarEstadoItem();
}

void TFormSubCadastroItemOrdemServico::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    // After the store, the note is read back and the enabled state is checked against the stored
    // row.
    atualizarEstadoItem();
    afterEnabledControls();
}

void TFormSubCadastroItemOrdemServico::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    // A new item starts with no kit, whatever the previous item held.
    m_isServicoKit = false;
    atualizarEstadoItem();
}

void TFormSubCadastroItemOrdemServico::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    // The kit of the item shown before is none of the next one's, read or new.
    m_isServicoKit = false;
}

void TFormSubCadastroItemOrdemServico::updateAfterSave()
{
    TFormBaseSubCadastro::updateAfterSave();
    // After the base update, the owner recomputes the order totals.
    calcularTotal();
}

void TFormSubCadastroItemOrdemServico::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    TItemOrdemServicoPresenter &itens = presenter();
    // Everything is reset first, so only the two branches below can set the carência or the
    // automatic mark.
    itens.IsServicoKit = m_isServicoKit;
    itens.NomeCarencia.clear();
    itens.IdItemCarencia = 0;
    itens.PorcentagemCarencia = 0;
    itens.ValorAplicado = 0;
    itens.IsAdicionadoAutomaticamente = false;
    // A new item takes the current carência and records the value now in the edit as the applied
    // value.
    if (isRegistroNovo() && m_textoCarencia) {
        itens.NomeCarencia = m_textoCarencia->NomeCarenciaAplicada;
        itens.IdItemCarencia = m_textoCarencia->IdItemCarencia;
        itens.PorcentagemCarencia = m_textoCarencia->Porcentagem;
        itens.ValorAplicado = ValueFloat(EditValor);
    }
    // An edited row keeps its carência and its automatic mark.
    comItemEditado([&itens](const TMemTable &table) {
        // For a stored row, these overwrite what the new-item branch set; ValorAplicado is not
        // read back here.
        itens.NomeCarencia = table.FieldByName(QStringLiteral("NOME_CARENCIA"))->AsString();
        itens.IdItemCarencia = table.FieldByName(QStringLiteral("ID_ITEM_CARENCIA"))->AsLargeInt();
        itens.PorcentagemCarencia
            = table.FieldByName(QStringLiteral("PORCENTAGEM_CARENCIA"))->AsFloat();
        itens.IsAdicionadoAutomaticamente
            = table.FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))->AsBoolean();
    });
}

void TFormSubCadastroItemOrdemServico::saveRecord(QObject *Sender)
{
    // The lookups typed without Enter are looked up first, the service among them: a kit is
    // known only then, and its members never take a typed company or staff as none.
    FPresenter->ManagerControls().ConfirmPesquisas();
    // The kit flag is reliable only after ConfirmPesquisas, so it is tested here and not before.
    if (m_isServicoKit)
        salvarKit();
    else
        TFormBaseSubCadastro::saveRecord(Sender);
    // Also runs when salvarKit returns early because followParentTables failed.
    calcularTotal();
}

bool TFormSubCadastroItemOrdemServico::validOwnControls()
{
    FPresenter->ManagerControls().ConfirmPesquisas();
    // Non-kit items get the full base checks; a kit skips them.
    if (!m_isServicoKit)
        return TFormBaseSubCadastro::validOwnControls();
    // An emptied date is refused, never stored as 30/12/1899.
    DateEditDataServico->requiredDate();
    // Only the date check runs for a kit; the date it returns is not used here.
    return true;
}

void TFormSubCadastroItemOrdemServico::salvarKit()
{
    // A row another road removed meanwhile is not written back, as its members either.
    if (!followParentTables())
        return;
    // The trip typed for the kit and not saved yet goes with its members too.
    saveSubCadastros();
    TItemOrdemServicoValores valores;
    // The kit's own quantity, date, company, staff and descriptions are gathered for its members.
    valores.Quantidade = ValueFloat(EditQuantidade);
    // Its members are stored without the form's checks: an emptied date is refused here, never
    // stored as 30/12/1899.
    valores.DataServico = DateEditDataServico->requiredDate();
    // Gives the lookup control's Id by its name, or 0 when no such control is registered.
    const auto id = [this](const QString &AName) {
        const TItemControl *item = FPresenter->FindItemControl(AName);
        return item ? item->Id : 0;
    };
    valores.IdEmpresa = id(QStringLiteral("EditEmpresa"));
    valores.IdPessoaTecnico = id(QStringLiteral("EditPessoaTecnico"));
    valores.IdPessoaAuxiliarTecnico = id(QStringLiteral("EditPessoaAuxiliarTecnico"));
    valores.DescricaoInterna = MemoDescricaoInterna->text();
    valores.DescricaoExterna = MemoDescricaoExterna->text();
    presenter().NomesDosControles(valores);
    // A stored row saved as the kit is replaced by its members, read under the busy sign.
    {
        // The busy sign is held only for the presenter call and ends before the list reloads.
        const TBusySign busy(topWindow(), { SpeedButtonSalvar });
        presenter().salvarKit(id(QStringLiteral("EditServico")), valores, FIdRegistro);
    }
    // Once the members are stored, the kit flag is dropped, the list is reloaded, and the form
    // goes back to the first tab.
    m_isServicoKit = false;
    reloadDados();
    changeTab(0);
}

bool TFormSubCadastroItemOrdemServico::existemServicosFalecido()
{
    return presenter().existemServicosFalecido();
}

void TFormSubCadastroItemOrdemServico::removerServicosPeloFalecido()
{
    // Rows are removed by the presenter before the list is reloaded and the totals recomputed.
    presenter().removerServicosFalecido();
    reloadDados();
    calcularTotal();
}

void TFormSubCadastroItemOrdemServico::adiantarServicosPeloFalecido(std::int64_t AIdPessoaFalecido,
                                                                    TDateTime ADataCompetencia)
{
    // Only passes the request on: nothing is reloaded and no total changes here.
    presenter().adiantarServicosByFalecido(AIdPessoaFalecido, ADataCompetencia);
}

bool TFormSubCadastroItemOrdemServico::inserirServicosPeloFalecido(std::int64_t AIdPessoaFalecido,
                                                                   TDateTime ADataCompetencia)
{
    // The presenter's result is returned unchanged, after the list is reloaded and the totals
    // recomputed.
    const bool comCarencia
        = presenter().inserirServicosByFalecido(AIdPessoaFalecido, ADataCompetencia);
    reloadDados();
    calcularTotal();
    return comCarencia;
}
