/*
 * Binds a window's neighbourhood lookup with its city and state beside it. Choosing a
 * neighbourhood fills both shown edits from the record found.
 */
#include "App.Lib.BairroLookup.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Dto.Bairro.h"

#include "Edit.h"

void TBairroLookup::BindBairro(TManagerControl &AManager, const QString &AFormCadastro) const
{
    TItemControlBuilder bairro = BindLookup(AManager,
                                            EditBairro,
                                            QStringLiteral("Bairro"),
                                            LabelBairro,
                                            QStringLiteral("TPesquisaBairro"))
                                     .Required();
    // With an empty window name, the lookup is bound without a registration window.
    if (!AFormCadastro.isEmpty())
        bairro.Cadastro(AFormCadastro);
    bairro.OnPesquisa(
        [municipio = EditMunicipio, uf = EditUf](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // A search event with a TBairroDto fills city and state; any other event empties both.
            const auto *found = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TBairroDto *>(ARecord)
                : nullptr;
            municipio->setText(found ? found->Municipio : QString());
            uf->setText(found ? found->Uf : QString());
        });
    // Both shown edits are kept out of the saved record and cannot be typed; only the lookup
    // handler sets them.
    AManager.Bind(EditMunicipio, QStringLiteral("Município"))
        .Upper()
        .IgnoreSave()
        .Disabled()
        .Caption(LabelMunicipio);
    AManager.Bind(EditUf, QStringLiteral("UF")).Upper().IgnoreSave().Disabled().Caption(LabelUf);
}
