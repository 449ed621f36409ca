/*
 * Keeps a profile's per-window permission rows in the presenter's in-memory table. loadRows
 * empties the table and refills it from the back end, and SetFilterDefault and FilterText narrow
 * which rows it shows. The flag functions first locate a row by ID_FORMULARIO, then rewrite its
 * eight flag columns in place through writeFlags, which edits whatever row is current. So locate
 * must succeed before any write, and FlagColumns fixes the column order that every TFlags index
 * follows.
 */
#include "App.Presenter.FormularioPerfilPermissao.h"

#include "App.Lib.TableWalk.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TFormularioPerfilPermissaoPresenter)

const std::array<QString, TFormularioPerfilPermissaoPresenter::FlagCount> &
TFormularioPerfilPermissaoPresenter::FlagColumns()
{
    // Same order as the flag columns declared in the constructor, so index 2 of a TFlags is always
    // REMOVER.
    static const std::array<QString, FlagCount> columns {
        QStringLiteral("INSERIR"),          QStringLiteral("EDITAR"),
        QStringLiteral("REMOVER"),          QStringLiteral("MOVIMENTAR"),
        QStringLiteral("VISUALIZAR"),       QStringLiteral("PERMISSAO_EXTRA1"),
        QStringLiteral("PERMISSAO_EXTRA2"), QStringLiteral("PERMISSAO_EXTRA3")
    };
    return columns;
}

TFormularioPerfilPermissaoPresenter::TFormularioPerfilPermissaoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TFormularioPerfilPermissaoPresenter"),
                           { { "ID_FORMULARIO" },
                             { "FORMULARIO", 150 },
                             { "ID_MENU_SUPERIOR" },
                             { "MENU_SUPERIOR", 50 },
                             { "INSERIR" },
                             { "EDITAR" },
                             { "REMOVER" },
                             { "MOVIMENTAR" },
                             { "VISUALIZAR" },
                             { "PERMISSAO_EXTRA1" },
                             { "PERMISSAO_EXTRA2" },
                             { "PERMISSAO_EXTRA3" } })
{ }

QString TFormularioPerfilPermissaoPresenter::FilterText(std::int64_t AIdMenuSuperior,
                                                        const QString &AFormulario)
{
    QString filter;
    // A top-menu id of 0 or below adds no condition.
    if (AIdMenuSuperior > 0)
        filter = QStringLiteral("ID_MENU_SUPERIOR = ") + QString::number(AIdMenuSuperior);
    if (!AFormulario.isEmpty()) {
        // The joiner ends in a space and the name clause starts with one, hence the double space:
        // (5, "CAD") gives "ID_MENU_SUPERIOR = 5 and  FORMULARIO like ..." as in the header.
        if (!filter.isEmpty())
            filter += QStringLiteral(" and ");
        // The name matches anywhere in FORMULARIO: "CAD" becomes the pattern %CAD% before quoting.
        filter += QStringLiteral(" FORMULARIO like ")
            + QuotedFilterText(QLatin1Char('%') + AFormulario + QLatin1Char('%'));
    }
    return filter;
}

void TFormularioPerfilPermissaoPresenter::loadRows()
{
    // Only the table work is posted to the main thread; the back-end read below runs on the
    // calling thread.
    runOnMainThread([this] {
        TMemTable &table = DataSetInfo();
        table.SetFiltered(false);
        table.EmptyDataSet();
    });
    const auto rows = service().findAllFormulario(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TFormularioPerfilPermissaoPresenter::SetFilterDefault()
{
    TMemTable &table = DataSetInfo();
    // Filtering is switched off before the filter text changes and back on only for a non-empty
    // text, so an empty m_filtersDataSet shows every row.
    table.SetFiltered(false);
    table.SetFilter(m_filtersDataSet);
    table.SetFiltered(!m_filtersDataSet.isEmpty());
}

bool TFormularioPerfilPermissaoPresenter::locate(std::int64_t AIdFormulario)
{
    TMemTable &table = DataSetInfo();
    // An inactive table finds nothing, so the flag setters then change no row and Flags answers
    // all false.
    return table.Active()
        && table.Locate(QStringLiteral("ID_FORMULARIO"), TFieldValue(AIdFormulario));
}

void TFormularioPerfilPermissaoPresenter::writeFlags(const TFlags &AFlags)
{
    TMemTable &table = DataSetInfo();
    // One Edit and one Post wrap all eight writes, so the row is posted once.
    table.Edit();
    for (std::size_t index = 0; index < FlagCount; ++index)
        table.FieldByName(FlagColumns()[index])->SetAsBoolean(AFlags[index]);
    table.Post();
}

TFormularioPerfilPermissaoPresenter::TFlags
TFormularioPerfilPermissaoPresenter::Flags(std::int64_t AIdFormulario)
{
    TFlags flags {};
    // A window not found, or hidden by the filter, reads as eight false flags.
    if (!locate(AIdFormulario))
        return flags;
    for (std::size_t index = 0; index < FlagCount; ++index)
        flags[index] = DataSetInfo().FieldByName(FlagColumns()[index])->AsBoolean();
    return flags;
}

void TFormularioPerfilPermissaoPresenter::SetFlags(std::int64_t AIdFormulario, const TFlags &AFlags)
{
    if (locate(AIdFormulario))
        writeFlags(AFlags);
}

void TFormularioPerfilPermissaoPresenter::ToggleFlags(std::int64_t AIdFormulario)
{
    if (!locate(AIdFormulario))
        return;
    TFlags flags;
    // INSERIR decides for the whole row: with INSERIR on and the other flags mixed, the row
    // becomes all off; with INSERIR off, all on.
    flags.fill(!DataSetInfo().FieldByName(QStringLiteral("INSERIR"))->AsBoolean());
    writeFlags(flags);
}

std::int64_t TFormularioPerfilPermissaoPresenter::ClearRow(std::int64_t AIdFormulario)
{
    if (!locate(AIdFormulario))
        return 0;
    TMemTable &table = DataSetInfo();
    TField *id = table.FieldByName(QStringLiteral("ID"));
    // The id is read before it is zeroed; this is the value the caller adds to its remove list.
    const std::int64_t stored = id->AsLargeInt();
    table.Edit();
    id->SetAsLargeInt(0);
    table.Post();
    // With ID 0 and every flag false, the profile save skips this row, so only the remove list
    // carries the deletion.
    writeFlags(TFlags {});
    // A negative stored id also answers 0.
    return stored > 0 ? stored : 0;
}

void TFormularioPerfilPermissaoPresenter::MarcarTodas()
{
    // The windows the list shows: those of the chosen menu and name.
    TFlags all;
    all.fill(true);
    // Each row the filter lets through is rewritten by writeFlags, with one Edit and Post per row.
    ForEachViewRow(DataSetInfo(), [&] { writeFlags(all); });
}
