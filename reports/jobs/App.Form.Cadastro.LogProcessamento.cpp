/*
 * Lists the back end's processing logs with three toolbar filters and lets each row cancel its
 * log. connectRow gives every row a callback into ProcCancelamento. ProcCancelamento asks for
 * confirmation and posts the cancellation on a worker through a presenter the worker creates. On
 * success it shows a message and, if the window still exists, searches again.
 */
#include "App.Form.Cadastro.LogProcessamento.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "Layouts.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

ZUNTA_REGISTER_FORM(TFormCadastroLogProcessamento)

TFormCadastroLogProcessamento::TFormCadastroLogProcessamento(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroLogProcessamento"), AParent)
{
    setWindowTitle(QStringLiteral("CONTROLE DE TRAVAS DE PROCESSAMENTO"));
    ToolBarFiltros->setHeight(64);
    const TPlacement filtros(ToolBarFiltros, 18, 30);
    // Fields sit 10 apart: 16 plus width 220 ends at 236, so the next starts at 246; 246 plus 260
    // ends at 506, so the last starts at 516.
    filtros.Field(LabelFilterListaStatus, EditFilterListaStatus, u"FilterListaStatus", 16, 4, 220);
    filtros.Field(
        LabelFilterUsuarioRequest, EditFilterUsuarioRequest, u"FilterUsuarioRequest", 246, 4, 260);
    filtros.Field(LabelFilterUsuarioConclusao,
                  EditFilterUsuarioConclusao,
                  u"FilterUsuarioConclusao",
                  516,
                  4,
                  260);
    SetControlFocus(EditPesquisar);
}

void TFormCadastroLogProcessamento::FormCreate()
{
    TFormBaseCadastro::FormCreate();
    // Hidden after the base call, so no log can be created from this window.
    SpeedButtonNovo->setVisible(false);
}

void TFormCadastroLogProcessamento::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

void TFormCadastroLogProcessamento::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    // The status filter starts at code 01, so the first search is limited to that status unless
    // the user changes it.
    filtros.Bind(EditFilterListaStatus, QStringLiteral("Status do Processamento"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Default(QStringLiteral("01"))
        .Caption(LabelFilterListaStatus)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_PROCESSAMENTO"));
    filtros.Bind(EditFilterUsuarioRequest, QStringLiteral("Usuário Acionador"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterUsuarioRequest)
        .Lookup(QStringLiteral("TPesquisaUsuario"));
    filtros.Bind(EditFilterUsuarioConclusao, QStringLiteral("Usuário de Conclusão"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterUsuarioConclusao)
        .Lookup(QStringLiteral("TPesquisaUsuario"));
}

void TFormCadastroLogProcessamento::connectRow(TLogProcessamentoFrameAdapter &ARow, TMemTable &)
{
    // The row keeps this lambda, which holds this form's pointer, so a click on any row reaches
    // the form's ProcCancelamento with that row.
    ARow.ProcCancelamento = [this](TFrameBaseAdapter *AFrame) { ProcCancelamento(AFrame); };
}

void TFormCadastroLogProcessamento::ProcCancelamento(TFrameBaseAdapter *AFrame)
{
    // Without a frame there is no row and so no id to cancel.
    if (!AFrame)
        return;
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("o cancelamento do processamento selecionado") }))
        != mrYes)
        return;
    // The id is read from the row's TagString before the worker starts, so the worker never
    // touches the frame.
    const std::int64_t id = StrToInt64(AFrame->TagString);
    // If the window closes while the worker runs, self becomes null and the completion skips the
    // new search.
    const QPointer<TFormCadastroLogProcessamento> self(this);
    // A presenter of the worker's own: the list may be reading through the window's.
    RunLongAction([id] { TBasePresenter::Create<TLogProcessamentoPresenter>()->cancelamento(id); },
                  [self] {
                      TAppUtils::MessageSystem(
                          QStringLiteral("SUCCESSOperação realizada com sucesso."));
                      if (self)
                          self->SearchEditButtonPesquisarClick(nullptr);
                  });
}
