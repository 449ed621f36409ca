#include "App.Lib.Contrato.Titular.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.TableWalk.h"
#include "Common.Lib.Utils.h"

#include "DateTime.h"
#include "MemTable.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

std::int64_t IdPessoaTitularContrato(TMemTable *ADependentes)
{
    if (!ADependentes || !ADependentes->Active())
        return 0;
    const TDataSetFilterKeeper keeper(*ADependentes);
    ADependentes->SetFiltered(false);
    const double agora = Now();
    const TField *parentesco = ADependentes->FieldByName(QStringLiteral("CODIGO_PARENTESCO"));
    const TField *baixa = ADependentes->FieldByName(QStringLiteral("DATA_BAIXA"));
    const TField *filiacao = ADependentes->FieldByName(QStringLiteral("DATA_FILIACAO"));
    const TField *pessoa = ADependentes->FieldByName(QStringLiteral("ID_PESSOA"));
    double ultimaAtivo = 0;
    double ultimaBaixado = 0;
    std::int64_t ativo = 0;
    std::int64_t baixado = 0;
    for (ADependentes->First(); !ADependentes->Eof(); ADependentes->Next()) {
        if (parentesco->AsString() != QStringLiteral("01"))
            continue;
        const double dataFiliacao = filiacao->AsDateTime().Value();
        const double dataBaixa = baixa->AsDateTime().Value();
        const bool ativoHoje = dataBaixa == 0 || dataBaixa > agora;
        double &ultima = ativoHoje ? ultimaAtivo : ultimaBaixado;
        if (dataFiliacao > ultima) {
            ultima = dataFiliacao;
            (ativoHoje ? ativo : baixado) = pessoa->AsLargeInt();
        }
    }
    return ativo != 0 ? ativo : baixado;
}

bool AtualizarListaTitularContrato(TMemTable &ALista,
                                   TMemTable &ALidas,
                                   const QStringList &ARemovidos)
{
    if (!ALista.Active())
        ALista.Open();
    if (!ALidas.Active())
        return false;
    // The columns both lists hold that say what a row is; the row's place in the window's
    // tables is its own.
    std::vector<std::pair<TField *, const TField *>> colunas;
    for (int i = 0; i < ALista.FieldCount(); ++i) {
        TField *coluna = ALista.Fields(i);
        if (coluna->FieldName() == u"ID_REGISTRO" || coluna->FieldName() == u"ID_REGISTRO_FK")
            continue;
        if (const TField *lida = ALidas.FindField(coluna->FieldName()))
            colunas.emplace_back(coluna, lida);
    }
    const TField *idLista = ALista.FieldByName(QStringLiteral("ID"));
    const TField *registro = ALista.FieldByName(QStringLiteral("ID_REGISTRO"));
    const TField *idLida = ALidas.FieldByName(QStringLiteral("ID"));

    // The stored rows as read: their place by id.
    QHash<std::int64_t, int> lidas;
    ForEachWholeRow(ALidas, [&] { lidas.insert(idLida->AsLargeInt(), ALidas.RecNo()); });

    const TWholeTable whole(ALista);
    const TWholeTable wholeLidas(ALidas);
    // The stored rows of the list, each found again by its own key: taking what was read may
    // move a row in the list's order.
    std::vector<std::int64_t> guardadas;
    ForEachWholeRow(ALista, [&] {
        if (idLista->AsLargeInt() > 0)
            guardadas.push_back(registro->AsLargeInt());
    });
    bool alterada = false;
    QSet<std::int64_t> naLista;
    for (const std::int64_t linha : guardadas) {
        if (!ALista.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(linha)))
            continue;
        const std::int64_t id = idLista->AsLargeInt();
        const auto lida = lidas.constFind(id);
        if (lida == lidas.cend()) {
            // Gone from the back end (removed in the person's own window): never sent back.
            ALista.DeleteUnchanged();
            alterada = true;
            continue;
        }
        naLista.insert(id);
        // What the clerk typed here since the list was read or saved stays for the save.
        if (ALista.RecordChangedSinceMark())
            continue;
        ALidas.SetRecNo(*lida);
        bool diferente = false;
        for (const auto &[coluna, colunaLida] : colunas)
            if (VarToStr(coluna->Value()) != VarToStr(colunaLida->Value())) {
                diferente = true;
                break;
            }
        if (!diferente)
            continue;
        ALista.Edit();
        for (const auto &[coluna, colunaLida] : colunas)
            coluna->SetValue(colunaLida->Value());
        ALista.Post();
        ALista.MarkRecordUnchanged();
        alterada = true;
    }
    // Stored rows read that the list lacks join it, unless removed here.
    ForEachWholeRow(ALidas, [&] {
        const std::int64_t id = idLida->AsLargeInt();
        if (naLista.contains(id) || ARemovidos.contains(QString::number(id)))
            return;
        TUtils::CopyInfoItemDataSet(ALidas, ALista);
        ALista.MarkRecordUnchanged();
        alterada = true;
    });
    return alterada;
}

void LargarListaTitularContrato(TMemTable &ALista, QStringList &ARemovidos)
{
    ARemovidos.clear();
    if (!ALista.Active())
        return;
    const TWholeTable whole(ALista);
    const TField *id = ALista.FieldByName(QStringLiteral("ID"));
    ALista.First();
    while (!ALista.Eof()) {
        if (id->AsLargeInt() > 0)
            ALista.Delete();
        else
            ALista.Next();
    }
}
