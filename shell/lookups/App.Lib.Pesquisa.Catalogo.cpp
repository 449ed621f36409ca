/*
 * Describes the lookups in one table of TPesquisaCatalogoInfo entries: the presenter and record
 * class to use, the property shown in the edit, extra info joined from properties, the text of a
 * result row, a fixed-filter column and a rule for which rows are offered. Entries wrapped by
 * registered() get a class registration that runs a generic TPesquisaCatalogo over them; the other
 * entries are served by subclasses registered at the end. A TPesquisaCatalogo builds and checks
 * its presenter, reads a record by id, keeps it only if it passes the entry's rules, and removes
 * rows it refuses before the result frames are built. catalogoProblems tries every entry against
 * the registry and a live presenter, and returns the faults as text.
 */
#include "App.Lib.Pesquisa.Catalogo.h"

#include "App.Lib.TableWalk.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Interf.Service.Endereco.h"
#include "App.Presenter.Classes.h"
#include "App.Presenter.ListaSistema.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"

#include "Common.Dto.ListaSistema.h"

#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// The display text of a column of the current record.
QString col(const TMemTable &ADataSet, const char *AName)
{
    return ADataSet.FieldByName(QLatin1String(AName))->DisplayText();
}

// Reads the column's text as a whole number; used to decide whether a contract line is added.
std::int64_t colInt(const TMemTable &ADataSet, const char *AName)
{
    return TUtils::StrEmptyToInt64(ADataSet.FieldByName(QLatin1String(AName))->AsString());
}

// Throws an "ERROR:" exception when the record's class lacks the property. catalogoProblems
// reports that failure when OtherInfo names a property the class does not have.
const TMemberInfo &property(const TSerializeObject &ARecord, const QString &AName)
{
    const TMemberInfo *member = ARecord.ClassInfo().FindProperty(AName);
    if (!member) {
        throw Exception(Format(QStringLiteral("ERROR:A classe %s não possui a propriedade %s."),
                               { ARecord.ClassInfo().Name(), AName }));
    }
    return *member;
}

// A property of a record as text: whole numbers in decimal, floating ones as their shortest
// text and dates as a date, by the application's format settings.
QString propertyText(const TSerializeObject &ARecord, const QString &AName)
{
    // GetValue yields a TValue variant, and each alternative is turned into text by its own branch
    // below.
    const TValue value = property(ARecord, AName).GetValue(ARecord);
    return std::visit(
        [](const auto &v) -> QString {
            using V = std::decay_t<decltype(v)>;
            // The generic lambda is instantiated for every TValue alternative, so any type not
            // handled above must convert to QString or this does not compile.
            if constexpr (std::is_same_v<V, std::monostate>)
                return QString();
            else if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, double>)
                return FloatToStr(v);
            else if constexpr (std::is_same_v<V, TDateTime>)
                return DateToStr(v);
            else
                return QString(v);
        },
        value);
}

// A double property is returned as it is; any other kind goes through its text and StrToFloat. For
// example, an int32 of 15 becomes "15" and then 15.0.
double propertyFloat(const TSerializeObject &ARecord, const QString &AName)
{
    const TValue value = property(ARecord, AName).GetValue(ARecord);
    if (const auto *number = std::get_if<double>(&value))
        return *number;
    return StrToFloat(propertyText(ARecord, AName));
}

// OtherInfo of several properties, ";" between them.
std::function<QString(const TSerializeObject &)> joined(std::initializer_list<const char *> ANames)
{
    // The names are copied into a list the closure owns, because the initializer list's array
    // lives only for this call. For example, joined({"Municipio", "Uf"}) on a record with X and Y
    // gives "X;Y".
    QStringList names;
    for (const char *name : ANames)
        names << QLatin1String(name);
    return [names](const TSerializeObject &ARecord) {
        QStringList parts;
        for (const QString &name : names)
            parts << propertyText(ARecord, name);
        return parts.join(u';');
    };
}

// A row showing one column.
std::function<QString(const TMemTable &)> column(const char *AName)
{
    // AName is captured as a pointer, which stays valid because every call in this file passes a
    // string literal.
    return [AName](const TMemTable &ADataSet) { return col(ADataSet, AName); };
}

// A row showing DESCRICAO over ID.
QString descricaoId(const TMemTable &ADataSet)
{
    return col(ADataSet, "DESCRICAO") + lineBreak + col(ADataSet, "ID");
}

// Codes of the system lists are short: "1" finds the row of code "01" as the back end does.
bool sameCodigo(const QString &ACodigo, const QString &ATyped)
{
    // A case-insensitive match of the trimmed texts comes first. Otherwise both texts must parse
    // as numbers of equal value: "01" and "1" both read 1 and match, while "01A" does not parse
    // and fails.
    if (ACodigo.trimmed().compare(ATyped.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    bool codigoNumber = false;
    bool typedNumber = false;
    const qlonglong codigo = ACodigo.trimmed().toLongLong(&codigoNumber);
    const qlonglong typed = ATyped.trimmed().toLongLong(&typedNumber);
    return codigoNumber && typedNumber && codigo == typed;
}

// The catalogue: one entry per lookup.

// An entry served by TPesquisaCatalogo itself, registered for the whole run under its lookup's
// name. The entries and their registrations are never freed: lookups may still be asked for
// while the program's other registrations go.
const TPesquisaCatalogoInfo &registered(TPesquisaCatalogoInfo AInfo)
{
    // Pairs an entry with the registration that serves it, so both stay alive together.
    struct TEntry
    {
        TPesquisaCatalogoInfo Info;
        std::unique_ptr<TClassRegistration> Registration;
    };
    // A deque keeps the addresses of its elements when it grows at the end. The lambda below and
    // the reference returned point into it, so a vector here would leave them dangling. The deque
    // is never deleted.
    static auto *entries = new std::deque<TEntry>();
    // The entry is placed first and the registration made afterwards, so the lambda refers to the
    // stored info and not to the argument.
    TEntry &entry = entries->emplace_back(TEntry { std::move(AInfo), nullptr });
    const TPesquisaCatalogoInfo &info = entry.Info;
    // Registers, under the lookup's name, an action that creates a TPesquisaCatalogo over this
    // info and starts it for the item control and request.
    entry.Registration = std::make_unique<TClassRegistration>(
        info.Pesquisa,
        TPesquisaExecute([&info](TItemControl &AItemControl, const TPesquisaRequest &ARequest) {
            TPesquisa::Start(TPesquisa::Create<TPesquisaCatalogo>(info), AItemControl, ARequest);
        }));
    return info;
}

// Entries not passed to registered() have their own subclass, registered by
// ZUNTA_REGISTER_PESQUISA at the end of the file.
const TPesquisaCatalogoInfo unidadeFederativa {
    .Pesquisa = QStringLiteral("TPesquisaUnidadeFederativa"),
    .Presenter = QStringLiteral("TUnidadeFederativaPresenter"),
    .RecordClass = QStringLiteral("TUnidadeFederativaDto"),
    .EditText = QStringLiteral("Nome"),
    .RowText = column("NOME"),
};

const TPesquisaCatalogoInfo municipio {
    .Pesquisa = QStringLiteral("TPesquisaMunicipio"),
    .Presenter = QStringLiteral("TMunicipioPresenter"),
    .RecordClass = QStringLiteral("TMunicipioDto"),
    .EditText = QStringLiteral("Nome"),
    .OtherInfo = joined({ "Uf" }),
    .RowText = [](const TMemTable &ds) { return col(ds, "NOME") + u'-' + col(ds, "UF"); },
};

const TPesquisaCatalogoInfo bairro {
    .Pesquisa = QStringLiteral("TPesquisaBairro"),
    .Presenter = QStringLiteral("TBairroPresenter"),
    .RecordClass = QStringLiteral("TBairroDto"),
    .EditText = QStringLiteral("Bairro"),
    .OtherInfo = joined({ "Municipio", "Uf" }),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "BAIRRO") + lineBreak + col(ds, "MUNICIPIO") + u'-' + col(ds, "UF");
        },
};

const TPesquisaCatalogoInfo logradouro {
    .Pesquisa = QStringLiteral("TPesquisaLogradouro"),
    .Presenter = QStringLiteral("TLogradouroPresenter"),
    .RecordClass = QStringLiteral("TLogradouroDto"),
    .EditText = QStringLiteral("Logradouro"),
    .OtherInfo = joined({ "Bairro", "Municipio", "Uf" }),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "LOGRADOURO") + lineBreak + col(ds, "MUNICIPIO") + QStringLiteral(" - ")
                + col(ds, "UF") + lineBreak + QStringLiteral("Bairro: ") + col(ds, "BAIRRO");
        },
};

const TPesquisaCatalogoInfo &perfilPermissao = registered({
    .Pesquisa = QStringLiteral("TPesquisaPerfilPermissao"),
    .Presenter = QStringLiteral("TPerfilPermissaoPresenter"),
    .RecordClass = QStringLiteral("TPerfilPermissaoDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

// With FixFilter and a TIPO column, offers() drops listed rows whose TIPO names a list other than
// the caller's fixed filter.
const TPesquisaCatalogoInfo lista {
    .Pesquisa = QStringLiteral("TPesquisaLista"),
    .Presenter = QStringLiteral("TListaSistemaPresenter"),
    .RecordClass = QStringLiteral("TListaSistemaDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Descricao"),
    .OtherInfo = joined({ "Codigo" }),
    .RowText = column("DESCRICAO"),
    .FixFilterColumn = QStringLiteral("TIPO"),
};

const TPesquisaCatalogoInfo &carencia = registered({
    .Pesquisa = QStringLiteral("TPesquisaCarencia"),
    .Presenter = QStringLiteral("TCarenciaPresenter"),
    .RecordClass = QStringLiteral("TCarenciaDto"),
    .EditText = QStringLiteral("Descricao"),
    .OtherInfo = joined({ "Tipo" }),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "DESCRICAO") + lineBreak + col(ds, "CODIGO_TIPO") + u'-'
                + col(ds, "TIPO");
        },
});

const TPesquisaCatalogoInfo &servico = registered({
    .Pesquisa = QStringLiteral("TPesquisaServico"),
    .Presenter = QStringLiteral("TServicoPresenter"),
    .RecordClass = QStringLiteral("TServicoDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Descricao"),
    .OtherInfo = joined({ "BaseUtilizacao", "Valor" }),
    .RowText =
        [](const TMemTable &ds) {
            // The " - Serviço Kit" suffix is added only when IS_SERVICO_KIT is set.
            QString text
                = col(ds, "DESCRICAO") + lineBreak + QStringLiteral("Valor: ") + col(ds, "VALOR");
            if (ds.FieldByName(QStringLiteral("IS_SERVICO_KIT"))->AsBoolean())
                text += QStringLiteral(" - Serviço Kit");
            return text;
        },
    .FixFilterColumn = QStringLiteral("CODIGO_TIPO"),
});

const TPesquisaCatalogoInfo plano {
    .Pesquisa = QStringLiteral("TPesquisaPlano"),
    .Presenter = QStringLiteral("TPlanoPresenter"),
    .RecordClass = QStringLiteral("TPlanoDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Descricao"),
    .OtherInfo = joined({ "Valor", "ValorParcela" }),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "DESCRICAO") + lineBreak
                + QStringLiteral("Base de Cálculo para Carência: ") + col(ds, "VALOR") + lineBreak
                + QStringLiteral("Valor Parcela: ") + col(ds, "VALOR_PARCELA")
                + QStringLiteral(" - Cobrança: ") + col(ds, "FORMA_COBRANCA");
        },
    .Small = true,
    // A plan that ends today or ended before is no longer sold.
    .Offers =
        [](const TMemTable &ds) {
            const TField *dataFinal = ds.FieldByName(QStringLiteral("DATA_FINAL"));
            // An end date that is null or equal to the zero TDateTime counts as no end, so the
            // plan stays offered.
            return dataFinal->IsNull() || dataFinal->AsDateTime() == TDateTime()
                || dataFinal->AsDateTime() > Date();
        },
};

const TPesquisaCatalogoInfo &pessoa = registered({
    .Pesquisa = QStringLiteral("TPesquisaPessoa"),
    .Presenter = QStringLiteral("TPessoaPresenter"),
    .RecordClass = QStringLiteral("TPessoaDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Nome"),
    .OtherInfo = joined({ "DataNascimento" }),
    .RowText =
        [](const TMemTable &ds) {
            // The name is cut to 25 characters. The contract line is added only when
            // NUMERO_CONTRATO reads as non-zero.
            QString text = col(ds, "NOME").left(25) + lineBreak + QStringLiteral("CPF/CNPJ: ")
                + col(ds, "CPF_CNPJ");
            if (colInt(ds, "NUMERO_CONTRATO") != 0)
                text += QStringLiteral("\r\nContrato: ") + col(ds, "NUMERO_CONTRATO");
            return text;
        },
});

const TPesquisaCatalogoInfo &pessoaFalecido = registered({
    .Pesquisa = QStringLiteral("TPesquisaPessoaFalecido"),
    .Presenter = QStringLiteral("TPessoaPresenter"),
    .RecordClass = QStringLiteral("TPessoaDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Nome"),
    .OtherInfo = joined({ "DataNascimento" }),
    .RowText =
        [](const TMemTable &ds) {
            QString text
                = col(ds, "NOME") + lineBreak + QStringLiteral("CPF/CNPJ: ") + col(ds, "CPF_CNPJ");
            // The birth line appears only when the date differs from the zero TDateTime. The
            // contract line's wording follows DEPENDENTE_ATIVO.
            if (ds.FieldByName(QStringLiteral("DATA_NASCIMENTO"))->AsDateTime() != TDateTime())
                text += lineBreak + QStringLiteral("Nasc.: ") + col(ds, "DATA_NASCIMENTO");
            if (colInt(ds, "NUMERO_CONTRATO") != 0) {
                text += lineBreak
                    + (ds.FieldByName(QStringLiteral("DEPENDENTE_ATIVO"))->AsBoolean()
                           ? QStringLiteral("Ativo no Contrato: ")
                           : QStringLiteral("Desativado no Contrato: "))
                    + col(ds, "NUMERO_CONTRATO") + QStringLiteral(" - ") + col(ds, "PARENTESCO");
            }
            return text;
        },
    .Small = true,
});

const TPesquisaCatalogoInfo &motivo = registered({
    .Pesquisa = QStringLiteral("TPesquisaMotivo"),
    .Presenter = QStringLiteral("TMotivoPresenter"),
    .RecordClass = QStringLiteral("TMotivoDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
    .FixFilterColumn = QStringLiteral("CODIGO_TIPO_MOTIVO"),
});

const TPesquisaCatalogoInfo &funcao = registered({
    .Pesquisa = QStringLiteral("TPesquisaFuncao"),
    .Presenter = QStringLiteral("TFuncaoPresenter"),
    .RecordClass = QStringLiteral("TFuncaoDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo &equipe = registered({
    .Pesquisa = QStringLiteral("TPesquisaEquipe"),
    .Presenter = QStringLiteral("TEquipePresenter"),
    .RecordClass = QStringLiteral("TEquipeDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo &especialidade = registered({
    .Pesquisa = QStringLiteral("TPesquisaEspecialidade"),
    .Presenter = QStringLiteral("TEspecialidadePresenter"),
    .RecordClass = QStringLiteral("TEspecialidadeDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo &empresa = registered({
    .Pesquisa = QStringLiteral("TPesquisaEmpresa"),
    .Presenter = QStringLiteral("TEmpresaPresenter"),
    .RecordClass = QStringLiteral("TEmpresaDto"),
    .EditText = QStringLiteral("Empresa"),
    .OtherInfo = joined({ "CpfCnpj" }),
    .RowText = column("EMPRESA"),
});

const TPesquisaCatalogoInfo &colaborador = registered({
    .Pesquisa = QStringLiteral("TPesquisaColaborador"),
    .Presenter = QStringLiteral("TColaboradorPresenter"),
    .RecordClass = QStringLiteral("TColaboradorDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Colaborador"),
    .RowText = column("COLABORADOR"),
});

const TPesquisaCatalogoInfo &numeroSorteio = registered({
    .Pesquisa = QStringLiteral("TPesquisaNumeroSorteio"),
    .Presenter = QStringLiteral("TNumeroSorteioPresenter"),
    .RecordClass = QStringLiteral("TNumeroSorteioDto"),
    .EditText = QStringLiteral("Numero"),
    .RowText = column("NUMERO"),
});

const TPesquisaCatalogoInfo &relatorio = registered({
    .Pesquisa = QStringLiteral("TPesquisaRelatorio"),
    .Presenter = QStringLiteral("TRelatorioPresenter"),
    .RecordClass = QStringLiteral("TRelatorioDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("DescricaoUsuario"),
    .RowText = column("DESCRICAO_USUARIO"),
    .FixFilterColumn = QStringLiteral("TIPO"),
});

const TPesquisaCatalogoInfo &seguradora = registered({
    .Pesquisa = QStringLiteral("TPesquisaSeguradora"),
    .Presenter = QStringLiteral("TSeguradoraPresenter"),
    .RecordClass = QStringLiteral("TSeguradoraDto"),
    .EditText = QStringLiteral("Seguradora"),
    .OtherInfo = joined({ "CodigoContrato" }),
    .RowText = column("SEGURADORA"),
});

const TPesquisaCatalogoInfo &carteira = registered({
    .Pesquisa = QStringLiteral("TPesquisaCarteira"),
    .Presenter = QStringLiteral("TCarteiraPresenter"),
    .RecordClass = QStringLiteral("TCarteiraDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo classes {
    .Pesquisa = QStringLiteral("TPesquisaClasses"),
    .Presenter = QStringLiteral("TClassesPresenter"),
    .RecordClass = QStringLiteral("TClassesDto"),
    .EditText = QStringLiteral("DescricaoClasse"),
    .RowText = column("DESCRICAO_CLASSE"),
    .Small = true,
};

const TPesquisaCatalogoInfo &comissao = registered({
    .Pesquisa = QStringLiteral("TPesquisaComissao"),
    .Presenter = QStringLiteral("TComissaoPresenter"),
    .RecordClass = QStringLiteral("TComissaoDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo &banco = registered({
    .Pesquisa = QStringLiteral("TPesquisaBanco"),
    .Presenter = QStringLiteral("TBancoPresenter"),
    .RecordClass = QStringLiteral("TBancoDto"),
    .EditText = QStringLiteral("Nome"),
    .OtherInfo = joined({ "Codigo" }),
    .RowText = [](const TMemTable &ds) { return col(ds, "NOME") + lineBreak + col(ds, "CODIGO"); },
});

const TPesquisaCatalogoInfo &agencia = registered({
    .Pesquisa = QStringLiteral("TPesquisaAgencia"),
    .Presenter = QStringLiteral("TAgenciaPresenter"),
    .RecordClass = QStringLiteral("TAgenciaDto"),
    .EditText = QStringLiteral("Nome"),
    .OtherInfo = joined({ "Numero" }),
    .RowText = [](const TMemTable &ds) { return col(ds, "NOME") + lineBreak + col(ds, "NUMERO"); },
});

const TPesquisaCatalogoInfo &tipoDocumento = registered({
    .Pesquisa = QStringLiteral("TPesquisaTipoDocumento"),
    .Presenter = QStringLiteral("TTipoDocumentoPresenter"),
    .RecordClass = QStringLiteral("TTipoDocumentoDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = descricaoId,
});

const TPesquisaCatalogoInfo &planoContas = registered({
    .Pesquisa = QStringLiteral("TPesquisaPlanoContas"),
    .Presenter = QStringLiteral("TPlanoContasPresenter"),
    .RecordClass = QStringLiteral("TPlanoContasDto"),
    .FixFilter = true,
    .EditText = QStringLiteral("Descricao"),
    .RowText = descricaoId,
    .FixFilterColumn = QStringLiteral("CODIGO_TIPO_PLANO_CONTAS"),
});

const TPesquisaCatalogoInfo contrato {
    .Pesquisa = QStringLiteral("TPesquisaContrato"),
    .Presenter = QStringLiteral("TContratoPresenter"),
    .RecordClass = QStringLiteral("TContratoDto"),
    .EditText = QStringLiteral("Titular"),
    .OtherInfo = joined({ "IdTitular" }),
    .RowText = column("TITULAR"),
    // The list asks the back end for active contracts; a cancelled one is never one of them.
    .Offers =
        [](const TMemTable &ds) {
            return !ds.FieldByName(QStringLiteral("IS_CANCELADO"))->AsBoolean();
        },
};

const TPesquisaCatalogoInfo &conta = registered({
    .Pesquisa = QStringLiteral("TPesquisaConta"),
    .Presenter = QStringLiteral("TContaPresenter"),
    .RecordClass = QStringLiteral("TContaDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = descricaoId,
});

const TPesquisaCatalogoInfo &convenio = registered({
    .Pesquisa = QStringLiteral("TPesquisaConvenio"),
    .Presenter = QStringLiteral("TConvenioPresenter"),
    .RecordClass = QStringLiteral("TConvenioDto"),
    .EditText = QStringLiteral("Pessoa"),
    .OtherInfo =
        [](const TSerializeObject &ARecord) {
            // The discount is written with two decimals and thousands grouping, then ";" and the
            // segment. Its text therefore differs from propertyText's shortest form of the same
            // number.
            return FormatFloat(QStringLiteral(",0.00"),
                               propertyFloat(ARecord, QStringLiteral("Desconto")))
                + u';' + propertyText(ARecord, QStringLiteral("Segmento"));
        },
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "PESSOA") + lineBreak + QStringLiteral("Segmento: ")
                + col(ds, "SEGMENTO") + lineBreak + QStringLiteral("Desconto: ")
                + col(ds, "DESCONTO");
        },
});

// The contract id is the caller's fixed filter, given to the presenter, not to the fetch.
const TPesquisaCatalogoInfo dependenteContratoSemTitular {
    .Pesquisa = QStringLiteral("TPesquisaDependenteContratoSemTitular"),
    .Presenter = QStringLiteral("TDependenteContratoPresenter"),
    .RecordClass = QStringLiteral("TDependenteContratoDto"),
    .EditText = QStringLiteral("Pessoa"),
    .RowText =
        [](const TMemTable &ds) {
            // The raw CPF_CNPJ column is formatted as a CNPJ or CPF before it is shown.
            return col(ds, "PESSOA") + lineBreak + QStringLiteral("CPF/CNPJ: ")
                + FormatTextByType(col(ds, "CPF_CNPJ"), TFormatterEdit::CNPJorCPF) + lineBreak
                + QStringLiteral("PARENTESCO: ") + col(ds, "PARENTESCO");
        },
    // The holder is never offered as a member.
    .Offers =
        [](const TMemTable &ds) {
            // The code is compared as exact text, so only a row stored as "01" is refused; "1"
            // would still be offered.
            return ds.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->AsString()
                != QStringLiteral("01");
        },
};

const TPesquisaCatalogoInfo &integracaoApiFinanceira = registered({
    .Pesquisa = QStringLiteral("TPesquisaIntegracaoApiFinanceira"),
    .Presenter = QStringLiteral("TIntegracaoApiFinanceiraPresenter"),
    .RecordClass = QStringLiteral("TIntegracaoApiFinanceiraDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = descricaoId,
});

const TPesquisaCatalogoInfo &ordemServico = registered({
    .Pesquisa = QStringLiteral("TPesquisaOrdemServico"),
    .Presenter = QStringLiteral("TOrdemServicoPresenter"),
    .RecordClass = QStringLiteral("TOrdemServicoDto"),
    .EditText = QStringLiteral("Contratante"),
    .RowText =
        [](const TMemTable &ds) {
            QString text = col(ds, "CONTRATANTE");
            // The birth line is shown only for a date later than the zero TDateTime.
            if (ds.FieldByName(QStringLiteral("DATA_NASCIMENTO"))->AsDateTime() > TDateTime()) {
                text += lineBreak + QStringLiteral("Data de Nascimento: ")
                    + col(ds, "DATA_NASCIMENTO");
            }
            return text + lineBreak + QStringLiteral("Data O.S: ") + col(ds, "DATA")
                + QStringLiteral(" - R$") + col(ds, "VALOR_TOTAL");
        },
    .Small = true,
});

const TPesquisaCatalogoInfo parcelaBaixaSimplificada {
    .Pesquisa = QStringLiteral("TPesquisaParcelaBaixaSimplificada"),
    .Presenter = QStringLiteral("TParcelaBaixaSimplificadaPresenter"),
    .RecordClass = QStringLiteral("TParcelaBaixaSimplificadaDto"),
    .EditText = QStringLiteral("Nome"),
    .RowText =
        [](const TMemTable &ds) {
            return QStringLiteral("Nome: ") + col(ds, "NOME").left(20) + lineBreak
                + QStringLiteral("Vencto: ") + col(ds, "VENCIMENTO") + lineBreak
                + QStringLiteral("Doc: ") + col(ds, "NUMERO_DOCUMENTO")
                + QStringLiteral(" - Valor: ") + col(ds, "VALOR");
        },
    // Three lines: in the row's full font the last one loses its foot, and the decimal comma of
    // the value shows as a point.
    .Small = true,
};

const TPesquisaCatalogoInfo &usuario = registered({
    .Pesquisa = QStringLiteral("TPesquisaUsuario"),
    .Presenter = QStringLiteral("TUsuarioPresenter"),
    .RecordClass = QStringLiteral("TUsuarioDto"),
    .EditText = QStringLiteral("Nome"),
    .RowText = column("NOME"),
});

const TPesquisaCatalogoInfo &veiculo = registered({
    .Pesquisa = QStringLiteral("TPesquisaVeiculo"),
    .Presenter = QStringLiteral("TVeiculoPresenter"),
    .RecordClass = QStringLiteral("TVeiculoDto"),
    .EditText = QStringLiteral("Modelo"),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "MODELO") + lineBreak + QStringLiteral("Marca: ") + col(ds, "MARCA")
                + lineBreak + QStringLiteral("Placa: ") + col(ds, "PLACA");
        },
});

const TPesquisaCatalogoInfo &cemiterioRua = registered({
    .Pesquisa = QStringLiteral("TPesquisaCemiterioRua"),
    .Presenter = QStringLiteral("TCemiterioRuaPresenter"),
    .RecordClass = QStringLiteral("TCemiterioRuaDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText = column("DESCRICAO"),
});

const TPesquisaCatalogoInfo &cemiterioBloco = registered({
    .Pesquisa = QStringLiteral("TPesquisaCemiterioBloco"),
    .Presenter = QStringLiteral("TCemiterioBlocoPresenter"),
    .RecordClass = QStringLiteral("TCemiterioBlocoDto"),
    .EditText = QStringLiteral("Descricao"),
    .OtherInfo = joined({ "Rua" }),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "DESCRICAO") + lineBreak + QStringLiteral("Rua: ") + col(ds, "RUA");
        },
});

const TPesquisaCatalogoInfo &cemiterioLocalTamanho = registered({
    .Pesquisa = QStringLiteral("TPesquisaCemiterioLocalTamanho"),
    .Presenter = QStringLiteral("TCemiterioLocalTamanhoPresenter"),
    .RecordClass = QStringLiteral("TCemiterioLocalTamanhoDto"),
    .EditText = QStringLiteral("Descricao"),
    .RowText =
        [](const TMemTable &ds) {
            return col(ds, "DESCRICAO") + lineBreak + QStringLiteral("Quantidade: ")
                + col(ds, "QUANTIDADE");
        },
});

// Lists every entry above, registered or served by a subclass, in the order catalogoEntries
// returns and catalogoProblems checks them.
const TPesquisaCatalogoInfo *const catalogo[] = {
    &unidadeFederativa,
    &municipio,
    &bairro,
    &logradouro,
    &perfilPermissao,
    &lista,
    &carencia,
    &servico,
    &plano,
    &pessoa,
    &pessoaFalecido,
    &motivo,
    &funcao,
    &equipe,
    &especialidade,
    &empresa,
    &colaborador,
    &numeroSorteio,
    &relatorio,
    &seguradora,
    &carteira,
    &classes,
    &comissao,
    &banco,
    &agencia,
    &tipoDocumento,
    &planoContas,
    &contrato,
    &conta,
    &convenio,
    &dependenteContratoSemTitular,
    &integracaoApiFinanceira,
    &ordemServico,
    &parcelaBaixaSimplificada,
    &usuario,
    &veiculo,
    &cemiterioRua,
    &cemiterioBloco,
    &cemiterioLocalTamanho,
};

// A value in every column of the current record, so that a row text takes the branches that
// read more columns.
void fillEveryColumn(TMemTable &ATable)
{
    // AutoInc fields are left alone. Booleans are set true and dates get a fixed non-zero date, so
    // the branches on IS_SERVICO_KIT, DEPENDENTE_ATIVO and DATA_NASCIMENTO run. Other fields get
    // "1", which makes NUMERO_CONTRATO non-zero.
    for (int index = 0; index < ATable.FieldCount(); ++index) {
        TField *field = ATable.Fields(index);
        switch (field->DataType()) {
        case TFieldType::AutoInc:
            break;
        case TFieldType::Boolean:
            field->SetAsBoolean(true);
            break;
        case TFieldType::DateTime:
            field->SetAsDateTime(EncodeDate(2024, 3, 15));
            break;
        default:
            // "1" reads as a text and as a number alike.
            field->SetAsString(QStringLiteral("1"));
        }
    }
}

// The faults of one lookup whose presenter is registered.
QStringList problemsOf(const TPesquisaCatalogoInfo &AInfo, TBasePresenter &APresenter)
{
    // Each fault is prefixed with the lookup's name, so the list can be read across many entries.
    QStringList problems;
    const auto fault
        = [&](const QString &AText) { problems << AInfo.Pesquisa + QStringLiteral(": ") + AText; };
    // Without a registered TBaseDto class there is nothing left to check, so the function returns
    // at once.
    const TClassInfo *row = TClassRegistry::FindClass(AInfo.RecordClass);
    if (!row || !row->InheritsFrom(TBaseDto::StaticClassInfo())) {
        fault(Format(QStringLiteral("a classe %s não está registrada."), { AInfo.RecordClass }));
        return problems;
    }
    if (!row->FindProperty(AInfo.EditText))
        fault(Format(QStringLiteral("a classe %s não possui a propriedade %s."),
                     { row->Name(), AInfo.EditText }));
    // OtherInfo is run on a fresh instance of the record class, so a misnamed property raises from
    // property() and is reported here.
    if (const auto record = AInfo.OtherInfo ? row->Create() : nullptr) {
        try {
            AInfo.OtherInfo(*record);
        } catch (const Exception &failure) {
            fault(failure.Message());
        }
    }
    // The row text and what the search offers, on an empty record and on a record with every
    // column filled.
    TMemTable &table = APresenter.DataSetInfo();
    // Rows are appended to the presenter's own table, creating it first if it is not open. The
    // table goes away with the presenter that catalogoProblems owns.
    if (!table.Active())
        table.CreateDataSet();
    // The first pass uses an empty row and the second a row with every column filled, so both the
    // short and long branches of each row text read their columns.
    for (const bool filled : { false, true }) {
        table.Append();
        if (filled)
            fillEveryColumn(table);
        table.Post();
        try {
            AInfo.RowText(table);
            // The column is only looked up, so that a column the table lacks fails and is reported
            // below.
            if (!AInfo.FixFilterColumn.isEmpty())
                table.FieldByName(AInfo.FixFilterColumn);
            if (AInfo.Offers)
                AInfo.Offers(table);
        } catch (const Exception &failure) {
            fault(failure.Message());
            // Stops after the first failure, so a fault found on the empty row is not reported
            // again for the filled one.
            break;
        }
    }
    return problems;
}

} // namespace

std::vector<const TPesquisaCatalogoInfo *> catalogoEntries()
{
    // Returns a copy of the table's pointers; the entries themselves live for the whole run.
    return { std::begin(catalogo), std::end(catalogo) };
}

QStringList catalogoProblems(const std::vector<const TPesquisaCatalogoInfo *> &AEntries)
{
    QStringList problems;
    for (const TPesquisaCatalogoInfo *entry : AEntries) {
        std::unique_ptr<TBasePresenter> presenter;
        try {
            // A presenter that cannot be created becomes one fault line, and checking moves on to
            // the next entry. A null presenter, without an exception, skips that entry's checks.
            presenter = TBasePresenter::CreatePresenter(entry->Presenter);
        } catch (const Exception &failure) {
            problems << entry->Pesquisa + QStringLiteral(": ") + failure.Message();
            continue;
        }
        if (presenter)
            problems << problemsOf(*entry, *presenter);
    }
    return problems;
}

// --- TPesquisaCatalogo ------------------------------------------------------------------------

TPesquisaCatalogo::TPesquisaCatalogo(const TPesquisaCatalogoInfo &AInfo)
    : TPesquisa(AInfo.Pesquisa)
    , m_info(AInfo)
{ }

// The "WARNING:" text names the lookup and the class the registry lacks.
void TPesquisaCatalogo::raiseMissingClass(const QString &AMissingClass) const
{
    throw Exception(
        Format(QStringLiteral("WARNING:A pesquisa %s não está disponível: a classe %s não está "
                              "registrada."),
               { ClassName(), AMissingClass }));
}

void TPesquisaCatalogo::raiseUnfitPresenter() const
{
    throw Exception(
        Format(QStringLiteral(
                   "WARNING:A pesquisa %s não está disponível: o apresentador %s não a atende."),
               { ClassName(), m_info.Presenter }));
}

// Virtual: TPesquisaLista and TPesquisaClasses create their presenters directly. Here a presenter
// name the registry does not know raises instead of returning null.
std::unique_ptr<TBasePresenter> TPesquisaCatalogo::newPresenter()
{
    auto presenter = TBasePresenter::CreatePresenter(m_info.Presenter);
    if (!presenter)
        raiseMissingClass(m_info.Presenter);
    return presenter;
}

// Applies the same test as problemsOf: the class must be registered and derive from TBaseDto,
// otherwise an exception is raised.
const TClassInfo &TPesquisaCatalogo::recordClass() const
{
    const TClassInfo *info = TClassRegistry::FindClass(m_info.RecordClass);
    if (!info || !info->InheritsFrom(TBaseDto::StaticClassInfo()))
        raiseMissingClass(m_info.RecordClass);
    return *info;
}

void TPesquisaCatalogo::instancePresenter()
{
    // Both halves are checked before anything is shown or asked of the back end.
    recordClass();
    auto presenter = newPresenter();
    // The caller's fixed filter reaches the presenter only for entries marked FixFilter; other
    // presenters keep their own.
    if (m_info.FixFilter)
        presenter->ValueFixFilter = FValueFixFilter;
    SetPresenter(std::move(presenter));
}

void TPesquisaCatalogo::findObjectDto()
{
    // Runs on the current presenter the same read that idReader builds for reading ahead, so both
    // paths store records through the same checks.
    storeRecord(idReader()(*Presenter()));
}

TPesquisaAhead::TRead TPesquisaCatalogo::idReader() const
{
    // recordClass() is checked when the reader is built, so a missing class raises at that point.
    // The id and filter are copied, so later changes to FIdFind or FValueFixFilter do not affect a
    // read sent ahead.
    return [&record = recordClass(),
            id = FIdFind,
            filter = m_info.FixFilter ? FValueFixFilter : QString()](TBasePresenter &APresenter) {
        return APresenter.Service()->findObjectPesquisaById(record, id, QString(), filter);
    };
}

void TPesquisaCatalogo::storeReadRecord(std::unique_ptr<TSerializeObject> ARecord)
{
    // A record read ahead goes through the same checks as one read on the spot.
    storeRecord(std::move(ARecord));
}

void TPesquisaCatalogo::storeRecord(std::unique_ptr<TSerializeObject> ARecord)
{
    // A null record, or one whose class is not a TBaseDto, is ignored.
    if (!ARecord || !ARecord->ClassInfo().InheritsFrom(TBaseDto::StaticClassInfo()))
        return;
    // The back end answers an unknown id with a JSON error text, which reads as a record
    // without an id: that is no record.
    if (static_cast<const TBaseDto *>(ARecord.get())->Id == 0)
        return;
    // What the person typed is a new choice: only what the search would offer is taken.
    if (IdTyped() && !offersTyped(*ARecord))
        return;
    // The edit text comes from the entry's EditText property. For example, "Nome" on a TBancoDto
    // gives the bank's name.
    SetValueDescricao(propertyText(*ARecord, m_info.EditText));
    if (m_info.OtherInfo)
        SetOtherInfo(m_info.OtherInfo(*ARecord));
    // Ownership moves only after every check has passed; a refused record is freed when ARecord
    // goes out of scope.
    SetObjectDto(std::unique_ptr<TBaseDto>(static_cast<TBaseDto *>(ARecord.release())));
}

bool TPesquisaCatalogo::offers(const TMemTable &ADataSet) const
{
    // The comparison is on trimmed, case-insensitive text and is not numeric. With a fixed filter
    // "2", a row whose column holds "02" is dropped. An empty filter keeps every row.
    if (!m_info.FixFilterColumn.isEmpty()) {
        // A row that names nothing is left as the back end listed it.
        const QString named = ADataSet.FieldByName(m_info.FixFilterColumn)->AsString().trimmed();
        const QString fixFilter = FValueFixFilter.trimmed();
        if (!fixFilter.isEmpty() && !named.isEmpty()
            && named.compare(fixFilter, Qt::CaseInsensitive) != 0)
            return false;
    }
    return !m_info.Offers || m_info.Offers(ADataSet);
}

bool TPesquisaCatalogo::offersTyped(const TSerializeObject &ARecord)
{
    // With no fixed-filter column and no Offers rule, there is nothing to test.
    if (m_info.FixFilterColumn.isEmpty() && !m_info.Offers)
        return true;
    // This use's presenter lists nothing else: its table takes the record as a page's row.
    const std::vector<const TSerializeObject *> rows { &ARecord };
    // The record is written into the presenter's table as a row, so offers() can judge it with the
    // same column rules it applies to listed rows.
    Presenter()->fillObjectsDataSetInfo(&rows);
    TMemTable &table = Presenter()->DataSetInfo();
    // The record is the table's one row, whatever filter the table was left with.
    const TWholeTable whole(table);
    table.First();
    return !table.Eof() && offers(table);
}

void TPesquisaCatalogo::beforeFillFrame()
{
    // Refused rows are removed before any frame is built, so none of them ever gets a frame.
    dropRowsNotOffered();
}

void TPesquisaCatalogo::fillFrameItem(TMemTable &DataSet, TFrameBaseAdapter *&Frame)
{
    // The frame is handed back through Frame before the base call, which completes it with the
    // rest of the row.
    auto *row = new TFrameBaseAdapterPesquisa(FormPesquisa()->VertScrollBoxDados);
    Frame = row;
    // The font is shrunk to 80% and truncated to a whole number: a size of 14 becomes 11.
    if (m_info.Small)
        row->LabelDescricao->setFontSize(int(row->LabelDescricao->fontSize() * 0.8));
    row->LabelDescricao->setText(m_info.RowText(DataSet));
    TPesquisa::fillFrameItem(DataSet, Frame);
}

template<class I>
I &TPesquisaCatalogo::finder()
{
    // A new presenter is created on each call. The reference returned points into its service, so
    // it stays valid only while that presenter is kept.
    instancePresenter();
    auto *finder = dynamic_cast<I *>(Presenter()->Service());
    // The presenter's service must implement the finder interface I, otherwise an exception is
    // raised.
    if (!finder)
        raiseUnfitPresenter();
    return *finder;
}

std::int64_t TPesquisaCatalogo::keepEndereco(std::unique_ptr<TBaseDto> ARecord)
{
    // The record is stored even when null. The result is its id, with negative ids read as 0, or 0
    // when there is no record.
    SetObjectDto(std::move(ARecord));
    return ObjectDto() ? std::max<std::int64_t>(ObjectDto()->Id, 0) : 0;
}

std::int64_t
TPesquisaCatalogo::findEndereco(const std::function<std::unique_ptr<TBaseDto>()> &AFind)
{
    std::unique_ptr<TBaseDto> record;
    try {
        // The read runs on a worker: the step that looks the address up waits under its window's
        // busy sign, whose close it takes.
        TBasePresenter::runOffMainThread([&] { record = AFind(); });
    } catch (const Exception &failure) {
        const TBaseService *service = Presenter() ? Presenter()->Service() : nullptr;
        const int status = service ? service->StatusCode() : 0;
        // A failed read with status 404 or 304 becomes EEnderecoNaoCadastrado, carrying the same
        // message. Any other failure, or one with no presenter (status 0), is rethrown unchanged.
        if (status == 404 || status == 304)
            throw EEnderecoNaoCadastrado(failure.Message());
        throw;
    }
    return keepEndereco(std::move(record));
}

void TPesquisaCatalogo::dropRowsNotOffered()
{
    if (m_info.FixFilterColumn.isEmpty() && !m_info.Offers)
        return;
    // An inactive table has no page to clean.
    TMemTable &table = Presenter()->DataSetInfo();
    if (!table.Active())
        return;
    // Every row of the page just read, also one a filter the table was left with hides: none the
    // search refuses may come back when that filter goes.
    int removed = 0;
    {
        // The filter is switched off while rows are deleted and comes back when this scope ends.
        const TDataSetFilterKeeper filter(table);
        table.SetFiltered(false);
        table.First();
        while (!table.Eof()) {
            // Delete leaves the cursor on the following row, so Next is called only after a row
            // that is kept.
            if (offers(table)) {
                table.Next();
            } else {
                table.Delete();
                ++removed;
            }
        }
    }
    if (removed == 0)
        return;
    // The window's counts and its choice of a single match follow what is offered.
    TPaginate &paginate = Presenter()->Paginate;
    // The count is taken after the filter is back, so CountList counts the rows the filter shows.
    // The total drops by the number removed and never below 0: 57 with 3 removed gives 54.
    paginate.CountList = table.RecordCount();
    paginate.TotalRegistros = std::max(0, paginate.TotalRegistros - removed);
}

// --- Address lookups --------------------------------------------------------------------------

TPesquisaUnidadeFederativa::TPesquisaUnidadeFederativa()
    : TPesquisaCatalogo(unidadeFederativa)
{ }

std::int64_t TPesquisaUnidadeFederativa::FindBySigla(const QString &AUF)
{
    // The finder and AUF are captured by reference, which holds because findEndereco waits for the
    // read to finish.
    IUnidadeFederativaFinder &find = finder<IUnidadeFederativaFinder>();
    return findEndereco([&] { return find.FindBySigla(AUF); });
}

TPesquisaMunicipio::TPesquisaMunicipio()
    : TPesquisaCatalogo(municipio)
{ }

std::int64_t TPesquisaMunicipio::FindByMunicipioUF(const QString &AMunicipio, const QString &AUF)
{
    IMunicipioFinder &find = finder<IMunicipioFinder>();
    return findEndereco([&] { return find.FindByMunicipioUF(AMunicipio, AUF); });
}

TPesquisaBairro::TPesquisaBairro()
    : TPesquisaCatalogo(bairro)
{ }

std::int64_t TPesquisaBairro::FindByBairroMunicipioUF(const QString &ABairro,
                                                      const QString &AMunicipio,
                                                      const QString &AUF)
{
    IBairroFinder &find = finder<IBairroFinder>();
    return findEndereco([&] { return find.FindByBairroMunicipioUF(ABairro, AMunicipio, AUF); });
}

TPesquisaLogradouro::TPesquisaLogradouro()
    : TPesquisaCatalogo(logradouro)
{ }

std::int64_t TPesquisaLogradouro::FindByCEP(const QString &ACep)
{
    ILogradouroFinder &find = finder<ILogradouroFinder>();
    return findEndereco([&] { return find.FindByCep(ACep); });
}

// --- System lists -----------------------------------------------------------------------------

TPesquisaLista::TPesquisaLista()
    : TPesquisaCatalogo(lista)
{ }

std::unique_ptr<TBasePresenter> TPesquisaLista::newPresenter()
{
    // Created directly rather than by name, so this presenter is never null.
    return TBasePresenter::Create<TListaSistemaPresenter>();
}

namespace {

// The row of a system list by its id, or by its code (the id 0): the back end's search also
// matches the code inside longer codes and descriptions, and its first match may be such a row,
// so a row of another code gives way to the row of exactly that code, or to none.
std::unique_ptr<TSerializeObject> readListaRow(TBaseService &AService,
                                               std::int64_t AId,
                                               const QString &ACodigo,
                                               const QString &AFilter)
{
    // Reads by id, or by the code when the id is 0.
    auto row = AService.findPesquisaById<TListaSistemaDto>(AId, ACodigo, AFilter);
    const bool byCodigo = AId == 0 && !ACodigo.isEmpty();
    // Only a real row (non-zero id) found by its code is checked. For example, typing "1" may
    // first return the row of code "10"; that row is discarded and the filtered list is searched
    // for the row whose code matches "1", such as "01". If no row matches, the result is null.
    if (byCodigo && row && row->Id != 0 && !sameCodigo(row->Codigo, ACodigo)) {
        row.reset();
        auto rows = AService.findByFilter<TListaSistemaDto>(ACodigo, AFilter, 1, 100);
        if (rows) {
            const auto found = std::find_if(rows->begin(), rows->end(), [&ACodigo](const auto &r) {
                return sameCodigo(r->Codigo, ACodigo);
            });
            if (found != rows->end())
                row = std::move(*found);
        }
    }
    return row;
}

} // namespace

TPesquisaAhead::TRead TPesquisaLista::idReader() const
{
    // With neither an id nor a code there is nothing to read ahead, so an empty reader is
    // returned.
    if (FIdFind == 0 && FListaCodigo.isEmpty())
        return {};
    return [id = FIdFind, codigo = FListaCodigo, filter = FValueFixFilter](
               TBasePresenter &APresenter) -> std::unique_ptr<TSerializeObject> {
        return readListaRow(*APresenter.Service(), id, codigo, filter);
    };
}

void TPesquisaLista::findObjectDto()
{
    // Reads on the current presenter's service with the same id, code and filter that idReader
    // captures.
    storeRecord(readListaRow(*Presenter()->Service(), FIdFind, FListaCodigo, FValueFixFilter));
}

TPesquisaClasses::TPesquisaClasses()
    : TPesquisaCatalogo(classes)
{ }

std::unique_ptr<TBasePresenter> TPesquisaClasses::newPresenter()
{
    // Created directly rather than by name, so this presenter is never null.
    return TBasePresenter::Create<TClassesPresenter>();
}

// --- Lookups with steps of their own ----------------------------------------------------------

TPesquisaPlano::TPesquisaPlano()
    : TPesquisaCatalogo(plano)
{ }

TPesquisaContrato::TPesquisaContrato()
    : TPesquisaCatalogo(contrato)
{ }

void TPesquisaContrato::instancePresenter()
{
    TPesquisaCatalogo::instancePresenter();
    // The presenter must also implement the contract interface, otherwise an exception is raised.
    // It then lists only active contracts.
    auto *contratos = dynamic_cast<IPesquisaContratoPresenter *>(Presenter());
    if (!contratos)
        raiseUnfitPresenter();
    contratos->SetFiltrarApenasAtivo(true);
}

void TPesquisaContrato::afterFindObjectDto()
{
    // The window's return info shows the contract's Codigo.
    SetInfoRetorno(QStringLiteral("Número: ")
                   + propertyText(*ObjectDto(), QStringLiteral("Codigo")));
}

TPesquisaDependenteContratoSemTitular::TPesquisaDependenteContratoSemTitular()
    : TPesquisaCatalogo(dependenteContratoSemTitular)
{ }

void TPesquisaDependenteContratoSemTitular::instancePresenter()
{
    TPesquisaCatalogo::instancePresenter();
    TBasePresenter *presenter = Presenter();
    auto *dependentes = dynamic_cast<IPesquisaDependenteContratoPresenter *>(presenter);
    if (!dependentes)
        raiseUnfitPresenter();
    // The fixed filter's text is read as the contract id and given to the presenter, not to the
    // fetch.
    presenter->IdPrincipal = TUtils::StrEmptyToInt64(FValueFixFilter);
    // The age-range filter is turned off and only active members are listed.
    dependentes->SetIsFilterFaixaEtaria(false);
    dependentes->SetIsFilterDependenteAtivo(true);
    // The procedure runs on the loading thread, which reads no widget: the search window's text
    // is the presenter's TextSearch (copied from its search edit before every load), the bound
    // edit's is taken now. A typed id is no search text: the whole list is read to find it.
    const auto *edit = FItemControl && !IdTyped()
        ? qobject_cast<const TEdit *>(FItemControl->Control())
        : nullptr;
    // The edit's text is used only when the bound control is a TEdit and no id was typed.
    const QString textControl = edit ? edit->text().trimmed() : QString();
    // The closure copies textControl, and on each load prefers the presenter's own search text,
    // falling back to the edit's text when that is empty.
    dependentes->SetProcBeforeFillDependente([presenter, dependentes, textControl] {
        const QString text = presenter->TextSearch.trimmed();
        dependentes->SetTextSearch(text.isEmpty() ? textControl : text);
    });
}

bool TPesquisaDependenteContratoSemTitular::offersTyped(const TSerializeObject &ARecord)
{
    // The contract's active members as the search lists them, the member's row among them.
    Presenter()->findByFilterToDataSet();
    TMemTable &table = Presenter()->DataSetInfo();
    return table.Active()
        && table.Locate(QStringLiteral("ID"),
                        TFieldValue(static_cast<const TBaseDto &>(ARecord).Id))
        && offers(table);
}

TPesquisaParcelaBaixaSimplificada::TPesquisaParcelaBaixaSimplificada()
    : TPesquisaCatalogo(parcelaBaixaSimplificada)
{ }

void TPesquisaParcelaBaixaSimplificada::afterFindObjectDto()
{
    // The window's return info shows the installment's contract number.
    SetInfoRetorno(QStringLiteral("Contrato: ")
                   + propertyText(*ObjectDto(), QStringLiteral("NumeroContrato")));
}

// Registers the ten subclasses by class name; the other lookups are registered through
// registered() above.
ZUNTA_REGISTER_PESQUISA(TPesquisaUnidadeFederativa)
ZUNTA_REGISTER_PESQUISA(TPesquisaMunicipio)
ZUNTA_REGISTER_PESQUISA(TPesquisaBairro)
ZUNTA_REGISTER_PESQUISA(TPesquisaLogradouro)
ZUNTA_REGISTER_PESQUISA(TPesquisaLista)
ZUNTA_REGISTER_PESQUISA(TPesquisaPlano)
ZUNTA_REGISTER_PESQUISA(TPesquisaClasses)
ZUNTA_REGISTER_PESQUISA(TPesquisaContrato)
ZUNTA_REGISTER_PESQUISA(TPesquisaDependenteContratoSemTitular)
ZUNTA_REGISTER_PESQUISA(TPesquisaParcelaBaixaSimplificada)
