#pragma once

#include "App.Base.Form.View.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Paginate.h"

#include <QString>

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

class TBasePresenter;
class TEdit;
class TEditButton;
class TLabel;
class TMemTable;
class TRectangle;
class TSpeedButton;
class TVertScrollBox;

// What both receipt histories share: the holder line, the text search over the page loaded, the
// totals strip, the rows and the paging strip. The first page is read on a worker once the window
// shows (Execute names it), under the window's busy sign and with its close taken; a failed read,
// or a history that holds nothing, is told and the window closes with nothing shown. The other
// pages are read on the list's worker while the window takes input: the paging buttons
// and the search line are off until the page is shown, so a click given meanwhile turns no page,
// and a page that cannot be read leaves the page shown. The search and the filters work on the
// page loaded and send nothing. Descendants give the presenter, the row, the totals and the
// filter conditions.
class TFormBaseSubViewHistoricoRecebimento : public TFormBaseView
{
public:
    ~TFormBaseSubViewHistoricoRecebimento() override;

    TRectangle *RectangleNomeTitular;
    TLabel *LabelTitleNomeTitular;
    TLabel *LabelNomeTitular;
    TRectangle *RectangleHeader;
    TEdit *EditPesquisaHistoricoRecebimento;
    TEditButton *SearchEditButtonPesquisarHistorico;
    TEditButton *ClearEditButtonLimparHistorico;
    TRectangle *RectangleTotais;
    TRectangle *RectangleDados;
    TVertScrollBox *VertScrollBoxDados;
    TRectangle *RectangleFooter;
    TLabel *LabelQuantidadeRegistros;
    TLabel *LabelPaginacao;
    TLabel *LabelRegistrosListados;
    TSpeedButton *SpeedButtonFirst;
    TSpeedButton *SpeedButtonPrior;
    TSpeedButton *SpeedButtonNext;
    TSpeedButton *SpeedButtonLast;

    void ApplyThemeApp() override;

    // The search button, the Enter key and the descendants' filter choices: the page loaded
    // filtered by the search text; "WARNING:Informações não localizadas." when nothing passes.
    void SearchEditButtonPesquisarHistoricoClick();
    void SpeedButtonFirstClick();
    void SpeedButtonPriorClick();
    void SpeedButtonNextClick();
    void SpeedButtonLastClick();

protected:
    TFormBaseSubViewHistoricoRecebimento(const QString &AClassName,
                                         const QString &ACaption,
                                         std::shared_ptr<TBasePresenter> APresenter,
                                         QWidget *AParent);

    void FormCreate() override;

    // The first page of the history named by the descendant's setter, read once the window
    // shows; from Execute, before the caller shows the window.
    void changeHistoricoRecebimento();
    void setNomeTitular(const QString &ANomeTitular);

    TBasePresenter &presenterBase() const { return *FPresenter; }
    TFrameList &frameList() { return FFrameList; }

    // A value of the totals strip after the earlier ones: caption "LabelTitle" + AName, value
    // "Label" + AName.
    TLabel *AddTotal(const QString &AName, const QString &ACaption);
    // Room at the right of the search line for the descendant's filter controls.
    TRectangle *filterArea() const { return FFilterArea; }

    // Hands the presenter the id whose history is read.
    virtual void setIdPresenter() = 0;
    // The presenter's step run after each page is put into its table (on the loading thread).
    virtual TProcBase &executeFiltrosPresenter() = 0;
    // Builds the row of the table's current record.
    virtual void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) = 0;
    // The status condition of the filter (empty: none) and the table's order (empty: as read).
    virtual QString statusFilter() const { return QString(); }
    virtual QString ordem() const { return QString(); }
    // The presenter's totals over the rows shown, then into their labels.
    virtual void totalizar() = 0;
    virtual void fillTotais() = 0;

    // The filter of the search text and the status, and the order, on the page loaded; the rows
    // built again.
    void executeFiltros();

private:
    void clearHistoricoRecebimento();
    // The first page read (AFailure: why it could not be) into the rows and totals.
    void mostrarPrimeiraPagina(std::exception_ptr AFailure);
    // Reads the presenter's page on the list's worker; APaginaMostrada comes back when it cannot
    // be read. AAvisarVazia: an empty page is told.
    void lerPagina(int APaginaMostrada, bool AAvisarVazia);
    void setPaginacaoAtiva(bool AAtiva);
    void afterFillHistorico();
    void fillPaginacao();
    void showTotais(bool AVisible);
    void changeDadosAndPaginate(TPaginateControl::TPageButton AButton);

    std::shared_ptr<TBasePresenter> FPresenter;
    TFrameList FFrameList;
    TPaginateControl FPaginateControl;
    TRectangle *FFilterArea;
    std::vector<std::pair<TLabel *, TLabel *>> FTotais;
};
