/*
 * Assembles the save of a permission profile. SaveSources declares the window's permission table
 * and remove list as what the save reads. PostComplexService copies the removed ids and the kept
 * rows into the profile entity's two lists, then posts the whole profile through the service.
 * Either pointer may be null, in which case that part of the body is left out.
 */
#include "App.Presenter.PerfilPermissao.h"

#include "App.Lib.TableWalk.h"
#include "App.Presenter.FormularioPerfilPermissao.h"

#include "Common.Lib.Utils.h"
#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TPerfilPermissaoPresenter)

TPerfilPermissaoPresenter::TPerfilPermissaoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TPerfilPermissaoPresenter"), { { "DESCRICAO", 50 } })
{ }

void TPerfilPermissaoPresenter::SaveSources(TSaveSources &ASources) const
{
    if (m_dataSetFormulario)
        ASources.Tables.push_back(m_dataSetFormulario);
    if (m_listRemoveFormulario)
        ASources.Lists.push_back(m_listRemoveFormulario);
}

std::unique_ptr<TSerializeObject> TPerfilPermissaoPresenter::PostComplexService()
{
    TPerfilPermissaoComplexPost &body = *entity();
    if (m_listRemoveFormulario) {
        for (std::int64_t id : TUtils::convertStringListToIntList(*m_listRemoveFormulario))
            body.RemoveFormularioPerfilPermissaos->push_back(id);
    }
    if (m_dataSetFormulario) {
        TMemTable &table = *m_dataSetFormulario;
        // Every window counts, whatever the window shows.
        const auto &flags = TFormularioPerfilPermissaoPresenter::FlagColumns();
        ForEachWholeRow(table, [&] {
            bool ticked = false;
            for (const QString &flag : flags)
                ticked = ticked || table.FieldByName(flag)->AsBoolean();
            // A row with a stored id is sent even with every flag off, so a link that had flags
            // can be cleared. A row emptied by ClearRow has ID 0 and no flag, so it is dropped and
            // travels only as a removed id.
            if (ticked || table.FieldByName(QStringLiteral("ID"))->AsLargeInt() != 0) {
                auto row = std::make_unique<TFormularioPerfilPermissaoEntity>();
                SetObjectFromDataSet(row.get(), &table);
                body.FormularioPerfilPermissaos->push_back(std::move(row));
            }
        });
    }
    std::unique_ptr<TSerializeObject> saved;
    // Only the service call is moved off the main thread; the body was built on the calling thread
    // above.
    runOffMainThread([this, &saved] { saved = service().postComplex(*entity()); });
    return saved;
}
