/*
 * Presenter for audit occurrences. The constructor declares the list's columns.
 * gravarOcorrenciaManual fills the presenter's entity and posts it through the action keyed by
 * AcaoOcorrenciaManual. pesquisarOcorrencias sets the filter to one record and joins the rows it
 * reads into a single text.
 */
#include "App.Presenter.Ocorrencia.h"

#include "FormatSettings.h"
#include "SysUtils.h"

#include <optional>

ZUNTA_REGISTER_PRESENTER(TOcorrenciaPresenter)

namespace {

// Windows line breaks between the parts of the text pesquisarOcorrencias builds.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

// Both ids are 64-bit like the row's properties, so no record past 2,147,483,647 is cut.
TOcorrenciaPresenter::TOcorrenciaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TOcorrenciaPresenter"),
                           { { "ID_OBJETO" },
                             { "ID_OWNER", 0, "0000000000" },
                             { "STATUS_CODE" },
                             { "DATA_CADASTRO", 0, "dd/mm/yyyy hh:nn:ss" },
                             { "OPERACAO", 100 },
                             { "NOME_CLASSE", 100 },
                             { "USUARIO", 200 },
                             { "DESCRICAO_CLASSE", 200 },
                             { "BODY_REQUISICAO" },
                             { "CONTENT_RESPOSTA" },
                             { "OCORRENCIA" },
                             { "OCORRENCIA_MANUAL" },
                             { "IS_OCORRENCIA_MANUAL" },
                             { "IS_NOVO_REGISTRO" },
                             { "IS_REGISTRO_ALTERADO" },
                             { "IS_REGISTRO_REMOVIDO" } })
{ }

void TOcorrenciaPresenter::validarOcorrenciaManual(const QString &AOcorrenciaManual)
{
    // trimmed() drops blanks and line breaks at both ends, so "  \n" counts as empty.
    if (AOcorrenciaManual.trimmed().isEmpty())
        throw Exception(
            Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                   { QStringLiteral("ocorrência manual") }));
}

void TOcorrenciaPresenter::gravarOcorrenciaManual(std::int64_t AIdObjeto,
                                                  const QString &AOcorrenciaManual,
                                                  const QString &ANomeClasse)
{
    // This is the presenter's own entity: the lambda below posts this object once every field is
    // set.
    TOcorrenciaEntity *entity = this->entity();
    entity->IdObjeto = AIdObjeto;
    entity->NomeClasse = ANomeClasse;
    // Fixed for every manual occurrence: operation "POST", status 200, manual flag set.
    entity->Operacao = QStringLiteral("POST");
    entity->StatusCode = 200;
    entity->IsOcorrenciaManual = true;
    entity->OcorrenciaManual = AOcorrenciaManual;
    // The saved record is of no use to the caller: any 200 is the occurrence recorded.
    AcaoOcorrenciaManual(AIdObjeto, AOcorrenciaManual, ANomeClasse).Enviar([this, entity] {
        service().postObjectAction(*entity);
    });
}

TAcaoSemResposta TOcorrenciaPresenter::AcaoOcorrenciaManual(std::int64_t AIdObjeto,
                                                            const QString &AOcorrenciaManual,
                                                            const QString &ANomeClasse)
{
    // For example, class "TCLIENTE", id 42 and text "ok" give the key "TCLIENTE;42;ok", so a
    // different text makes a different action.
    return TAcaoSemResposta(QStringLiteral("a ocorrência manual"),
                            ANomeClasse + u';' + QString::number(AIdObjeto) + u';'
                                + AOcorrenciaManual);
}

QString TOcorrenciaPresenter::pesquisarOcorrencias(std::int64_t AIdObjeto,
                                                   const QString &ANomeClasse)
{
    TOcorrenciaFilterClass *filter = this->filter();
    const QString id = QString::number(AIdObjeto);
    // Each filter value is written twice around '#': id 42 gives "42#42", and class "TCLIENTE"
    // gives "TCLIENTE#TCLIENTE".
    filter->IdObjeto = id + u'#' + id;
    filter->IdNomeClasse = ANomeClasse + u'#' + ANomeClasse;

    // A read that fails raises its own message: a record whose occurrences could not be read
    // must not look as though it had none.
    const std::optional<TObjectList<TOcorrenciaDto>> rows
        = service().findByFilter<TOcorrenciaDto>(QString(), QString(), 1, 100, filter);
    if (!rows)
        throw Exception(QStringLiteral("WARNING:Informações não localizadas."));

    QString text;
    for (const auto &row : *rows) {
        // The separator goes only between entries: two rows give one line of dashes, and one row
        // gives none.
        if (!text.isEmpty())
            text += CrLf + QString(52, u'-') + CrLf;
        text += QStringLiteral("Data e horário da ocorrência: ")
            + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), row->DataCadastro) + CrLf
            + QStringLiteral("Usuário: ") + row->Usuario;
        text += CrLf
            + (row->IsOcorrenciaManual ? QStringLiteral("Manual? Sim")
                                       : QStringLiteral("Manual? Não"));
        text += CrLf + QStringLiteral("********OCORRÊNCIA********") + CrLf + row->Ocorrencia;
    }
    // A list with no rows gives an empty text, with no error.
    return text;
}
