#pragma once

#include "AlphaColor.h"
#include "Layouts.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TImage;
class TLabel;
class TMemTable;
class TRectangle;
class TSpeedButton;

// A label of a row and the columns of the list table whose display texts it shows, joined by
// " - " when there are several.
struct TFrameColumn
{
    TLabel *Label;
    QStringList Columns;
};

// A value of a row with its title before it on one line: labels "LabelTitle" and "Label"
// followed by the name. The value shows the column (none: the row fills it itself).
struct TFrameField
{
    QStringView Name;
    QStringView Title;
    int TitleX;
    int ValueX;
    int Y;
    QStringView Column = {};
};

// The base of every list row: the row's key, the common layout (status strip, picture,
// information area, button area), the themed labels scaled down on small screens and the hover
// colour. Descendants add their labels (each with the column it shows) and buttons in their
// constructor and then call SetupLabels() again: a label is styled only once, so the base labels
// are not scaled twice. A window creates a row for the list table's current record with
// New<TRow>(), which fills the labels from their columns; a row overrides fillRow only for what
// its columns cannot say.
class TFrameBaseAdapter : public TLayout
{
    Q_OBJECT

public:
    explicit TFrameBaseAdapter(QWidget *AOwner = nullptr, const QString &name = {});
    ~TFrameBaseAdapter() override;

    TLayout *LayoutBackground;
    TRectangle *RectangleBackground;
    TRectangle *RectangleColorStatus;
    TLayout *LayoutSeparator;
    TImage *ImageItem;
    TLayout *LayoutButtons;
    TLayout *LayoutInformacao;
    TLabel *LabelTitleID;
    TLabel *LabelID;
    TLabel *LabelTitleRegistro;
    TLabel *LabelRegistro;

    // The row's ID_REGISTRO in the presenter's table, handed back by the row's buttons.
    std::int64_t IdRegistro() const { return FIdRegistro; }
    void SetIdRegistro(std::int64_t value) { FIdRegistro = value; }

    // A new row of that class in the owner, filled from the table's current record.
    template<class TRow>
    static TRow *New(QWidget *AOwner, const TMemTable &ADataSet)
    {
        auto *row = new TRow(AOwner);
        row->FillRecord(ADataSet);
        return row;
    }
    // Each listed label takes the display text of its column in the table's current record,
    // then fillRow runs. Then the texts are fitted to the row, and again whenever its width
    // changes: a value too long for the room before the next field of its line pushes the fields
    // after it to the right while the line still ends before the buttons; a text that still has
    // not the room it needs (the next text of its line, or the buttons, come first) is drawn
    // trimmed, ending in "…". A listed column the table lacks raises.
    void FillRecord(const TMemTable &ADataSet);
    const std::vector<TFrameColumn> &Columns() const { return FColumns; }

    // True while the row holds what its record does not (an edit in progress, a choice read
    // from the row itself): a long list keeps such a row with its record when it scrolls out of
    // sight instead of letting it go and building it again from the table.
    virtual bool HoldsRowState() const { return false; }

    // The row list has given the row back texts typed into the row built before it for the same
    // record (TFrameList::KeepTypedTexts): a row whose edits hang together sets itself as they
    // stood then.
    virtual void TypedTextsGivenBack() { }

    // True when a row of this very class may be filled again with another record: FillRecord
    // and the window's own steps for a row then give it everything a new row of its class would
    // show (a fillRow that sets something under a condition sets it in the other case too), and
    // nothing else about the row changes after it is built. A long list then fills the rows that
    // leave the sight with those coming into it instead of freeing them and building new ones.
    // False by default: rows of a class that does not say so are built new. A class says so for
    // itself only, so that a class derived from it is not filled again unless it says so too:
    //     bool Refillable() const override { return IsClass(staticMetaObject); }
    virtual bool Refillable() const { return false; }

    // A row of a record only shown takes no input: its check boxes, edits and lists are disabled;
    // its buttons stay as the row and its window left them (those that change or remove follow
    // the window's mode there). The list that builds the row sets it, and the window again when
    // its record's mode changes. Back on a record that can be changed, each control takes input
    // as the row itself lets it (SetInputEnabled).
    void SetReadOnly(bool AValue);
    bool IsReadOnly() const { return FReadOnly; }
    // A control of a row that takes the clerk's input: a check box, a radio button, a list, or a
    // control typed into (TakesTyping). A button is none.
    static bool IsInputControl(const QWidget *AControl);

    // Styles the labels of the frame not styled yet (theme colour and font, sizes for the
    // screen's work area); a field's value then starts after its title when the title reaches it.
    virtual void SetupLabels();

    // The size of a label's font (AFont, set on the label by the caller) and the label's left
    // position for a work area of that width.
    static void
    AdjustLabelToScreen(TLabel *ALabel, QFont &AFont, bool AIsTitle, int AWorkAreaWidth);
    // The width of the primary screen's work area (0 without a screen).
    static int WorkAreaWidth();

protected:
    // A label of a descendant's row, sized to its text, on the row's background.
    TLabel *AddLabel(const QString &AName, const QString &AText, int x, int y);
    // A button 34 wide at the right of the button area (buttons added later stand left of the
    // earlier ones) that runs AClick.
    TSpeedButton *
    AddButton(const QString &AName, const QString &AStyle, std::function<void()> AClick);
    // The row's main text at the top, in large type, showing the column.
    TLabel *AddHeadline(QStringView AName, QStringView AColumn);
    void AddField(TLabel *&ATitle, TLabel *&AValue, const TFrameField &AField);
    // The row's id on the line of its title ("ID 0000001250"), for a row whose fields run under
    // it from the left edge.
    void PlaceIdBesideTitle();
    // FillRecord gives the label the column's display text.
    void AddColumn(TLabel *ALabel, const QString &AColumn);
    // FillRecord gives the label the columns' display texts joined by " - " ("CENTRO - 30130010").
    void AddColumns(TLabel *ALabel, const QStringList &AColumns);
    // What the row shows beyond its column list; runs after the listed labels are filled.
    virtual void fillRow(const TMemTable &ADataSet) { (void)ADataSet; }

    // The row lets its input control take input, or not, by its own state (a link unticked): the
    // control takes it only while the row is not read-only too.
    void SetInputEnabled(QWidget *AControl, bool AEnabled);

    // True when the row is of that class itself, not of a class derived from it.
    bool IsClass(const QMetaObject &AClass) const { return metaObject() == &AClass; }

    void RectangleBackgroundMouseEnter(QObject *Sender);
    void RectangleBackgroundMouseLeave(QObject *Sender);

    void resizeEvent(QResizeEvent *event) override;

private:
    void fitValues();
    void fitTexts();
    // Where the texts of the row end: the left of the button area.
    int textLimit() const;
    // Where the field's value starts when its field is pushed by AShift.
    int valueX(std::size_t AField, int AShift) const;

    std::vector<TFrameColumn> FColumns;
    // Where each field's title and value stand when nothing pushes them (after SetupLabels).
    std::vector<std::pair<int, int>> FFieldHomes;
    std::vector<std::pair<TLabel *, TLabel *>> FFields; // title and value
    // The width a label not sized to its text was given, before any fitting narrowed it.
    QHash<const TLabel *, int> FDesignWidths;
    bool FFilled = false;
    TAlphaColor FOldColor = 0;
    std::int64_t FIdRegistro = 0;
    bool FReadOnly = false;
};

// A method receiving a row frame (the row's buttons hand their row to the window).
using TProcFrame = std::function<void(TFrameBaseAdapter *AFrame)>;
