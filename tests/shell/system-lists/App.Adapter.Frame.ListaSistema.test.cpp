/*
 * Tests the row frame of the system-list registration. It shows a record's code, description and
 * type beside fixed titles, filled from the current record of a TMemTable by New or FillRecord.
 * Layout is checked too: values start right of their titles, and a code too long for its room
 * pushes the type title and value right by the same amount, which a short code undoes.
 */
#include "App.Adapter.Frame.ListaSistema.h"

#include "Label.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ListaSistemaFrameAdapterTest, ValuesStartAfterTheirTitles)
{
    // Built without a table, so only the titles and the layout are checked.
    TListaSistemaFrameAdapter frame;
    EXPECT_EQ(frame.LabelTitleCodigo->text(), QStringLiteral("Código:"));
    EXPECT_EQ(frame.LabelTitleTipo->text(), QStringLiteral("Tipo Lista:"));
    // geometry().right() is the last pixel column inside a label, so an x() greater than it means
    // the two do not overlap.
    EXPECT_GT(frame.LabelCodigo->x(), frame.LabelTitleCodigo->geometry().right());
    EXPECT_GT(frame.LabelTipo->x(), frame.LabelTitleTipo->geometry().right());
    EXPECT_LT(frame.LabelCodigo->geometry().right(), frame.LabelTitleTipo->x())
        << "a short code stays clear of the type";
}

TEST(ListaSistemaFrameAdapterTest, RowShowsTheColumnsOfTheCurrentRecord)
{
    TMemTable table;
    for (const char *name : { "CODIGO", "DESCRICAO", "TIPO" })
        table.AddField(QLatin1String(name), TFieldType::String, 100);
    table.CreateDataSet();
    table.Append();
    table.FieldByName(QStringLiteral("CODIGO"))->SetAsString(QStringLiteral("01"));
    table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("CÔNJUGE"));
    table.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("PARENTESCO"));
    // Posted, so the single row is the current record that New fills from.
    table.Post();

    std::unique_ptr<TListaSistemaFrameAdapter> frame(
        TFrameBaseAdapter::New<TListaSistemaFrameAdapter>(nullptr, table));
    EXPECT_EQ(frame->LabelCodigo->text(), QStringLiteral("01"));
    EXPECT_EQ(frame->LabelDescricao->text(), QStringLiteral("CÔNJUGE"));
    EXPECT_EQ(frame->LabelTipo->text(), QStringLiteral("PARENTESCO"));
    EXPECT_EQ(frame->LabelTitleCodigo->text(), QStringLiteral("Código:"));

    TMemTable withoutTipo;
    withoutTipo.AddField(QStringLiteral("CODIGO"), TFieldType::String, 20);
    withoutTipo.AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 100);
    withoutTipo.CreateDataSet();
    // A table lacking the TIPO column makes FillRecord throw, as there is nothing to fill the type
    // from.
    EXPECT_THROW(frame->FillRecord(withoutTipo), Exception);
}

TEST(ListaSistemaFrameAdapterTest, AValueTooLongForItsRoomPushesTheNextFieldRight)
{
    TMemTable table;
    for (const char *name : { "CODIGO", "DESCRICAO", "TIPO" })
        table.AddField(QLatin1String(name), TFieldType::String, 200);
    table.CreateDataSet();
    const QString longo = QStringLiteral("CÓDIGO MUITO MAIS LONGO QUE O ESPAÇO DA COLUNA");
    for (const QString &codigo : { QStringLiteral("01"), longo }) {
        table.Append();
        table.FieldByName(QStringLiteral("CODIGO"))->SetAsString(codigo);
        table.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("PARENTESCO"));
        table.Post();
    }

    // The frame is built on the short code, so the positions captured are the ones a short code
    // gives.
    table.First();
    std::unique_ptr<TListaSistemaFrameAdapter> frame(
        TFrameBaseAdapter::New<TListaSistemaFrameAdapter>(nullptr, table));
    const int tituloTipo = frame->LabelTitleTipo->x();
    const int tipo = frame->LabelTipo->x();

    table.Next();
    frame->FillRecord(table);
    EXPECT_EQ(frame->LabelCodigo->text(), longo);
    // The long code ends before the type title, which has moved right to make room.
    EXPECT_LT(frame->LabelCodigo->geometry().right(), frame->LabelTitleTipo->x());
    EXPECT_GT(frame->LabelTipo->x(), frame->LabelTitleTipo->geometry().right());
    // The gap between the type title and its value is kept while both move.
    EXPECT_EQ(frame->LabelTipo->x() - frame->LabelTitleTipo->x(), tipo - tituloTipo);

    // Filled again with a short code, the type goes back where it stood.
    table.First();
    frame->FillRecord(table);
    EXPECT_EQ(frame->LabelTitleTipo->x(), tituloTipo);
    EXPECT_EQ(frame->LabelTipo->x(), tipo);
}

} // namespace
