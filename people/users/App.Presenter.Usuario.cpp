/*
 * Saves a user as one aggregate built from the window's tables. PostComplexService adds the
 * company links with their profiles, then the accounts, then the declared settlement-method child,
 * and posts the body. The window's table and remove-list pointers are only read here, never owned.
 * Password changes and resets call the service directly off the main thread. A class registration
 * publishes ModifyPassword under a name as a TModifyPasswordProc.
 */
#include "App.Presenter.Usuario.h"

#include "App.Lib.ForcaSenha.h"
#include "App.Lib.TableWalk.h"
#include "App.Presenter.UsuarioFormaBaixaConta.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TUsuarioPresenter)

namespace {

const TClassRegistration modifyPasswordRegistration(
    QStringLiteral("TUsuarioPresenter.ModifyPassword"),
    TModifyPasswordProc([](std::int64_t AIdUsuario, const QString &ASenha) {
        // Each call creates a fresh presenter instead of reusing one from a window.
        TBasePresenter::Create<TUsuarioPresenter>()->ModifyPassword(AIdUsuario, ASenha);
    }));

// Each line as a 64-bit id; a line that is empty or no number gives 0.
void appendIds(TListInt64 &ATarget, const QStringList *ALines)
{
    if (!ALines)
        return;
    for (const QString &line : *ALines)
        ATarget.push_back(line.trimmed().toLongLong());
}

} // namespace

TUsuarioPresenter::TUsuarioPresenter()
    : TAggregatePresenterOf(QStringLiteral("TUsuarioPresenter"),
                            { { "NOME", 100 }, { "LOGIN", 50 }, { "EMAIL", 100 } })
{
    // The settlement methods are the only declared child; AppendChildren adds their rows, with
    // this presenter's own list as their remove list.
    Child<TUsuarioFormaBaixaContaPresenter>(m_listRemoveUsuarioFormaBaixaConta,
                                            &TUsuarioComplexPost::UsuarioFormaBaixaContas,
                                            &TUsuarioComplexPost::RemoveUsuarioFormaBaixaContas);
}

void TUsuarioPresenter::ModifyPassword(std::int64_t AIdUsuario, const QString &ASenha)
{
    runOffMainThread([&] { service().ModifyPassword(AIdUsuario, ASenha); });
}

void TUsuarioPresenter::ResetPassword(std::int64_t AIdUsuario)
{
    runOffMainThread([&] { service().ResetPassword(AIdUsuario); });
}

std::unique_ptr<TSerializeObject> TUsuarioPresenter::getById(std::int64_t AId)
{
    return service().findById<TUsuarioEntity>(AId);
}

void TUsuarioPresenter::SaveSources(TSaveSources &ASources) const
{
    TAggregatePresenterOf::SaveSources(ASources);
    // Null pointers are skipped, so a table the window never handed in adds nothing to the save.
    for (TMemTable *table : { m_dataSetEmpresa, m_dataSetEmpresaPermissao, m_dataSetUsuarioConta })
        if (table)
            ASources.Tables.push_back(table);
    for (const QStringList *list :
         { m_listRemoveEmpresa, m_listRemoveEmpresaPermissao, m_listRemoveUsuarioConta })
        if (list)
            ASources.Lists.push_back(list);
}

std::unique_ptr<TSerializeObject> TUsuarioPresenter::PostComplexService()
{
    TUsuarioComplexPost &body = *entity();
    addEmpresas(body);
    addContas(body);
    AppendChildren(body);
    return postComplex(body);
}

void TUsuarioPresenter::addEmpresas(TUsuarioComplexPost &ABody)
{
    appendIds(*ABody.RemoveUsuarioEmpresas, m_listRemoveEmpresa);
    // The removed ids are added even when the table is missing or closed; only the rows need an
    // active table.
    if (!m_dataSetEmpresa || !m_dataSetEmpresa->Active())
        return;
    TMemTable &empresas = *m_dataSetEmpresa;
    ForEachWholeRow(empresas, [&] {
        // A company never linked and not ticked has nothing to save.
        if (empresas.FieldByName(QStringLiteral("ID"))->AsLargeInt() == 0
            && !empresas.FieldByName(QStringLiteral("ATIVO"))->AsBoolean())
            return;
        auto item = std::make_unique<TUsuarioEmpresaComplexPost>();
        SetObjectFromDataSet(item.get(), &empresas);
        // The back end removes profile links by id, whatever company they belonged to.
        if (ABody.UsuarioEmpresas->empty())
            appendIds(*item->RemoveUsuarioEmpresaPerfilPermissaos, m_listRemoveEmpresaPermissao);
        // The company's profiles, whatever the list of profiles shows.
        if (m_dataSetEmpresaPermissao) {
            TMemTable &perfis = *m_dataSetEmpresaPermissao;
            // Taken from the item just filled, so profiles are matched against the company id as
            // SetObjectFromDataSet copied it.
            const std::int64_t idEmpresa = item->IdEmpresa;
            ForEachWholeRow(perfis, [&] {
                // The inner walk covers the whole profile table once per company kept: 3 companies
                // and 10 profile rows mean 30 checks.
                if (perfis.FieldByName(QStringLiteral("ID_EMPRESA"))->AsLargeInt() != idEmpresa)
                    return;
                auto perfil = std::make_unique<TUsuarioEmpresaPerfilPermissaoEntity>();
                SetObjectFromDataSet(perfil.get(), &perfis);
                item->UsuarioEmpresaPerfilPermissaos->push_back(std::move(perfil));
            });
        }
        ABody.UsuarioEmpresas->push_back(std::move(item));
    });
}

void TUsuarioPresenter::addContas(TUsuarioComplexPost &ABody)
{
    appendIds(*ABody.RemoveUsuarioContas, m_listRemoveUsuarioConta);
    // Removed accounts are sent even when the table is closed.
    if (!m_dataSetUsuarioConta || !m_dataSetUsuarioConta->Active())
        return;
    TMemTable &contas = *m_dataSetUsuarioConta;
    ForEachWholeRow(contas, [&] {
        // A row with no account chosen (ID_CONTA 0) is not sent.
        if (contas.FieldByName(QStringLiteral("ID_CONTA"))->AsLargeInt() == 0)
            return;
        auto conta = std::make_unique<TUsuarioContaEntity>();
        SetObjectFromDataSet(conta.get(), &contas);
        ABody.UsuarioContas->push_back(std::move(conta));
    });
}
