/*
 * Keeps a service's rules in the window's table. loadRows reads the service's first page, and a
 * save of the rule field runs the plan presenter's one-rule-per-type check through
 * CarenciaTipoTomado. After a lookup, the row takes the rule's description and type from the rule
 * field.
 */
#include "App.Presenter.CarenciaServico.h"

#include "App.Presenter.CarenciaPlano.h"

#include "App.Lib.ItemControl.h"

#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TCarenciaServicoPresenter)

namespace {

// Must match the object name of the form's rule field; both the check and the row fill find the
// control by this name.
const QString EditCarenciaName = QStringLiteral("EditCarencia");

} // namespace

TCarenciaServicoPresenter::TCarenciaServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TCarenciaServicoPresenter"),
                              { { "ID_CARENCIA", 0, "0000000000" },
                                { "CARENCIA", 100 },
                                { "CODIGO_TIPO", 0, "0000000000" },
                                { "TIPO", 100 } })
{ }

QString TCarenciaServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_CARENCIA;CARENCIA;TIPO");
}

void TCarenciaServicoPresenter::loadRows()
{
    const auto rows = service().fillCarenciaServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TCarenciaServicoPresenter::consistItemControlSave(TItemControl *AItemControl,
                                                       QStringList &AListError)
{
    if (!AItemControl || !AItemControl->Control()
        || AItemControl->Control()->objectName() != EditCarenciaName)
        return;
    // The rows of every parent are compared, whatever the list shows now.
    if (CarenciaTipoTomado(DataSetInfo(), AItemControl->OtherInfo, IdRegistro))
        AListError << Format(
            QStringLiteral("WARNING:Já existe um item %s e outro não pode ser "
                           "inserido."),
            { QStringLiteral("de carência do tipo\r\n") + AItemControl->OtherInfo });
}

void TCarenciaServicoPresenter::afterUpdateInfoRegistroFK()
{
    TItemControl *carencia = FindItemControl(EditCarenciaName);
    // Without the rule field the row is left as it was.
    if (!carencia)
        return;
    TMemTable &table = DataSetInfo();
    // CARENCIA is written only when the control is a TEdit; TIPO is written from OtherInfo either
    // way.
    if (const auto *edit = qobject_cast<const TEdit *>(carencia->Control()))
        table.FieldByName(QStringLiteral("CARENCIA"))->SetAsString(edit->text());
    table.FieldByName(QStringLiteral("TIPO"))->SetAsString(carencia->OtherInfo);
}
