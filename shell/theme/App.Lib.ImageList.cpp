/*
 * Builds the four shared image lists from font glyphs, each drawn in one colour, and keeps them in
 * one lazily created instance. Each list is filled in the order its pictures are written, so an
 * entry's index is its position there. Windows take pictures by index, so inserting or reordering
 * an entry shifts every index after it.
 */
#include "App.Lib.ImageList.h"

#include "StyleIcons.h"

#include <memory>

namespace {

// Owned here. Instance creates it and ResetInstance destroys it; any reference taken before the
// reset then dangles.
std::unique_ptr<TDataModuleImageList> instance;

// The same value the theme gives PrimaryColor: HexToAlphaColor("313842") is 0xFF313842. It is
// written here as a literal, so building the lists does not create the theme.
constexpr TAlphaColor Dark = 0xFF313842;
constexpr TAlphaColor Black = TAlphaColors::Black;
constexpr TAlphaColor White = TAlphaColors::White;

struct TPicture
{
    const char *Name;
    char16_t Glyph;
    TAlphaColor Color;
};

// Appends the pictures in the initializer's order and reads each name as Latin-1 text.
void fill(TImageList &list, std::initializer_list<TPicture> pictures)
{
    for (const TPicture &picture : pictures)
        list.Add(QString::fromLatin1(picture.Name), GlyphIcon(picture.Glyph, picture.Color));
}

} // namespace

TDataModuleImageList::TDataModuleImageList()
    : ImageListCadastro(QSize(48, 48))
    , ImageListPrincipal(QSize(36, 36))
    , ImageListMessage(QSize(36, 36))
    , ImageListListaParc(QSize(48, 48))
{
    // ImageListCadastro and ImageListListaParc are 48 x 48 and the other two are 36 x 36. The size
    // comes from the list, not from the picture names, some of which mention 48dp.
    fill(ImageListCadastro,
         { { "Editar", TGlyph::Edit, Dark },
           { "Gravar", TGlyph::Done, Dark },
           { "Novo", TGlyph::Add, Dark },
           { "Cancelar", TGlyph::Cancel, Dark },
           { "Retirar", TGlyph::RemoveCircle, Dark } });
    // "Gravar" appears both here (Save glyph) and in ImageListCadastro (Done glyph). "Item 0" and
    // "Item 1" share one glyph, as do "icon-menu" and "menu-white", which differ only in colour.
    fill(ImageListPrincipal,
         { { "ic_clear_white_36dp_1x", TGlyph::Clear, White },
           { "ic_remove_white_36dp_1x", TGlyph::Remove, White },
           { "ic_arrow_back_black_48dp_1x", TGlyph::ArrowBack, Black },
           { "Confirma", TGlyph::CheckCircle, Dark },
           { "Item 0", TGlyph::Label, Dark },
           { "ic_mode_edit_black_48dp_1x", TGlyph::ModeEdit, Black },
           { "baseline_delete_black_36dp", TGlyph::Delete, Black },
           { "ic_add_black_48dp_1x", TGlyph::Add, Black },
           { "Gravar", TGlyph::Save, Dark },
           { "package", TGlyph::Inventory, Dark },
           { "cancel", TGlyph::Cancel, Dark },
           { "Item 1", TGlyph::Label, Dark },
           { "sms", TGlyph::Sms, Dark },
           { "webhook", TGlyph::Webhook, Dark },
           { "icon-menu", TGlyph::Menu, Dark },
           { "menu-white", TGlyph::Menu, White },
           { "arrow-up", TGlyph::ArrowUpward, Dark },
           { "arrow-down", TGlyph::ArrowDownward, Dark },
           { "button-info", TGlyph::Info, Dark } });
    fill(ImageListMessage,
         { { "iconConfirmacao", TGlyph::Help, Dark },
           { "iconInformacao", TGlyph::Info, Dark },
           { "iconErro", TGlyph::Error, Dark } });
    fill(ImageListListaParc,
         { { "Desmarcado", TGlyph::CheckBoxOutlineBlank, Dark },
           { "Selecionado", TGlyph::CheckBox, Dark },
           { "Nao Selecionado", TGlyph::DisabledByDefault, Dark } });
}

TDataModuleImageList &TDataModuleImageList::Instance()
{
    // Built on the first call only. After ResetInstance, the next call builds fresh lists.
    if (!instance)
        instance = std::make_unique<TDataModuleImageList>();
    return *instance;
}

void TDataModuleImageList::ResetInstance()
{
    instance.reset();
}
