#pragma once

#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"

#include <QString>

#include <functional>
#include <memory>

class TLabel;
class TLayout;
class TMemo;
class TRectangle;

// The frame of the views that change a contract outside its registration window (closing
// reason, last-billing date): bound controls placed in LayoutCampos, a "Gravar" button that first
// checks the fields (conferir: a typed lookup left without a record, a required field empty, a
// date typed in part refuse the step before anything is asked, shown or sent), then
// asks "QUESTION:Confirma gerar <operation>?" and runs the operation on a worker behind a wait
// screen and the busy indicator. A descendant builds its controls in its constructor, creates its
// binding-only presenter in createPresenter, binds the controls in fillListControl and writes
// RectangleGravarClick.
class TFormBaseViewOperacaoContrato : public TFormBaseView
{
public:
    ~TFormBaseViewOperacaoContrato() override;

    TLayout *LayoutCampos;
    TRectangle *RectangleGravar;
    TLabel *LabelGravar;

    TBasePresenter &Presenter() const { return *FPresenter; }

    // "Gravar" carries out the window's operation: it asks the "Movimentar" permission.
    void ApplyThemeApp() override;

protected:
    TFormBaseViewOperacaoContrato(const QString &AClassName, QWidget *AParent);

    // The presenter is created and the controls bound; the bound controls are cleared, so
    // their defaults (today's date) show.
    void FormCreate() override;

    virtual std::unique_ptr<TBasePresenter> createPresenter() = 0;
    virtual void fillListControl() = 0;
    virtual void RectangleGravarClick() = 0;
    // The checks "Gravar" runs before RectangleGravarClick; a failure raises and stops the step.
    // By default every bound control's check (typed lookups looked up, required fields, values
    // no property takes). A view that only hands its choice back to its caller, who judges it,
    // may check less.
    virtual void conferir();

    // "QUESTION:Confirma gerar <AOperacao>?" answered yes.
    static bool confirmar(const QString &AOperacao);

    // A banner above the fields, below the banners added before it: bold, 20 pixels high,
    // wrapped at the window's width; LayoutCampos starts below the lines it takes.
    TLabel *addBanner(const QString &AName, const QString &AText = QString());

    std::unique_ptr<TBasePresenter> FPresenter;
};
