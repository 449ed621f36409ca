/*
 * Supplies the list benchmarks' floor: a presenter whose table holds registration columns, a
 * four-label frame filled from the current record, and a shown window whose frame list makes one
 * such frame per record through the fill procedure or writes a record into an existing frame
 * through the refill procedure. Only the fill procedure bumps rowsBuilt. Heartbeat times the event
 * loop's longest stall between start and stop.
 */
#include "BenchRegistrationRows.h"

#include "App.Base.Presenter.Cadastro.h"
#include "BenchListPage.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Entity.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"

#include <QCoreApplication>
#include <QLayout>

#include <algorithm>

namespace {

// Entity with no fields of its own, described with TBaseEntity as its base and paired with
// ZUNTA_DEFINE_CLASS below.
class TLinhaBenchEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TLinhaBenchEntity)
};
BOOST_DESCRIBE_STRUCT(TLinhaBenchEntity, (TBaseEntity), ())

class TLinhaBenchService final : public TBaseService
{
public:
    TLinhaBenchService()
        : TBaseService(QStringLiteral("TLinhaBenchService"))
    { }
};

class TLinhaBenchPresenter final : public TBaseCadastroPresenter
{
public:
    TLinhaBenchPresenter()
        : TBaseCadastroPresenter(QStringLiteral("TLinhaBenchPresenter"))
    { }

protected:
    // Base fields come first; fill reads only NOME, CPF_CNPJ, TELEFONE and CIDADE, and the rest
    // only add columns to each record.
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        TMemTable &table = DataSetInfo();
        for (const char *name : { "ID_PESSOA", "ID_CONTRATO", "ID_EMPRESA" })
            table.AddField(name, TFieldType::LargeInt);
        for (const char *name : { "NUMERO_CONTRATO", "DIA_VENCIMENTO" })
            table.AddField(name, TFieldType::Integer);
        for (const char *name :
             { "NOME", "CPF_CNPJ", "EMAIL", "TELEFONE", "ENDERECO", "CIDADE", "UF" })
            table.AddField(name, TFieldType::String, 100);
        for (const char *name : { "VALOR", "VALOR_DESCONTO", "VALOR_PAGO" })
            table.AddField(name, TFieldType::Float)->SetDisplayFormat(",0.00");
        for (const char *name : { "DATA_VENCIMENTO", "DATA_PAGAMENTO" })
            table.AddField(name, TFieldType::DateTime)->SetDisplayFormat("dd/mm/yyyy");
        for (const char *name : { "IS_ATIVO", "IS_PAGO" })
            table.AddField(name, TFieldType::Boolean);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TLinhaBenchEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TLinhaBenchService>();
    }
};

// Built on first call and kept for the run, so every fill reads the same rows.
const TObjectList<TLinhaBenchDto> &rows()
{
    static const TObjectList<TLinhaBenchDto> list = bench::makeRows();
    return list;
}

} // namespace

ZUNTA_DEFINE_CLASS(TLinhaBenchEntity)

namespace bench {

// Read by every frame's Refillable, so one change affects all frames.
bool rowsFilledAgain = true;
int rowsBuilt = 0;

TLinhaBenchFrameAdapter::TLinhaBenchFrameAdapter(QWidget *AOwner)
    : TFrameBaseAdapterCadastro(AOwner)
{
    auto makeLabel = [this](const char *name, int x, int y) {
        auto *label = new TLabel(LayoutInformacao, QString::fromLatin1(name));
        label->setPosition(x, y);
        label->setSize(220, 17);
        return label;
    };
    LabelNome = makeLabel("LabelNome", 120, 8);
    LabelCpfCnpj = makeLabel("LabelCpfCnpj", 120, 25);
    LabelTelefone = makeLabel("LabelTelefone", 360, 8);
    LabelCidade = makeLabel("LabelCidade", 360, 25);
    SetupLabels();
}

void TLinhaBenchFrameAdapter::fill(const TMemTable &DataSet)
{
    LabelNome->setText(DataSet.FieldByName(QStringLiteral("NOME"))->AsString());
    LabelCpfCnpj->setText(DataSet.FieldByName(QStringLiteral("CPF_CNPJ"))->AsString());
    LabelTelefone->setText(DataSet.FieldByName(QStringLiteral("TELEFONE"))->AsString());
    LabelCidade->setText(DataSet.FieldByName(QStringLiteral("CIDADE"))->AsString());
}

RegistrationRows::RegistrationRows()
    : scroll(new TVertScrollBox(&window, QStringLiteral("VertScrollBoxDados")))
    , presenter(TBasePresenter::Create<TLinhaBenchPresenter>())
{
    window.resize(900, 700);
    scroll->setAlign(TAlignLayout::Client);
    window.show();
    list.SetVertScroll(scroll);
    list.SetPresenter(presenter.get());
    list.SetIsFillIds(true);
    // Each new frame counts once in rowsBuilt.
    list.SetProcFillFrameItem([this](TMemTable &DataSet, TFrameBaseAdapter *&frame) {
        ++rowsBuilt;
        auto *row = new TLinhaBenchFrameAdapter(scroll);
        row->fill(DataSet);
        frame = row;
    });
    // Reuses a frame for another record without counting it; always returns true.
    list.SetProcRefillFrameItem([](TMemTable &DataSet, TFrameBaseAdapter *frame) {
        static_cast<TLinhaBenchFrameAdapter *>(frame)->fill(DataSet);
        return true;
    });
    presenter->fillDataSetInfo(&rows());
}

RegistrationRows::~RegistrationRows() = default;

void RegistrationRows::selectChildren(int count)
{
    // Only the first rows of the table pass the filter.
    presenter->IdRegistroFK = 0;
    TMemTable &table = presenter->DataSetInfo();
    // Filter off so the walk reaches every record: with count 400, records 0 to 399 get 7 and all
    // later ones 8.
    table.SetFiltered(false);
    table.First();
    int index = 0;
    while (!table.Eof()) {
        table.Edit();
        table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(index < count ? 7 : 8);
        table.Post();
        table.Next();
        ++index;
    }
    presenter->IdRegistroFK = 7;
}

bool RegistrationRows::coversAllRows(int count) const
{
    // Reads the layout's minimum height, not the built frames: count 400 needs exactly 26,800.
    return scroll->content()->layout()->minimumSize().height() == count * 67;
}

bool RegistrationRows::lastRowShown(int count) const
{
    // Names use a zero-based index: count 400 looks for TFrameBaseAdapterCadastro399.
    return scroll->content()->findChild<TFrameBaseAdapter *>(
               QStringLiteral("TFrameBaseAdapterCadastro%1").arg(count - 1),
               Qt::FindDirectChildrenOnly)
        != nullptr;
}

void RegistrationRows::freeClearedRows()
{
    // Deferred deletions are delivered first, then other pending events run, so frames from the
    // earlier fill are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Heartbeat::Heartbeat()
{
    // A 1 ms period makes any much longer gap a stall of the event loop.
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
}

void Heartbeat::start()
{
    // The first gap counts from start; m_longest is not cleared, so it is the worst gap over every
    // span.
    m_clock.start();
    m_last = 0;
    m_timer.start();
}

void Heartbeat::stop()
{
    // Counts the time from the last tick to stop, so a closing stall is measured.
    beat();
    m_timer.stop();
}

void Heartbeat::beat()
{
    // Ticks at 1 and 2 ms, then a stall until 180 ms, give a gap of 178 ms.
    const qint64 now = m_clock.nsecsElapsed();
    m_longest = std::max(m_longest, now - m_last);
    m_last = now;
}

} // namespace bench
