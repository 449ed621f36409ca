/*
 * Use editor inside the plot window: places identification, deceased and the two dates, then binds
 * all four as required, the dates with a date format and a default. DataLiberacaoCemiterioLocalUso
 * adds kMesesLiberacao months to a start and feeds the release default.
 */
#include "App.Form.SubCadastro.CemiterioLocalUso.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateTime.h"
#include "DateUtils.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "FormatSettings.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroCemiterioLocalUso)

namespace {

// How long a plot is held before it may be released.
constexpr int kMesesLiberacao = 36;

} // namespace

TDateTime DataLiberacaoCemiterioLocalUso(TDateTime AInicio)
{
    // Changing kMesesLiberacao moves every proposed release date.
    return IncMonth(AInicio, kMesesLiberacao);
}

TFormSubCadastroCemiterioLocalUso::TFormSubCadastroCemiterioLocalUso(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroCemiterioLocalUso"), AParent)
{
    setWindowTitle(QStringLiteral("Utilização do Local"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelIdentificacao, EditIdentificacao, u"Identificacao", 8, 8, 130);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 149, 8, 428);
    place.Field(LabelDataInicio, EditDataInicio, u"DataInicio", 8, 66, 130);
    place.Field(LabelDataLiberacao, EditDataLiberacao, u"DataLiberacao", 149, 66, 130);
    SetControlFocus(EditIdentificacao);
}

void TFormSubCadastroCemiterioLocalUso::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditIdentificacao, QStringLiteral("Identificação"))
        .Required()
        .Upper()
        .MaxLength(10)
        .Caption(LabelIdentificacao);
    manager.Bind(EditPessoa, QStringLiteral("Falecido"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"));
    // The dates are text edits with a date formatter, not date edits, limited to 15 characters.
    manager.Bind(EditDataInicio, QStringLiteral("Data Inicio"))
        .Required()
        .Format(TFormatterEdit::Date)
        .MaxLength(15)
        .Default(TValueDefault::Today())
        .Caption(LabelDataInicio);
    manager.Bind(EditDataLiberacao, QStringLiteral("Data Liberação"))
        .Required()
        .Format(TFormatterEdit::Date)
        .MaxLength(15)
        .Default([] { return DateToStr(DataLiberacaoCemiterioLocalUso(Date())); })
        .Caption(LabelDataLiberacao);
}
