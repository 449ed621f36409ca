// Arbitrary bytes as a reply: read into a wire object with every member kind, written back and
// read again, and read as a page of rows copied into a list table the way a list load copies
// them (the columns paired once, each row appended, copied and posted). A reply may be refused
// only with the system's own exceptions; anything else (a crash, a sanitizer report, an uncaught
// exception, a written text that does not read back the same, a page read straight into a table
// that differs from the same page read through objects) is a finding.

#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Base.Entity.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.JSON.Table.h"
#include "Common.Lib.Utils.h"
#include "JsonValue.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

enum class TSituacaoFuzz { Ativo, Suspenso, Cancelado };
BOOST_DESCRIBE_ENUM(TSituacaoFuzz, Ativo, Suspenso, Cancelado)

// A list row with a member of every plain kind.
class TLinhaFuzzDto final : public TBaseDto
{
    ZUNTA_CLASS(TLinhaFuzzDto)

    std::int32_t Numero = 0;
    std::int64_t IdPessoa = 0;
    double Valor = 0;
    bool IsAtivo = false;
    QString Nome;
    TSString Foto;
    TDateTime DataVencimento;
    TSituacaoFuzz Situacao = TSituacaoFuzz::Ativo;
};
BOOST_DESCRIBE_STRUCT(TLinhaFuzzDto,
                      (TBaseDto),
                      (Numero, IdPessoa, Valor, IsAtivo, Nome, Foto, DataVencimento, Situacao))
ZUNTA_DEFINE_CLASS(TLinhaFuzzDto)

// An aggregate body with every member kind, nesting itself and its rows.
class TAgregadoFuzzComplexPost final : public TBaseEntity
{
    ZUNTA_CLASS(TAgregadoFuzzComplexPost)

    std::int32_t Numero = 0;
    double Valor = 0;
    bool IsAtivo = false;
    QString Nome;
    TSString Foto;
    TDateTime DataVencimento;
    TSituacaoFuzz Situacao = TSituacaoFuzz::Ativo;
    std::unique_ptr<TLinhaFuzzDto> Principal;
    std::unique_ptr<TAgregadoFuzzComplexPost> Anterior;
    std::unique_ptr<TObjectList<TLinhaFuzzDto>> ListItem;
    std::unique_ptr<TListInt64> ListRemoveItem;
    std::unique_ptr<TListString> ListNome;
};
BOOST_DESCRIBE_STRUCT(TAgregadoFuzzComplexPost,
                      (TBaseEntity),
                      (Numero,
                       Valor,
                       IsAtivo,
                       Nome,
                       Foto,
                       DataVencimento,
                       Situacao,
                       Principal,
                       Anterior,
                       ListItem,
                       ListRemoveItem,
                       ListNome))
ZUNTA_DEFINE_CLASS(TAgregadoFuzzComplexPost)

[[noreturn]] void finding(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// Read, write, read again: the second text must be the first.
void readObject(std::string_view bytes)
{
    std::unique_ptr<TAgregadoFuzzComplexPost> body;
    try {
        body = TDravikJson::JsonToObject<TAgregadoFuzzComplexPost>(
            QByteArray(bytes.data(), qsizetype(bytes.size())));
    } catch (const Exception &) {
        return;
    }
    const QString written = body->AsJson();
    std::unique_ptr<TAgregadoFuzzComplexPost> again;
    try {
        again = TDravikJson::JsonToObject<TAgregadoFuzzComplexPost>(written);
    } catch (const Exception &e) {
        finding("a written body does not read back", e.Message() + u'\n' + written);
    }
    if (again->AsJson() != written)
        finding("a written body reads back different", written + u'\n' + again->AsJson());

    // SetAsJson loads into an existing object and must leave it whole whatever it meets.
    try {
        body->SetAsJson(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    } catch (const Exception &) { }
    (void)body->AsJson();
    body->Clear();
}

// The list table of the rows, as a presenter declares it.
void createColumns(TMemTable &table)
{
    table.AddField(QStringLiteral("ID_REGISTRO"), TFieldType::AutoInc);
    table.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
    table.AddField(QStringLiteral("NUMERO"), TFieldType::Integer);
    table.AddField(QStringLiteral("ID_PESSOA"), TFieldType::LargeInt);
    table.AddField(QStringLiteral("VALOR"), TFieldType::Float);
    table.AddField(QStringLiteral("IS_ATIVO"), TFieldType::Boolean);
    table.AddField(QStringLiteral("NOME"), TFieldType::String, 100);
    table.AddField(QStringLiteral("FOTO"), TFieldType::Memo);
    table.AddField(QStringLiteral("DATA_VENCIMENTO"), TFieldType::DateTime);
    table.AddField(QStringLiteral("SITUACAO"), TFieldType::String, 20);
    table.CreateDataSet();
}

QString failureOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("(none)");
}

// Every value of every record, exactly, and the keys the next record gets.
QString tableText(TMemTable &table)
{
    QString text = QString::number(table.RecordCount()) + u' ' + QString::number(table.RecNo());
    for (table.First(); !table.Eof(); table.Next()) {
        for (int i = 0; i < table.FieldCount(); ++i) {
            const TFieldValue &value = table.Fields(i)->Value();
            text += u'\n' + QString::number(value.index()) + u':';
            if (const auto *number = std::get_if<double>(&value))
                text += QString::number(*number, 'g', 17);
            else if (const auto *date = std::get_if<TDateTime>(&value))
                text += QString::number(date->Value(), 'g', 17);
            else
                text += VarToStr(value);
        }
    }
    table.Append();
    text += u'\n' + table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsString();
    table.Cancel();
    return text;
}

// A page as the list load reads it: the totals, the rows of "listHelper", the table filled, once
// through an object per row (the columns paired once, each row appended, copied and posted) and
// once straight from the JSON, which must give the same table and the same failure.
void readPage(std::string_view bytes)
{
    const TJsonValue reply = TJsonValue::Parse(bytes);
    try {
        if (reply.Contains(std::string_view("listHelper"))) {
            if (const TJsonValue total = reply[std::string_view("total")])
                (void)total.AsInt32();
            if (const TJsonValue pages = reply[std::string_view("pages")])
                (void)pages.AsInt32();
        }
    } catch (const Exception &) {
        return;
    }
    const TJsonValue rows = reply[std::string_view("listHelper")];
    TMemTable table;
    createColumns(table);
    const QString failure = failureOf([&] {
        const TObjectList<TLinhaFuzzDto> objects = TDravikJson::JsonToList<TLinhaFuzzDto>(rows);
        const TObjectToRecordMap map(TLinhaFuzzDto::StaticClassInfo(), table);
        for (const auto &row : objects) {
            table.Append();
            try {
                map.copyObject(*row);
            } catch (const Exception &) {
                table.Cancel();
                throw;
            }
            table.Post();
        }
    });
    for (table.First(); !table.Eof(); table.Next())
        (void)table.FieldByName(QStringLiteral("NOME"))->AsString();

    TMemTable direct;
    createColumns(direct);
    const TJsonToRecordMap map(TLinhaFuzzDto::StaticClassInfo(), direct);
    const QString directFailure = failureOf([&] { map.ReadIntoTable(rows, direct); });
    if (directFailure != failure)
        finding("a page read straight into a table fails otherwise",
                failure + u'\n' + directFailure);
    const QString expected = tableText(table);
    const QString got = tableText(direct);
    if (got != expected)
        finding("a page read straight into a table differs",
                expected + QStringLiteral("\n---\n") + got);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    readObject(bytes);
    readPage(bytes);
    return 0;
}
