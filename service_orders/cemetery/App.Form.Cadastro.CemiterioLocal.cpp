/*
 * Builds the plot window: the constructor lays out the record fields and the filter bar,
 * FormCreate adds the embedded use window, and fillListControl and fillListFilterControl bind
 * those controls with their rules and lookups. Two captions without edits, the block's street and
 * the size's capacity, are written only by the lookup callbacks of the block and size fields. The
 * top text joins block and description, and enablePanelFilter keeps the filter panel flag set
 * after the base runs.
 */
#include "App.Form.Cadastro.CemiterioLocal.h"

#include "App.Form.SubCadastro.CemiterioLocalUso.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.CemiterioBloco.h"
#include "Common.Dto.CemiterioLocalTamanho.h"

#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioLocal)

TFormCadastroCemiterioLocal::TFormCadastroCemiterioLocal(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioLocal"), AParent)
{
    setWindowTitle(QStringLiteral("Local de Sepultamento / Guarda "));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 279);
    place.Field(LabelCemiterioBloco, EditCemiterioBloco, u"CemiterioBloco", 298, 8, 279);
    // Caption only, with no edit: it shows the street of the block picked in the lookup and is set
    // solely by the block binding's callback.
    LabelCemiterioRua = place.Caption(QStringLiteral("LabelCemiterioRua"), 298, 58);
    place.Field(LabelListaCemiterioTipo, EditListaCemiterioTipo, u"ListaCemiterioTipo", 8, 80, 279);
    place.Field(LabelCemiterioLocalTamanho,
                EditCemiterioLocalTamanho,
                u"CemiterioLocalTamanho",
                298,
                80,
                279);
    // Caption only, written by the size binding's callback with the chosen size's capacity.
    LabelCemiterioTamanhoQuantidade
        = place.Caption(QStringLiteral("LabelCemiterioTamanhoQuantidade"), 298, 130);
    place.Field(
        LabelListaCemiterioStatus, EditListaCemiterioStatus, u"ListaCemiterioStatus", 8, 152, 279);
    place.Field(LabelContratante, EditContratante, u"Contratante", 298, 152, 279);
    place.Field(LabelContrato, EditContrato, u"Contrato", 8, 210, 130);
    place.Field(LabelDataContrato, DateEditDataContrato, u"DataContrato", 149, 210, 138);

    // The filter bar gets its height before the six filters are placed in it, three at offset 4
    // and three at offset 60.
    ToolBarFiltros->setHeight(124);
    const TPlacement filtros(ToolBarFiltros, 20, 30);
    filtros.Field(
        LabelFilterCemiterioBloco, EditFilterCemiterioBloco, u"FilterCemiterioBloco", 16, 4, 280);
    filtros.Field(LabelFilterPessoa, EditFilterPessoa, u"FilterPessoa", 306, 4, 280);
    filtros.Field(LabelFilterListaCemiterioTipo,
                  EditFilterListaCemiterioTipo,
                  u"FilterListaCemiterioTipo",
                  596,
                  4,
                  280);
    filtros.Field(LabelFilterContratante, EditFilterContratante, u"FilterContratante", 16, 60, 280);
    filtros.Field(LabelFilterContrato, EditFilterContrato, u"FilterContrato", 306, 60, 120);
    filtros.Field(LabelFilterListaCemiterioStatus,
                  EditFilterListaCemiterioStatus,
                  u"FilterListaCemiterioStatus",
                  596,
                  60,
                  280);
    SetControlFocus(EditDescricao);
}

void TFormCadastroCemiterioLocal::FormCreate()
{
    // The use window exists only from here on, so FormSubCadastroCemiterioLocalUso returns null
    // before FormCreate; it is created before the base FormCreate runs.
    m_uso = AddChildForm<TFormSubCadastroCemiterioLocalUso>(QStringLiteral("Utilizações"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroCemiterioLocal::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // Set after the base call, so the flag is true whatever the base left in it.
    FEnabledPanelFilter = true;
}

void TFormCadastroCemiterioLocal::changeListMenuGrupo()
{
    // Does not call the base version; this override adds just the "Local" group, on the control
    // scroll box with the description.
    AddMenuGrupo(
        QStringLiteral("Local"), VertScrollBoxControls, EditDescricao, nullptr, nullptr, false);
}

void TFormCadastroCemiterioLocal::fillTopText()
{
    // Block comes first: block A with description 12 shows as A-12, and with both empty the text
    // is a lone hyphen.
    LabelTopText->setText(EditCemiterioBloco->text() + u'-' + EditDescricao->text());
}

void TFormCadastroCemiterioLocal::fillListControl()
{
    // Calls TFormBaseCadastro directly because this window does not derive from the short-register
    // base; its description allows 20 characters, not 100.
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(20)
        .Caption(LabelDescricao);
    manager.Bind(EditCemiterioBloco, QStringLiteral("Bloco"))
        .Required()
        .Upper()
        .MaxLength(20)
        .Caption(LabelCemiterioBloco)
        .Lookup(QStringLiteral("TPesquisaCemiterioBloco"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // The record may be null or of another type; either case, or any event other than
            // epSearch, clears the street caption.
            const auto *bloco = dynamic_cast<const TCemiterioBlocoDto *>(ARecord);
            LabelCemiterioRua->setText(AEvent == TTypeEventProc::epSearch && bloco ? bloco->Rua
                                                                                   : QString());
        });
    // Type and status use the same list lookup and differ only in the list key passed as its
    // second argument.
    manager.Bind(EditListaCemiterioTipo, QStringLiteral("Tipo"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaCemiterioTipo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("CEMITERIO_LOCAL_TIPO"));
    manager.Bind(EditCemiterioLocalTamanho, QStringLiteral("Tamanho"))
        .Required()
        .Upper()
        .MaxLength(20)
        .Caption(LabelCemiterioLocalTamanho)
        .Lookup(QStringLiteral("TPesquisaCemiterioLocalTamanho"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Same rule as the block callback: a found size with Quantidade 3 shows "Capacidade.
            // 3", and anything else empties the caption.
            const auto *tamanho = dynamic_cast<const TCemiterioLocalTamanhoDto *>(ARecord);
            LabelCemiterioTamanhoQuantidade->setText(AEvent == TTypeEventProc::epSearch && tamanho
                                                         ? QStringLiteral("Capacidade. ")
                                                             + QString::number(tamanho->Quantidade)
                                                         : QString());
        });
    manager.Bind(EditListaCemiterioStatus, QStringLiteral("Status"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaCemiterioStatus)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("CEMITERIO_LOCAL_STATUS"));
    // Contractor, contract and contract date are the only record fields not marked Required, so
    // this binding lets them stay empty.
    manager.Bind(EditContratante, QStringLiteral("Contratante"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelContratante)
        .Lookup(QStringLiteral("TPesquisaPessoa"));
    manager.Bind(EditContrato, QStringLiteral("Contrato"))
        .Upper()
        .MaxLength(10)
        .Caption(LabelContrato);
    // The date edit gets no Upper rule, unlike the text fields.
    manager.Bind(DateEditDataContrato, QStringLiteral("Data Contrato"))
        .MaxLength(10)
        .Caption(LabelDataContrato);
}

void TFormCadastroCemiterioLocal::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    // Every filter is bound with IgnoreSave and Upper; the helper returns the builder so a lookup
    // can be chained on.
    const auto filtro
        = [&filtros](QWidget *AControl, const QString &ATitle, int AMax, TLabel *ACaption) {
              return filtros.Bind(AControl, ATitle)
                  .IgnoreSave()
                  .Upper()
                  .MaxLength(AMax)
                  .Caption(ACaption);
          };
    filtro(EditFilterCemiterioBloco, QStringLiteral("Bloco"), 50, LabelFilterCemiterioBloco)
        .Lookup(QStringLiteral("TPesquisaCemiterioBloco"));
    // The deceased and contractor filters both search people with the same extra lookup argument;
    // the contract filter has no lookup.
    filtro(EditFilterPessoa, QStringLiteral("Falecido"), 100, LabelFilterPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"));
    filtro(EditFilterListaCemiterioTipo, QStringLiteral("Tipo"), 100, LabelFilterListaCemiterioTipo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("CEMITERIO_LOCAL_TIPO"));
    filtro(EditFilterContratante, QStringLiteral("Contratante"), 100, LabelFilterContratante)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"));
    filtro(EditFilterContrato, QStringLiteral("Contrato"), 10, LabelFilterContrato);
    filtro(EditFilterListaCemiterioStatus,
           QStringLiteral("Status"),
           100,
           LabelFilterListaCemiterioStatus)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("CEMITERIO_LOCAL_STATUS"));
}
