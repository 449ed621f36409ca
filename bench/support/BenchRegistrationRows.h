#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "App.Lib.FrameList.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

class TBaseCadastroPresenter;
class TLabel;
class TMemTable;
class TVertScrollBox;

// The list benchmarks' yardstick: a registration row with four labels filled from the table, as
// the business windows write them, listed in a shown window.
namespace bench {

// Whether the rows say they can be filled again with another record.
extern bool rowsFilledAgain;
// Frames built since the counter was last reset.
extern int rowsBuilt;

class TLinhaBenchFrameAdapter final : public TFrameBaseAdapterCadastro
{
public:
    explicit TLinhaBenchFrameAdapter(QWidget *AOwner);
    bool Refillable() const override { return rowsFilledAgain; }

    void fill(const TMemTable &DataSet);

    TLabel *LabelNome;
    TLabel *LabelCpfCnpj;
    TLabel *LabelTelefone;
    TLabel *LabelCidade;
};

// A 900 x 700 window shown with a scroll box filling it and a child list of the 5,000 rows of
// bench::makeRows() in it.
struct RegistrationRows
{
    RegistrationRows();
    ~RegistrationRows();

    // Gives the first count rows of the table the parent the list shows, the others another.
    void selectChildren(int count);
    // The content has the height of all count rows, built or not (65 high and 2 apart).
    bool coversAllRows(int count) const;
    // The list's last row has its frame in the scroll box.
    bool lastRowShown(int count) const;
    // Frees the rows of the previous fill, as the event loop would after it.
    static void freeClearedRows();

    QWidget window;
    TVertScrollBox *scroll;
    std::unique_ptr<TBaseCadastroPresenter> presenter;
    TFrameList list;
};

// A 1 ms timer: the longest wait between two of its runs is the longest freeze.
class Heartbeat
{
public:
    Heartbeat();
    void start();
    void stop();
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    void beat();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace bench
