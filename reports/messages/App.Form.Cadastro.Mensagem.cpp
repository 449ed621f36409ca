/*
 * Edits message templates: a description, a message type lookup and a body memo, plus a combo of
 * the fields a message can include. The combo is filled from a field list read on opening through
 * a TCampoMensagemPresenter. Until that read is applied, the combo holds only its first entry.
 * Picking any other entry inserts that field's alias at the memo's cursor, and after each save the
 * combo goes back to its first entry.
 */
#include "App.Form.Cadastro.Mensagem.h"

#include "App.Presenter.CampoMensagem.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "ComboBox.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"

#include <QPointer>
#include <QSignalBlocker>

#include <optional>

ZUNTA_REGISTER_FORM(TFormCadastroMensagem)

namespace {

// Index 0 of the combo; picking it inserts nothing.
const QString kSelecioneAlias = QStringLiteral("SELECIONE");

} // namespace

TFormCadastroMensagem::TFormCadastroMensagem(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroMensagem"), AParent)
{
    setWindowTitle(QStringLiteral("CADASTRO DE MENSAGENS"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelListaTipoMensagem, EditListaTipoMensagem, u"ListaTipoMensagem", 8, 66, 279);
    place.Field(LabelAliasMensagem, ComboBoxAliasMensagem, u"AliasMensagem", 298, 66, 279);
    LabelCorpoMensagem = place.Caption(QStringLiteral("LabelCorpoMensagem"), 8, 124);
    place.Control(MemoCorpoMensagem, u"CorpoMensagem", 8, 142, 569, 240);
    ComboBoxAliasMensagem->OnChange = [this](QObject *) { ComboBoxAliasMensagemChange(); };
    SetControlFocus(EditDescricao);
}

TFormCadastroMensagem::~TFormCadastroMensagem() = default;

void TFormCadastroMensagem::FormCreate()
{
    TFormOf::FormCreate();
    LabelAliasMensagem->setText(QStringLiteral("Incluir campo na mensagem"));
    fillComboAlias();
}

void TFormCadastroMensagem::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(MemoCorpoMensagem, QStringLiteral("Corpo da Mensagem"))
        .Required()
        .MaxLength(0)
        .Caption(LabelCorpoMensagem);
    manager.Bind(EditListaTipoMensagem, QStringLiteral("Tipo da Mensagem"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoMensagem)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_MENSAGEM"));
}

void TFormCadastroMensagem::fillComboAlias()
{
    setCamposMensagem({});
    // Read once the window shows, as the rest of what it reads as it opens.
    auto campos = std::make_shared<std::optional<TObjectList<TCampoMensagemDto>>>();
    TOpeningStep leitura;
    leitura.Read = [campos] {
        *campos = TBasePresenter::Create<TCampoMensagemPresenter>()->listarCamposMensagem();
    };
    leitura.Apply = [this, campos](std::exception_ptr AFailure) {
        // A failed read is raised again from Apply before the combo is touched.
        if (AFailure)
            std::rethrow_exception(AFailure);
        if (*campos)
            setCamposMensagem(std::move(**campos));
    };
    ReadOnOpening(std::move(leitura));
}

void TFormCadastroMensagem::setCamposMensagem(TObjectList<TCampoMensagemDto> ACampos)
{
    FCamposMensagem = std::move(ACampos);
    // Blocks OnChange while the items are rebuilt, so resetting to index 0 inserts nothing into
    // the memo.
    const QSignalBlocker blocker(ComboBoxAliasMensagem);
    ComboBoxAliasMensagem->clear();
    ComboBoxAliasMensagem->addItem(kSelecioneAlias);
    for (std::size_t i = 0; i < FCamposMensagem.size(); ++i)
        ComboBoxAliasMensagem->addItem(FCamposMensagem[i]->Descricao, qlonglong(i));
    ComboBoxAliasMensagem->setItemIndex(0);
}

void TFormCadastroMensagem::ComboBoxAliasMensagemChange()
{
    const int index = ComboBoxAliasMensagem->itemIndex();
    // With three fields, index 3 is valid and inserts the alias of field 2; index 0 and anything
    // past 3 are ignored.
    if (index <= 0 || std::size_t(index) > FCamposMensagem.size())
        return;
    TAppUtils::InsertTextAtCursor(MemoCorpoMensagem,
                                  FCamposMensagem[std::size_t(index - 1)]->AliasCampo);
}

void TFormCadastroMensagem::afterSave()
{
    const QSignalBlocker blocker(ComboBoxAliasMensagem);
    // Returns to the first entry after each save without firing OnChange.
    ComboBoxAliasMensagem->setItemIndex(0);
}
