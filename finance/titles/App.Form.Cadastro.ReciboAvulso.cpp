/*
 * Stand-alone receipt window. It places the person, receipt type, date, value, company, town and
 * description fields, then registers them with the presenter's control manager. Before
 * registering, it fixes the company and town proposals, but only while no receipt is loaded.
 * Clearing the form applies those proposals as chosen records. Each listed row loses its edit
 * button and opens a print popup, and each save ends with an offer to print.
 */
#include "App.Form.Cadastro.ReciboAvulso.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"
#include "Common.Dto.Empresa.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include <utility>

ZUNTA_REGISTER_FORM(TFormCadastroReciboAvulso)

TFormCadastroReciboAvulso::TFormCadastroReciboAvulso(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroReciboAvulso"), AParent)
{
    setWindowTitle(QStringLiteral("RECIBO AVULSO"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // The person field is narrower than the description memo (531 against 569), which leaves room
    // on the line for its registration button.
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 531); // and its registration button
    place.Field(LabelListaTipoRecibo, EditListaTipoRecibo, u"ListaTipoRecibo", 8, 66, 279);
    place.Field(LabelData, DateEditData, u"Data", 298, 66, 130);
    place.Field(LabelValor, EditValor, u"Valor", 438, 66, 139);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 124, 279);
    place.Field(LabelMunicipio, EditMunicipio, u"Municipio", 298, 124, 279);
    LabelDescricao = place.Caption(QStringLiteral("LabelDescricao"), 8, 182);
    place.Control(MemoDescricao, u"Descricao", 8, 200, 569, 100);
    SetControlFocus(EditPessoa);
}

TReciboAvulsoPresenter &TFormCadastroReciboAvulso::presenter() const
{
    return static_cast<TReciboAvulsoPresenter &>(*FPresenter);
}

void TFormCadastroReciboAvulso::fillListControl()
{
    // The base registration runs first; the receipt's own fields are added after it.
    TFormBaseCadastro::fillListControl();
    // The proposals of a new receipt, fixed once, while the window holds no receipt.
    if (EditID->text().isEmpty()) {
        const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
        // A login company of 0 leaves the proposal empty, which means no proposal.
        if (idEmpresa != 0)
            m_empresaPadrao = QString::number(idEmpresa);
        // A town id of 0 is likewise treated as none.
        if (const std::int64_t idMunicipio = presenter().GetIdMunicipioEmpresaLogado())
            m_municipioPadrao = QString::number(idMunicipio);
    }
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditPessoa, QStringLiteral("Pessoa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    manager.Bind(EditListaTipoRecibo, QStringLiteral("Tipo Recibo"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoRecibo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_TITULO"));
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    manager.Bind(EditValor, QStringLiteral("Valor")).Required().Money().Caption(LabelValor);
    // The company and town bindings read the proposals computed above, so that step must run
    // before these calls.
    manager.Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"))
        .DefaultId(m_empresaPadrao);
    manager.Bind(EditMunicipio, QStringLiteral("Município"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelMunicipio)
        .Lookup(QStringLiteral("TPesquisaMunicipio"))
        .DefaultId(m_municipioPadrao);
    manager.Bind(MemoDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
}

void TFormCadastroReciboAvulso::connectRow(TReciboAvulsoFrameAdapter &ARow, TMemTable &)
{

    // Receipts are never edited from the list, so the row keeps only its other actions.
    ARow.SpeedButtonEdit->setVisible(false);
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AItem) { MenuLateralFrame(AItem); };
}

void TFormCadastroReciboAvulso::MenuLateralFrame(TFrameBaseAdapter *AFrame)
{
    auto *frame = qobject_cast<TReciboAvulsoFrameAdapter *>(AFrame);
    if (!frame)
        return;
    // Kept in a field because the popup's button runs after this method has returned. The id comes
    // from the row's tag string.
    m_idMenuLateral = TUtils::StrEmptyToInt64(frame->TagString);
    TFormMenuPrint::New()
        .TitleMenu(frame->LabelPessoa->text())
        .AddButton(QStringLiteral("Impressão"),
                   [this](QObject *) {
                       // An error from the print goes to the shared exception handler instead of
                       // escaping the popup's click.
                       try {
                           presenter().PrintReportReciboAvulso(m_idMenuLateral);
                       } catch (...) {
                           TDravikHandleException::PassStepOfClosedWindow();
                           TDravikHandleException::Handle(std::current_exception());
                       }
                   })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormCadastroReciboAvulso::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // Runs after the base clear, so the proposals are applied to fields the base has just emptied.
    AplicarPadroes(*FPresenter,
                   { { EditEmpresa, m_empresaPadrao }, { EditMunicipio, m_municipioPadrao } });
}

void TFormCadastroReciboAvulso::afterSave()
{
    TFormBaseCadastro::afterSave();
    // The id is read after the base step, from the ID edit of the receipt just saved.
    const std::int64_t idRecibo = TUtils::StrEmptyToInt64(EditID->text());
    // The receipt is stored whatever the print gives: a print that fails is told, and the save
    // goes on to the blank receipt; a close taken while it was asked for ends the step.
    TDravikHandleException::GuardPart([this, idRecibo] {
        if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja imprimir o %1?")
                                         .arg(QStringLiteral("recibo avulso gerado")))
            == mrYes)
            presenter().PrintReportReciboAvulso(idRecibo);
    });
}
