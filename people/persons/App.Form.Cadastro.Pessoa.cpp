/*
 * Builds and drives the person window. The constructor lays out the data fields, the photo area
 * with its delete button and the type filter; FormCreate embeds the address, contact and
 * payment-API windows ahead of the base setup; the fill overrides bind controls to the presenter's
 * managers. The photo lives outside the bound controls: clearFoto and fillFoto move it between the
 * image and presenter().Foto, beforeSave encodes it, RemoverFoto marks a confirmed removal, and
 * heldValues reports both to the base.
 */
#include "App.Form.Cadastro.Pessoa.h"

#include "App.Adapter.Frame.Pessoa.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.PictureText.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Desktop.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "Layouts.h"

#include <QBuffer>
#include <QImage>

ZUNTA_REGISTER_FORM(TFormCadastroPessoa)

namespace {

// Size cap handed to the resize-and-compress step in beforeSave.
constexpr int TamanhoMaximoFotoKB = 500;
// Compared with the value MessageSystem returns for the removal question.
constexpr int RespostaNao = 7;

} // namespace

TFormCadastroPessoa::TFormCadastroPessoa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroPessoa"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Pessoas (Clientes / Fornecedores / Parceiros)"));
    // Every placement below is relative to the scroll box content, the same parent the photo
    // controls use.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelNome, EditNome, u"Nome", 8, 8, 569);
    place.Field(LabelDataNascimento, DateEditDataNascimento, u"DataNascimento", 8, 66, 140);
    place.Field(LabelListaSexo, EditListaSexo, u"ListaSexo", 160, 66, 200);
    place.Field(LabelCpfCnpj, EditCpfCnpj, u"CpfCnpj", 372, 66, 205);
    place.Field(LabelRg, EditRg, u"Rg", 8, 124, 200);
    place.Field(LabelListaEstadoCivil, EditListaEstadoCivil, u"ListaEstadoCivil", 220, 124, 357);
    place.Field(
        LabelListaNacionalidade, EditListaNacionalidade, u"ListaNacionalidade", 8, 182, 280);
    place.Field(LabelListaTipoPessoa, EditListaTipoPessoa, u"ListaTipoPessoa", 300, 182, 277);

    LabelFoto = place.Caption(QStringLiteral("LabelFoto"), 600, 8, QStringLiteral("Foto"));
    RectangleFoto
        = new TRectangle(VertScrollBoxControls->content(), QStringLiteral("RectangleFoto"));
    RectangleFoto->setPosition(600, 26);
    RectangleFoto->setSize(160, 186);
    ImageFoto = new TImage(RectangleFoto, QStringLiteral("ImageFoto"));
    ImageFoto->setAlign(TAlignLayout::Client);
    ImageFoto->setCursor(Qt::PointingHandCursor);
    ImageFoto->setToolTip(QStringLiteral("Clique para escolher a foto"));
    // Clicking the picture opens the file chooser, so no separate button is needed.
    ImageFoto->OnClick = [this](QObject *Sender) { ImageFotoClick(Sender); };
    SpeedButtonExcluirFoto = new TSpeedButton(VertScrollBoxControls->content(),
                                              QStringLiteral("SpeedButtonExcluirFoto"));
    SpeedButtonExcluirFoto->setStyleLookup(QStringLiteral("trashtoolbutton"));
    SpeedButtonExcluirFoto->setPosition(766, 26);
    SpeedButtonExcluirFoto->setSize(34, 34);
    SpeedButtonExcluirFoto->OnClick
        = [this](QObject *Sender) { SpeedButtonExcluirFotoClick(Sender); };

    // The filter toolbar has its own placement, separate from the data fields.
    const TPlacement filtros(ToolBarFiltros, 24, 32);
    filtros.Field(LabelFilterListaTipoPessoa,
                  EditFilterListaTipoPessoa,
                  u"FilterListaTipoPessoa",
                  16,
                  8,
                  280);
    SetControlFocus(EditNome);
}

TFormCadastroPessoa::~TFormCadastroPessoa() = default;

TPessoaPresenter &TFormCadastroPessoa::presenter() const
{
    // Valid because TFormOf is instantiated with TPessoaPresenter, so FPresenter always holds one.
    return *static_cast<TPessoaPresenter *>(FPresenter.get());
}

// The three child windows are created before the base setup runs, so they already exist when it
// does.
void TFormCadastroPessoa::FormCreate()
{
    m_endereco = AddChildForm<TFormSubCadastroEndereco>(QStringLiteral("Endereços"));
    m_contato = AddChildForm<TFormSubCadastroContato>(QStringLiteral("Contatos"));
    m_integracao
        = AddChildForm<TFormSubCadastroPessoaIntegracaoApi>(QStringLiteral("Integração API"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroPessoa::changeListMenuGrupo()
{
    TFormBaseCadastro::changeListMenuGrupo();
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditNome);
}

void TFormCadastroPessoa::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // Set after the base call so this window's flag holds whatever the base did.
    FEnabledPanelFilter = true;
}

void TFormCadastroPessoa::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    // IgnoreSave keeps the filter value from being stored with the record.
    FPresenter->ManagerFilterControls()
        .Bind(EditFilterListaTipoPessoa, QStringLiteral("Tipo de Pessoa"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_PESSOA"))
        .Caption(LabelFilterListaTipoPessoa);
}

void TFormCadastroPessoa::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    // Each Bind chain sets the caption, case, length, lookup and default of one control; EditNome
    // is the only required field.
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditNome, QStringLiteral("Nome Completo / Razão Social"))
        .Upper()
        .MaxLength(150)
        .Required()
        .Caption(LabelNome);
    manager.Bind(DateEditDataNascimento, QStringLiteral("Data de Nascimento"))
        .MaxLength(10)
        .Caption(LabelDataNascimento);
    manager.Bind(EditListaSexo, QStringLiteral("Sexo"))
        .Upper()
        .MaxLength(50)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("SEXO"))
        .Caption(LabelListaSexo);
    manager.Bind(EditCpfCnpj, QStringLiteral("CPF/CNPJ"))
        .Upper()
        .MaxLength(20)
        .Format(TFormatterEdit::CNPJorCPF)
        .Caption(LabelCpfCnpj);
    manager.Bind(EditRg, QStringLiteral("Carteira de Identidade"))
        .Upper()
        .MaxLength(30)
        .Caption(LabelRg);
    manager.Bind(EditListaEstadoCivil, QStringLiteral("Estado Civíl"))
        .Upper()
        .MaxLength(50)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("ESTADO_CIVIL"))
        .Caption(LabelListaEstadoCivil);
    manager.Bind(EditListaNacionalidade, QStringLiteral("Nacionalidade"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("NACIONALIDADE"))
        .Default(QStringLiteral("01"))
        .Caption(LabelListaNacionalidade);
    manager.Bind(EditListaTipoPessoa, QStringLiteral("Tipo de Pessoa"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_PESSOA"))
        .Default(QStringLiteral("01"))
        .Caption(LabelListaTipoPessoa);
}

void TFormCadastroPessoa::fillTopText()
{
    TFormBaseCadastro::fillTopText();
    // The top text mirrors the name as currently typed.
    LabelTopText->setText(EditNome->text());
}

void TFormCadastroPessoa::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    // A new person starts with no photo carried over from the previous record.
    clearFoto();
}

void TFormCadastroPessoa::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    clearFoto();
}

void TFormCadastroPessoa::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // The stored photo is loaded after the base has filled the bound controls.
    fillFoto();
}

void TFormCadastroPessoa::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    // An empty image leaves presenter().Foto as it stands: the stored text after a fill, empty
    // after a clear or removal.
    QImage foto = ImageFoto->bitmap();
    if (foto.width() <= 0 || foto.height() <= 0)
        return;
    // The image is reduced toward 500 KB, then encoded as PNG into memory and converted to text
    // for the presenter.
    TUtils::GetImageResizeAndCompress(foto, TamanhoMaximoFotoKB);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    foto.save(&buffer, "PNG");
    presenter().Foto = TPictureText::FromBytes(png);
}

void TFormCadastroPessoa::afterSave()
{
    TFormBaseCadastro::afterSave();
    // After a save the photo is cleared from both the image and the presenter.
    clearFoto();
}

QStringList TFormCadastroPessoa::heldValues() const
{
    // A picture read or chosen anew is another picture.
    return { QString::number(ImageFoto->bitmap().cacheKey()),
             QString::number(int(presenter().RemoverFoto)) };
}

void TFormCadastroPessoa::clearFoto()
{
    // Leaves RemoverFoto alone; only fillFoto, ImageFotoClick and the delete button change it.
    ImageFoto->clear();
    presenter().Foto.clear();
}

void TFormCadastroPessoa::fillFoto()
{
    if (presenter().Foto.isEmpty())
        return;
    // Only a record that has a stored photo resets the removal flag here.
    presenter().RemoverFoto = false;
    // A stored photo that does not read leaves the photo area empty, without a message.
    ImageFoto->loadFromData(TPictureText::ToBytes(presenter().Foto));
}

void TFormCadastroPessoa::ImageFotoClick(QObject *Sender)
{
    (void)Sender;
    // A person only viewed keeps the photo stored.
    if (IsReadOnly())
        return;
    // An empty path means the dialog was cancelled; the photo stays as it was.
    const QString arquivo = TFileDialogs::Current().OpenFileName(this, {}, {}, {});
    if (arquivo.isEmpty())
        return;
    const QImage foto = TAppUtils::ChosenPicture(arquivo);
    // A file that does not decode to a picture is refused without a message.
    if (foto.isNull())
        return;
    ImageFoto->setBitmap(foto);
    // Choosing a new photo after a removal cancels that removal.
    presenter().RemoverFoto = false;
}

void TFormCadastroPessoa::SpeedButtonExcluirFotoClick(QObject *Sender)
{
    (void)Sender;
    if (IsReadOnly())
        return;
    // Answered "Não", nothing changes: a removal confirmed before still stands, since the photo
    // area it emptied stays empty.
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("exclusão da foto") }))
        == RespostaNao)
        return;
    // The photo is cleared first, then the flag set, so the save sends no photo and asks for
    // deletion.
    clearFoto();
    presenter().RemoverFoto = true;
}
