/*
 * Lays out and binds the validity-period form and embeds the plan form's rectangle below its
 * fields. It also keeps the paid-instalment count derived from the two dates, recomputing it on
 * each date change and after the form is filled. Removal goes through executeRemover, which
 * records the period's ID_REGISTRO in m_idRegistroRemovido only while
 * m_procExcluirServicosContrato runs. A ListIdsPlanos call made from that procedure therefore sees
 * only the removed period's plans, while at any other time it lists every plan row the plan form
 * shows.
 */
#include "App.Form.SubCadastro.PeriodoContrato.h"

#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "ScrollBox.h"

#include <QScopeGuard>

#include <algorithm>
#include <set>

// APlanos is kept in a const pointer, registered as a sub-record in FormCreate and reparented in
// changeListMenuGrupo, so it must outlive this form.
TFormSubCadastroPeriodoContrato::TFormSubCadastroPeriodoContrato(
    TFormSubCadastroPlanoPeriodoContrato *APlanos, QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroPeriodoContrato"), AParent)
    , FormPlanoPeriodoContrato(APlanos)
{
    setWindowTitle(QStringLiteral("Períodos de Vigência"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDataContrato, DateEditDataContrato, u"DataContrato", 8, 8, 160);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 180, 8, 400);
    place.Field(LabelDataContratoTransferencia,
                DateEditDataContratoTransferencia,
                u"DataContratoTransferencia",
                8,
                66,
                160);
    place.Field(LabelParcelasPagas, EditParcelasPagas, u"ParcelasPagas", 180, 66, 160);
    place.Field(LabelFidelidade, EditFidelidade, u"Fidelidade", 352, 66, 160);
    // Below the period's fields and as wide as the record area, so that the plans' rows keep
    // their buttons in sight on a small screen.
    place.Control(VertScrollBoxPlano, u"VertScrollBoxPlano", 0, 124, 1010, 560);
    // The 124 top margin matches the y the box was placed at, so the top alignment keeps it clear
    // of the field rows at 8 and 66.
    VertScrollBoxPlano->setAlign(TAlignLayout::Top);
    VertScrollBoxPlano->setMargins(0, 124, 0, 0);
    // Either date recalculates the paid count; calcularParcelasPagas leaves the count alone once
    // it holds a non-zero number.
    DateEditDataContrato->OnChange = [this](QObject *) { calcularParcelasPagas(); };
    DateEditDataContratoTransferencia->OnChange = [this](QObject *) { calcularParcelasPagas(); };
    SetControlFocus(DateEditDataContrato);
}

void TFormSubCadastroPeriodoContrato::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(DateEditDataContrato, QStringLiteral("Data do Contrato"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataContrato);
    manager.Bind(EditPessoa, QStringLiteral("Empresa Contr. Transf."))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("EMP"))
        .Caption(LabelPessoa);
    manager.Bind(DateEditDataContratoTransferencia, QStringLiteral("Data Contr. Transf."))
        .MaxLength(10)
        .Caption(LabelDataContratoTransferencia);
    manager.Bind(EditParcelasPagas, QStringLiteral("Qtde. Parcelas Pagas"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelParcelasPagas);
    manager.Bind(EditFidelidade, QStringLiteral("Dias de Fidelização"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelFidelidade);
}

void TFormSubCadastroPeriodoContrato::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    RegisterSubCadastro(FormPlanoPeriodoContrato);
}

void TFormSubCadastroPeriodoContrato::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                 VertScrollBoxControls,
                 DateEditDataContrato,
                 nullptr,
                 nullptr,
                 false);
    // The plans are edited inside the period's record tab, below its fields.
    if (TRectangle *planos = FormPlanoPeriodoContrato->RectanglePrincipal) {
        // Moved into the plan box's content and sized to the box, so the plan form's rectangle
        // scrolls inside it; without a rectangle nothing is embedded.
        planos->setParent(VertScrollBoxPlano->content());
        planos->setGeometry(0, 0, VertScrollBoxPlano->width(), VertScrollBoxPlano->height());
        planos->show();
    }
}

void TFormSubCadastroPeriodoContrato::fillTopText()
{
    // Shown on a change of group: a date still being typed is shown as it stands.
    LabelTopText->setText(DateEditDataContrato->holdsInvalidDate()
                              ? DateEditDataContrato->text()
                              : DateToStr(DateEditDataContrato->date()));
}

void TFormSubCadastroPeriodoContrato::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    calcularParcelasPagas();
}

void TFormSubCadastroPeriodoContrato::calcularParcelasPagas()
{
    // Digits only: the count reads whatever is being typed.
    if (ValueInteger(EditParcelasPagas, LabelParcelasPagas->text()) != 0)
        return;
    // Runs when either date changes: the other may still be being typed.
    if (DateEditDataContratoTransferencia->holdsInvalidDate()
        || DateEditDataContrato->holdsInvalidDate())
        return;
    const TDateTime transferencia = DateEditDataContratoTransferencia->date();
    const TDateTime contrato = DateEditDataContrato->date();
    // A zero date stands for an empty one, and the count is only computed when both dates are set.
    if (transferencia == 0 || contrato == 0)
        return;
    EditParcelasPagas->setText(
        QString::number(TUtils::CalcularMesesEntreDatas(transferencia, contrato)));
}

const std::vector<std::int64_t> &TFormSubCadastroPeriodoContrato::ListIdsPlanos()
{
    // Cleared on each call; the returned reference points at this same vector, so the next call
    // overwrites what a caller holds.
    m_listIdsPlanos.clear();
    TMemTable &planos = FormPlanoPeriodoContrato->DataSetSubCadastro();
    // An inactive plan table gives an empty list.
    if (!planos.Active())
        return m_listIdsPlanos;
    // Held across both walks below, including the one with filtering switched off.
    const TDataSetFilterKeeper keeper(planos);
    const auto idPlano
        = [&planos] { return planos.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt(); };
    // Outside a removal the walk follows the table's current filter, so only the rows the plan
    // form shows are listed.
    if (!m_idRegistroRemovido) {
        for (planos.First(); !planos.Eof(); planos.Next())
            m_listIdsPlanos.push_back(idPlano());
        return m_listIdsPlanos;
    }
    // Which plans the removed period sells, and which another period still sells.
    planos.SetFiltered(false);
    std::set<std::int64_t> outrosPeriodos;
    for (planos.First(); !planos.Eof(); planos.Next()) {
        if (planos.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt()
            == *m_idRegistroRemovido)
            m_listIdsPlanos.push_back(idPlano());
        else
            outrosPeriodos.insert(idPlano());
    }
    // Example: the removed period sells plans 5 and 7 and another period sells 7, so the list
    // first holds 5 and 7, then 7 is erased and 5 remains.
    std::erase_if(m_listIdsPlanos,
                  [&outrosPeriodos](std::int64_t AId) { return outrosPeriodos.count(AId) > 0; });
    return m_listIdsPlanos;
}

void TFormSubCadastroPeriodoContrato::executeRemover(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        if (!checkRemover())
            return;
        const auto *frame = qobject_cast<TFrameBaseAdapter *>(Sender);
        // A sender that is not a frame adapter gives id 0, which is still passed to Delete.
        const std::int64_t idRegistro = frame ? frame->IdRegistro() : 0;
        if (m_procExcluirServicosContrato) {
            // Set only while the procedure runs and reset by the scope guard even if it throws, so
            // ListIdsPlanos called from the procedure narrows to this period.
            m_idRegistroRemovido = idRegistro;
            const auto done = qScopeGuard([this] { m_idRegistroRemovido.reset(); });
            m_procExcluirServicosContrato();
        }
        // Runs after the services are removed, while the period's plan rows are still in the table
        // for ListIdsPlanos; without a procedure the period is deleted directly.
        PresenterSubCadastro()->Delete(idRegistro);
    });
}
