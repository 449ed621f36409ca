/*
 * Builds and binds the chart-of-accounts share sub-form. The lookup on the account field is
 * limited by the title's type, which is read each time a search starts. The constructor places the
 * account and value fields. fillListControl binds them after the base's own bindings.
 */
#include "App.Form.SubCadastro.PlanoContasTitulo.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroPlanoContasTitulo::TFormSubCadastroPlanoContasTitulo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroPlanoContasTitulo"), AParent)
{
    setWindowTitle(QStringLiteral("Plano Contas"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPlanoContas, EditPlanoContas, u"PlanoContas", 8, 8, 352);
    place.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    SetControlFocus(EditPlanoContas);
}

QString TFormSubCadastroPlanoContasTitulo::FiltroPlanoContas(const QString &ATipoTitulo)
{
    // Only the exact text "R" gives "C". Any other text gives "D", including an empty one when no
    // type was set, and so does a lowercase "r".
    return ATipoTitulo == QLatin1String("R") ? QStringLiteral("C") : QStringLiteral("D");
}

double TFormSubCadastroPlanoContasTitulo::findValorInDataSet()
{
    return static_cast<TPlanoContasTituloPresenter *>(FPresenter.get())->findValorInDataSet();
}

void TFormSubCadastroPlanoContasTitulo::fillListControl()
{
    // The base binds its controls first; the account field and then the value field follow.
    TFormBaseSubCadastroTitulo::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditPlanoContas, QStringLiteral("Plano de Contas"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPlanoContas)
        .Lookup(QStringLiteral("TPesquisaPlanoContas"))
        .BeforeSearch([this](TItemControl *AItem) {
            // The type is read when the search starts, not when the field is bound, so
            // SetTipoTitulo still takes effect if it is called after the bindings.
            AItem->ValueFixFilter = FiltroPlanoContas(m_tipoTitulo);
        });
    bindValor();
}
