#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.CobrancaFilterReport.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class TBasePresenterReport;
class TDateEdit;
class TEdit;
class TItemControlBuilder;
class TLabel;
class TLayout;
class TRadioButton;
class TRectangle;
class TVertScrollBox;
struct TReportKind;

// Base of every report window: the kinds of its family as a list of buttons at the left, the
// family's filter lines at the right with "Gerar" and "Limpar" below them. Choosing a kind starts
// from the window's whole layout, clears the filter and shows that kind's lines; "Gerar" downloads
// the kind for the filter on a worker behind the wait overlay (which shows the bytes received) and
// opens it. Other windows create it by class name without showing it, fill ReportFilter() and call
// PrintReportByResource.
//
// A family window builds its lines in its constructor (AddLayoutLine, one line per row of its
// layout table) and states its presenter, its filter controls and the order of its lines:
//
//     class TFormCobrancaFilterReport final : public TFormBaseFilterReport
//     {
//     protected:
//         std::unique_ptr<TBasePresenterReport> CreatePresenterReport() override;
//         void CreateFilterControls() override;
//         void RegisterLayoutLines() override;
//     };
class TFormBaseFilterReport : public TFormBaseView, public IFormCobrancaFilterReport
{
public:
    ~TFormBaseFilterReport() override;

    TLayout *LayoutControls;
    TVertScrollBox *VertScrollBoxControls;
    TRectangle *RectangleActionReport;
    TRectangle *RectangleGerar;
    TLabel *LabelGerar;
    TRectangle *RectangleLimpar;
    TLabel *LabelLimpar;
    TRadioButton *RadioButtonViewPrint;
    TRadioButton *RadioButtonPrint;
    TLayout *LayoutReport;
    TRectangle *RectangleRelatorio;
    TLabel *LabelRelatorio;
    TRectangle *RectangleBackgroundReport;
    TVertScrollBox *VertScrollBoxReport;

    TBasePresenterReport &PresenterReport() const { return *m_presenterReport; }
    // The filter line "LayoutLinha<ANumber>"; null when the family has none of that number.
    TLayout *LayoutLine(int ANumber) const;

    // Gerar: the validation, BeforeGenerateReport, then the download of the chosen kind and its
    // preview. A failure is shown and the window stays as it was.
    void RectangleGerarClick();
    // Limpar: every filter control back to its default; the kind stays chosen and its layout
    // shows as the kind shows it.
    void RectangleLimparClick();

    TBaseFilterClass &ReportFilter() override;
    // The first kind whose resource contains the name is chosen (its layout applied) and printed
    // with the filter object as the caller filled it, the calling step waiting under the busy
    // sign of the window the clerk acts in (TBasePresenter::runOffMainThread); a failure is shown
    // and the call returns. A close of that window taken meanwhile opens nothing and tells
    // nothing: the call throws TStepOfClosedWindow, ending the caller's step. A name no kind
    // contains does nothing.
    void PrintReportByResource(const QString &AResource) override;

    void ApplyThemeApp() override;

protected:
    TFormBaseFilterReport(const QString &AClassName, QWidget *AParent);

    void FormCreate() override;

    virtual void BeforeGenerateReport() { }
    virtual std::unique_ptr<TBasePresenterReport> CreatePresenterReport() = 0;
    // Binds the family's filter controls through PresenterReport().ManagerFilterControls().
    virtual void CreateFilterControls() = 0;
    // Appends the family's lines and inner layouts to PresenterReport().ListContainer; by default
    // every LayoutLinha of the window in number order.
    virtual void RegisterLayoutLines();
    // A kind's click starts from the window's whole layout: every filter control, caption, inner
    // layout and widget a kind's settings name is shown or hidden as the window opened, unless
    // the family keeps it as the previous kind left it (by default nothing is kept). The lines
    // are left to the hide step.
    virtual bool KeepsVisibilityAcrossKinds(const QWidget *) const { return false; }
    // The step after the whole layout: the filter controls back to their defaults.
    virtual void ClearFiltersForKind(const TReportKind &AKind);
    // The kind's lines shown in its order and its extra settings applied, after every
    // LayoutLinha of ListContainer was hidden.
    virtual void ApplyKindLayout(const TReportKind &AKind);

    // A top-aligned filter line "LayoutLinha<ANumber>" of the filter area, in number order.
    TLayout *AddLayoutLine(int ANumber, int AHeight = 60);
    // Shows the widgets left to right in the given order and hides the other ones listed in
    // AAll (the inner layouts of one line).
    static void ShowLeftInOrder(const QList<QWidget *> &AAll, const QList<QWidget *> &AShown);
    // A check or radio button of a filter line, with its text, 24 high.
    template<class TKind>
    static TKind *
    NewCheck(QWidget *ALine, const QString &AName, const QString &AText, int x, int y, int AWidth)
    {
        auto *control = new TKind(ALine, AName);
        control->setText(AText);
        control->setGeometry(x, y, AWidth, 24);
        return control;
    }

    // The filter bindings the family windows share, through ManagerFilterControls(): a lookup in
    // upper case of up to 100 characters; a check or radio button with its default ("TRUE",
    // "FALSE", "" for none); a date with its caption.
    TItemControlBuilder BindLookup(TEdit *AEdit,
                                   const QString &ATitle,
                                   TLabel *ACaption,
                                   const QString &AClass,
                                   const QString &AFix = {}) const;
    TItemControlBuilder
    BindDefault(QWidget *AControl, const QString &ATitle, const char *ADefault) const;
    void BindData(TDateEdit *AEdit, const QString &ATitle, TLabel *ACaption) const;
    // The city and neighbourhood lookups of an address filter, the city titled ATituloMunicipio.
    void BindMunicipioBairro(TEdit *AMunicipio,
                             TLabel *ACaptionMunicipio,
                             TEdit *ABairro,
                             TLabel *ACaptionBairro,
                             const QString &ATituloMunicipio = QStringLiteral("Município")) const;

private:
    // What a kind may change, as the window opened.
    struct TWholeLayoutItem
    {
        QPointer<QWidget> Widget;
        bool Shown = true;
    };

    void recordWholeLayout();
    void restoreWholeLayout();
    void kindClicked(QObject *AButton);
    // The validation, BeforeGenerateReport, then the download and its preview; its failure
    // passes on.
    void gerar();
    void generateReport();
    void showProgress(qint64 AReceived);

    // Shared with a download still running when the window goes: the download keeps what it
    // reads and writes until it ends.
    std::shared_ptr<TBasePresenterReport> m_presenterReport;
    QList<TLayout *> m_lines;
    QList<TWholeLayoutItem> m_wholeLayout;
};
