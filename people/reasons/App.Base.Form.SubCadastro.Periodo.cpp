/*
 * Provides the period fields shared by child registration windows. placePeriodo lays the two dates
 * side by side with the reason below them. bindPeriodo binds all three on the presenter's control
 * manager, so it needs FPresenter to be set.
 */
#include "App.Base.Form.SubCadastro.Periodo.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"

void TFormBaseSubCadastroPeriodo::placePeriodo(const TPlacement &APlace, int AY, int AMotivoWidth)
{
    APlace.Field(LabelDataInicial, DateEditDataInicial, u"DataInicial", 8, AY, 140);
    APlace.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 160, AY, 140);
    // The reason sits 58 units below the dates: with AY = 100, the dates are at 100 and the reason
    // at 158.
    APlace.Field(LabelMotivo, EditMotivo, u"Motivo", 8, AY + 58, AMotivoWidth);
}

void TFormBaseSubCadastroPeriodo::bindPeriodo(const QString &ATituloMotivo,
                                              const QString &ATipoMotivo,
                                              const TValueDefault &ADataInicialDefault)
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
        .Required()
        .MaxLength(10)
        .Default(ADataInicialDefault)
        .Caption(LabelDataInicial);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    BindLookup(manager,
               EditMotivo,
               ATituloMotivo,
               LabelMotivo,
               QStringLiteral("TPesquisaMotivo"),
               ATipoMotivo);
}
