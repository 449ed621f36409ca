/*
 * Lays out and binds the address sub-window, where the street is found from its postal code.
 * Typing reformats the code in place; leaving it with no street chosen calls buscarCEP, which
 * either sets the street edit's id or opens the street window with the code when the back end does
 * not know it. The street lookup's search result fills the neighbourhood, city and state edits,
 * which are shown only and never saved from the window. m_buscandoCEP stops a lookup from starting
 * inside another, and m_cepCadastro stops a second exit from reopening the street window for the
 * same code. The billing default and the single billing mark work as in the contact window.
 */
#include "App.Form.SubCadastro.Endereco.h"

#include "App.Form.Cadastro.Logradouro.h"
#include "App.Lib.Exception.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Logradouro.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "ScrollBox.h"

#include <QScopedValueRollback>

ZUNTA_REGISTER_FORM(TFormSubCadastroEndereco)

TFormSubCadastroEndereco::TFormSubCadastroEndereco(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroEndereco"), AParent)
{
    setWindowTitle(QStringLiteral("Endereços"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCep, EditCep, u"Cep", 8, 8, 150, QStringLiteral("CEP"));
    place.Field(LabelLogradouro, EditLogradouro, u"Logradouro", 8, 66, 531);
    place.Field(LabelBairro, EditBairro, u"Bairro", 8, 124, 260);
    place.Field(LabelMunicipio, EditMunicipio, u"Municipio", 280, 124, 220);
    place.Field(LabelUF, EditUF, u"UF", 512, 124, 60);
    place.Field(LabelNumero, EditNumero, u"Numero", 8, 182, 120);
    place.Field(LabelComplemento, EditComplemento, u"Complemento", 140, 182, 220);
    place.Field(LabelListaEndereco, EditListaEndereco, u"ListaEndereco", 372, 182, 200);
    place.Field(LabelLatitude, EditLatitude, u"Latitude", 8, 240, 120);
    place.Field(LabelLongitude, EditLongitude, u"Longitude", 140, 240, 120);
    place.Control(CheckBoxIsCobranca, u"IsCobranca", 280, 258, 250, 19);
    CheckBoxIsCobranca->setText(QStringLiteral("Endereço de Cobrança?"));
    place.Field(LabelPontoReferencia, EditPontoReferencia, u"PontoReferencia", 8, 298, 564);
    // Ten characters hold the masked "##.###-###" form: eight digits and two separators, while the
    // presenter's CEP column keeps the eight digits alone.
    EditCep->setMaxLength(10);
    // Both handlers capture this, which is why the destructor empties them.
    EditCep->OnTyping = [this](QObject *Sender) { EditCepTyping(Sender); };
    EditCep->OnExit = [this](QObject *Sender) { EditCepExit(Sender); };
    SetControlFocus(EditCep);
}

TFormSubCadastroEndereco::~TFormSubCadastroEndereco()
{
    // The postal code may lose the focus while the base window takes its controls down.
    EditCep->OnExit = {};
    // Emptied handlers leave nothing on the edit that can call into this form's members once its
    // destruction has begun.
    EditCep->OnTyping = {};
}

void TFormSubCadastroEndereco::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    m_primeiroRegistroContrato = false;
}

void TFormSubCadastroEndereco::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditLogradouro,
               QStringLiteral("Logradouro"),
               LabelLogradouro,
               QStringLiteral("TPesquisaLogradouro"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroLogradouro"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // rua stays null for any event other than a search, or for a record that is not a
            // street, so a cleared or changed lookup empties the three display edits below.
            const auto *rua = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TLogradouroDto *>(ARecord)
                : nullptr;
            // Into an empty CEP, or one that still shows the former street's.
            if (rua)
                TItemControl::Propose(
                    EditCep,
                    [&] { EditCep->setText(FormatTextByType(rua->Cep, TFormatterEdit::CEP)); },
                    true);
            // The display edits are filled from the street record only; their columns are written
            // by the presenter from the lookup's OtherInfo.
            EditBairro->setText(rua ? rua->Bairro : QString());
            EditMunicipio->setText(rua ? rua->Municipio : QString());
            EditUF->setText(rua ? rua->Uf : QString());
        });
    // Neighbourhood, city and state are disabled and IgnoreSave: the clerk cannot type them and
    // they are not saved from the edits.
    manager.Bind(EditBairro, QStringLiteral("Bairro"))
        .Upper()
        .MaxLength(100)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelBairro);
    manager.Bind(EditMunicipio, QStringLiteral("Município"))
        .Upper()
        .MaxLength(100)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelMunicipio);
    manager.Bind(EditUF, QStringLiteral("UF")).Upper().IgnoreSave().Disabled().Caption(LabelUF);
    manager.Bind(EditNumero, QStringLiteral("Número")).Required().Upper().Caption(LabelNumero);
    manager.Bind(EditComplemento, QStringLiteral("Complemento")).Upper().Caption(LabelComplemento);
    manager.Bind(EditListaEndereco, QStringLiteral("Tipo do Endereço"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("ENDERECO"))
        .Caption(LabelListaEndereco);
    // Coordinates are shown with four decimals and cannot be typed in the window.
    manager.Bind(EditLatitude, QStringLiteral("Latitude"))
        .MaxLength(15)
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .Disabled()
        .Caption(LabelLatitude);
    manager.Bind(EditLongitude, QStringLiteral("Longitude"))
        .MaxLength(15)
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .Disabled()
        .Caption(LabelLongitude);
    manager.Bind(CheckBoxIsCobranca, QStringLiteral("Endereço de Cobrança?"));
    manager.Bind(EditPontoReferencia, QStringLiteral("Ponto de Referência"))
        .Upper()
        .Caption(LabelPontoReferencia);
}

void TFormSubCadastroEndereco::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    // Checked only for a new record (an empty or zero ID) in a list with no row yet, so only the
    // first address of an empty list starts as billing.
    CheckBoxIsCobranca->setChecked(TUtils::StrEmptyToInt64(EditID->text()) == 0
                                   && PresenterSubCadastro()->AllRecordCount() == 0);
}

void TFormSubCadastroEndereco::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    // A checked row clears IS_COBRANCA on every row first, leaving this row as the one billing
    // address once it is saved.
    if (CheckBoxIsCobranca->isChecked())
        PresenterSubCadastro()->UnmarkEveryRow(QStringLiteral("IS_COBRANCA"));
}

void TFormSubCadastroEndereco::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    // EditCep is bound to no item in fillListControl, so after the base clears the form it is
    // emptied here and put back before the street in the tab order.
    QWidget::setTabOrder(EditCep, EditLogradouro);
    EditCep->clear();
}

void TFormSubCadastroEndereco::EditCepTyping(QObject *Sender)
{
    (void)Sender;
    const int antes = EditCep->text().size();
    const int cursor = EditCep->cursorPosition();
    // Reformatting may add separators, which would leave the cursor behind the digit just typed.
    FormatEditByType(EditCep, TFormatterEdit::CEP);
    const int ganho = EditCep->text().size() - antes;
    // Only a gain moves the cursor: if formatting turns 5 characters into 6, a cursor at 5 goes to
    // 6; a shorter text leaves it where it was.
    EditCep->setCursorPosition(cursor + (ganho > 0 ? ganho : 0));
}

void TFormSubCadastroEndereco::EditCepExit(QObject *Sender)
{
    (void)Sender;
    TItemControl *rua
        = FPresenter ? FPresenter->FindItemControl(EditLogradouro->objectName()) : nullptr;
    // No lookup without a presenter or a street item, for an empty code, or once a street id is
    // already chosen.
    if (!rua || EditCep->text().isEmpty() || TUtils::StrEmptyToInt64(rua->ValueControl()) != 0)
        return;
    // The street window opened for this code still works on it (its cascade may have told a
    // failure, and the focus handed between the windows leaves this edit once more): looking the
    // code up again would only reopen it and ask to drop what it filled.
    if (EditCep->text() == m_cepCadastro && IsCadastroAberto(*rua))
        return;
    buscarCEP();
}

void TFormSubCadastroEndereco::buscarCEP()
{
    // Nothing while the form is being filled or closed, or while another lookup runs.
    if (FIsFillForm || FIsClosingForm || m_buscandoCEP)
        return;
    // The rollback puts the flag back to false on every way out of this method, an exception
    // included.
    const QScopedValueRollback<bool> running(m_buscandoCEP, true);
    TDravikHandleException::Guard([this] {
        TItemControl &rua = *FPresenter->ItemControl(EditLogradouro->objectName());
        // The back end is asked with the digits only, the mask removed.
        const QString cep = RemoveMaskByType(EditCep->text(), TFormatterEdit::CEP);
        std::int64_t id = 0;
        bool desconhecido = false;
        try {
            // The read waits under the busy sign of the window the clerk acts in: a close taken
            // meanwhile closes it, and the street is left alone.
            const TBusySign busy(topWindow());
            id = TPesquisa::Create<TPesquisaLogradouro>()->FindByCEP(cep);
        } catch (const EEnderecoNaoCadastrado &) {
            // The back end answered that it knows no street of that code; any other failure of
            // the read is shown as it is, and nothing is registered on its word. A read that
            // failed leaves the street as the clerk left it.
            desconhecido = true;
        }
        // Reached only after a read that returned an id or told the code is unknown; the street is
        // cleared before either result is applied, so an id of 0 leaves it empty.
        rua.Clear();
        if (desconhecido) {
            // Kept as the edit shows it, mask included, to match EditCepExit's comparison with the
            // edit's text.
            m_cepCadastro = EditCep->text();
            // The callback gets the opened window; only a street window with a code still in the
            // edit has findCep run on the digits.
            rua.ClickButtonCadastro([this](QWidget *AForm) {
                auto *form = dynamic_cast<TFormCadastroLogradouro *>(AForm);
                if (form && !EditCep->text().isEmpty())
                    form->findCep(RemoveMaskByType(EditCep->text(), TFormatterEdit::CEP));
            });
        } else if (id != 0) {
            rua.SetValueControl(QString::number(id));
        }
    });
}
