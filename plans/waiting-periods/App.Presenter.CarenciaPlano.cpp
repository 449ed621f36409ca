/*
 * Keeps a plan's rules in the window's table. loadRows reads the plan's first page, and saving the
 * rule field is refused when another row already holds that type. After a lookup, CARENCIA and
 * TIPO are filled from the rule field.
 */
#include "App.Presenter.CarenciaPlano.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.TableWalk.h"

#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TCarenciaPlanoPresenter)

TCarenciaPlanoPresenter::TCarenciaPlanoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TCarenciaPlanoPresenter"),
                              { { "ID_CARENCIA", 0, "0000000000" },
                                { "CARENCIA", 100 },
                                { "CODIGO_TIPO", 0, "0000000000" },
                                { "TIPO", 100 } })
{ }

QString TCarenciaPlanoPresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_CARENCIA;CARENCIA;TIPO");
}

void TCarenciaPlanoPresenter::loadRows()
{
    const auto rows = service().fillCarenciaPlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TCarenciaPlanoPresenter::consistItemControlSave(TItemControl *AItemControl,
                                                     QStringList &AListError)
{
    // Only the rule field is checked; a null item or any other control adds no error.
    if (!AItemControl || !AItemControl->Control()
        || AItemControl->Control()->objectName() != QLatin1String("EditCarencia"))
        return;
    // Every row is compared, whatever the list shows now.
    if (CarenciaTipoTomado(DataSetInfo(), AItemControl->OtherInfo, IdRegistro))
        AListError << Format(
            QStringLiteral("WARNING:Já existe um item %s e outro não pode ser inserido."),
            { QStringLiteral("de carência do tipo\r\n") + AItemControl->OtherInfo });
}

bool CarenciaTipoTomado(TMemTable &ADataSet, const QString &ATipo, std::int64_t AIdRegistro)
{
    bool taken = false;
    // taken is rewritten on each row, so the walk must end at the first match, which the lambda
    // asks for by returning false. For example, with rows of TIPO "A" and ids 1 and 2, editing id
    // 2: row 1 matches and the walk stops there.
    ForEachWholeRow(ADataSet, [&] {
        taken = ADataSet.FieldByName(QStringLiteral("TIPO"))->AsString() == ATipo
            && ADataSet.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt() != AIdRegistro;
        return !taken;
    });
    return taken;
}

void TCarenciaPlanoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("CARENCIA"), QStringLiteral("EditCarencia"));
    fillColumnFromControl(QStringLiteral("TIPO"), QStringLiteral("EditCarencia"), true);
}
