#include "App.Lib.List.FillDados.h"

#include "App.Base.Presenter.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ReadAhead.h"
#include "MemTable.h"

#include <QtGlobal>

namespace {

// "ID_" and the table's name with a to z in upper case, the column of a grandchild row that
// holds the id of its row in that table ("dependente_plano" gives ID_DEPENDENTE_PLANO).
QString foreignKeyField(const TMemTable *ADataSet)
{
    if (!ADataSet)
        return QString();
    QString name = ADataSet->Name();
    for (QChar &character : name) {
        if (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
            character = QChar(character.unicode() - 'a' + 'A');
    }
    return QStringLiteral("ID_") + name;
}

} // namespace

TItemListFillDados::TItemListFillDados(TFrameList *AFrameList, TMemTable *ADataSet)
    : FFrameList(AFrameList)
    , FDataSet(ADataSet)
{ }

TItemListFillDados::~TItemListFillDados() = default;

void TItemListFillDados::ReadAhead(std::int64_t AIdFK)
{
    TBasePresenter *presenter = FFrameList->Presenter();
    Q_ASSERT(presenter);
    DropReadAhead();
    // No parent, no rows: nothing to read.
    if (AIdFK <= 0)
        return;
    // A presenter the list does not keep may go with the window while the read runs: it is read
    // at its turn, as before.
    std::shared_ptr<void> hold = FFrameList->HoldForRead();
    if (!hold)
        return;
    // A read let go before may still be using the presenter (an opening that failed): this one
    // is read at its turn, after it (FillDados), not waited for here, where the step sending it
    // may stand under no busy sign (a record read on a worker).
    if (TReadAhead::DroppedReadRunning(presenter))
        return;
    // Set now, before the worker starts: the read sends what FillDados would send.
    presenter->IdPrincipal = AIdFK;
    presenter->Paginate.Limit = 5000;
    m_readAheadIdFK = AIdFK;
    m_readAhead = std::make_unique<TReadAhead>(
        [presenter] { presenter->findByFilterToDataSet(); }, std::move(hold), presenter);
}

void TItemListFillDados::DropReadAhead()
{
    m_readAhead.reset();
}

void TItemListFillDados::FillDados()
{
    TBasePresenter *presenter = FFrameList->Presenter();
    Q_ASSERT(presenter);
    // The read goes off the main thread, which keeps its windows painting meanwhile; linking
    // the rows to their parent rows and building the row frames stay on it. A failed read
    // reaches the caller: the record would open with an empty list that its save sends back
    // as though the children had been removed.
    std::unique_ptr<TReadAhead> ahead = std::move(m_readAhead);
    if (ahead && m_readAheadIdFK != FIdFK) {
        // It asked for another parent: it ends unapplied before this read begins.
        ahead->AbandonAndWait();
        ahead.reset();
    }
    if (ahead) {
        ahead->Take();
    } else {
        TReadAhead::WaitForDroppedReads(presenter);
        presenter->IdPrincipal = FIdFK;
        // No parent, no rows: the list shows what its table holds.
        if (FIdFK > 0) {
            presenter->Paginate.Limit = 5000;
            TBasePresenter::runOffMainThread([presenter] { presenter->findByFilterToDataSet(); });
        }
    }
    if (FDataSet)
        presenter->SetInfoIdRegistroFK(FDataSet, foreignKeyField(FDataSet));
    FFrameList->fillDadosSubCadastro(true, false, nullptr, QString(), 0, {});
}

TListFillDados::TListFillDados() = default;

TListFillDados::~TListFillDados() = default;

TListFillDados &TListFillDados::Add(std::unique_ptr<TItemListFillDados> AItem)
{
    Q_ASSERT(AItem && AItem->FrameList());
    if (AItem && AItem->FrameList())
        FList.push_back(std::move(AItem));
    return *this;
}

TListFillDados &TListFillDados::AddFrameList(TFrameList *AFrameList, TMemTable *ADataSet)
{
    return Add(std::make_unique<TItemListFillDados>(AFrameList, ADataSet));
}

TListFillDados &TListFillDados::Execute()
{
    try {
        for (const auto &item : FList) {
            item->SetIdFK(FIdPrincipal);
            if (ProcBeforeItemFillDados)
                ProcBeforeItemFillDados(item.get());
            item->FillDados();
            if (ProcAfterItemFillDados)
                ProcAfterItemFillDados(item.get());
        }
    } catch (...) {
        DropReadAhead();
        throw;
    }
    return *this;
}

void TListFillDados::ReadAhead(std::int64_t AIdPrincipal)
{
    for (const auto &item : FList) {
        item->SetIdFK(AIdPrincipal);
        if (ProcBeforeItemFillDados)
            ProcBeforeItemFillDados(item.get());
        item->ReadAhead(item->IdFK());
    }
}

void TListFillDados::DropReadAhead()
{
    for (const auto &item : FList)
        item->DropReadAhead();
}
