#include "App.Lib.Contrato.Titular.h"

#include "App.Base.Presenter.Of.h"

#include "DateTime.h"
#include "MemTable.h"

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
