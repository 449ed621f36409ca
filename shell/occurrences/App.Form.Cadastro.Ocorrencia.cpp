/*
 * The occurrence list window. The constructor lays out the filter bar, and FormCreate hides the
 * new-record button. fillListFilterControl binds each filter control to the presenter's filter
 * manager under the caption the user sees. connectRow gives each row a handler that opens the
 * row's full occurrence text in a read-only view.
 */
#include "App.Form.Cadastro.Ocorrencia.h"

#include "App.Lib.FormContainer.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.View.Sub.OcorrenciaManual.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Layouts.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include <memory>

ZUNTA_REGISTER_FORM(TFormCadastroOcorrencia)

TFormCadastroOcorrencia::TFormCadastroOcorrencia(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroOcorrencia"), AParent)
{
    setWindowTitle(QStringLiteral("OCORRÊNCIAS"));

    // The filter bar: the check box on its own line, the captions and their controls below.
    ToolBarFiltros->setHeight(105);
    const TPlacement place(ToolBarFiltros, 24, 32);
    place.Control(CheckBoxFilterSomenteDelete, u"FilterSomenteDelete", 16, 16, 200, 22);
    CheckBoxFilterSomenteDelete->setText(QStringLiteral("Somente Exclusões"));
    place.Field(LabelFilterPeriodoDataInicial,
                DateEditFilterPeriodoDataInicial,
                u"FilterPeriodoDataInicial",
                16,
                48,
                120);
    place.Field(LabelFilterPeriodoDataFinal,
                DateEditFilterPeriodoDataFinal,
                u"FilterPeriodoDataFinal",
                147,
                48,
                120);
    place.Field(LabelFilterNomeClasse, EditFilterNomeClasse, u"FilterNomeClasse", 279, 48, 180);
    place.Field(LabelFilterIdObjeto, EditFilterIdObjeto, u"FilterIdObjeto", 468, 48, 170);
    place.Field(LabelFilterUsuario, EditFilterUsuario, u"FilterUsuario", 650, 48, 220);
}

void TFormCadastroOcorrencia::FormCreate()
{
    TFormBaseCadastro::FormCreate();
    // Set after the base's FormCreate here and after the base's enablePanelFilter below, so it is
    // true after either runs.
    FEnabledPanelFilter = true;
    SpeedButtonNovo->setVisible(false);
}

void TFormCadastroOcorrencia::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

void TFormCadastroOcorrencia::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    // Each Bind names the filter as the user reads it and chains its options on that same binding.
    filters.Bind(CheckBoxFilterSomenteDelete, QStringLiteral("Somente Exclusões"))
        .IgnoreSave()
        .Default(QStringLiteral("FALSE"));
    filters.Bind(DateEditFilterPeriodoDataInicial, QStringLiteral("Período Inicial"))
        .IgnoreSave()
        .Caption(LabelFilterPeriodoDataInicial);
    filters.Bind(DateEditFilterPeriodoDataFinal, QStringLiteral("Período Final"))
        .IgnoreSave()
        .Caption(LabelFilterPeriodoDataFinal);
    // Upper case, at most 50 characters, with the TPesquisaClasses lookup for picking a value.
    filters.Bind(EditFilterNomeClasse, QStringLiteral("Local da Alteração"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterNomeClasse)
        .Lookup(QStringLiteral("TPesquisaClasses"));
    // Ids are 64-bit: up to 19 digits.
    filters.Bind(EditFilterIdObjeto, QStringLiteral("ID do Registro"))
        .IgnoreSave()
        .DigitsOnly()
        .MaxLength(19)
        .Caption(LabelFilterIdObjeto);
    // Up to 100 characters, upper case, with the TPesquisaUsuario lookup.
    filters.Bind(EditFilterUsuario, QStringLiteral("Usuário"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterUsuario)
        .Lookup(QStringLiteral("TPesquisaUsuario"));
}

void TFormCadastroOcorrencia::connectRow(TOcorrenciaFrameAdapter &ARow, TMemTable &)
{
    // The row's button passes the row itself, so the handler knows whose text to show.
    ARow.SetProcVisualizarAlteracoes(
        [this](TFrameBaseAdapter *AItem) { visualizarAlteracoes(AItem); });
}

void TFormCadastroOcorrencia::visualizarAlteracoes(TFrameBaseAdapter *AFrame)
{
    // A frame of any other type is ignored.
    auto *frame = dynamic_cast<TOcorrenciaFrameAdapter *>(AFrame);
    if (!frame)
        return;
    // Freed when the container closes, also when showing failed.
    std::unique_ptr<TFormSubViewOcorrenciaManual> view(
        TFormBase::Create<TFormSubViewOcorrenciaManual>());
    // Hides the save button, so this view cannot post a manual occurrence.
    view->SetSomenteLeitura(true);
    // This is the full text kept by the row's fillRow, not the shorter phrase on its label.
    view->MemoOcorrencia->setText(frame->Ocorrencia());
    auto container = TFormContainer::New();
    container->SetFormView(view.get(), false);
    container->Execute();
}
