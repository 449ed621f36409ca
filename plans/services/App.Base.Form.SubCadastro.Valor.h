#pragma once

#include "App.Base.Form.Of.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"

// A child window of values from a date on (a plan's prices, a service's values): its first line
// holds the date, today unless changed, and the value, both required; the date takes the focus.
// The window places and binds what it holds beyond them, the value-like edits through
// bindMoney.
template<class TPresenter, class TRowFrame>
class TFormSubCadastroValorOf : public TFormOf<TFormBaseSubCadastro, TPresenter, TRowFrame>
{
public:
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelValor;
    TEdit *EditValor;

protected:
    // AValorTitle names the value in messages; AValorWidth is its edit's width.
    TFormSubCadastroValorOf(const QString &AName,
                            const QString &AWindowTitle,
                            const QString &AValorTitle,
                            int AValorWidth,
                            QWidget *AParent)
        : TFormOf<TFormBaseSubCadastro, TPresenter, TRowFrame>(AName, AParent)
        , m_valorTitle(AValorTitle)
    {
        this->setWindowTitle(AWindowTitle);
        const TPlacement place = placement();
        place.Field(LabelData, DateEditData, u"Data", 8, 8, 160);
        place.Field(LabelValor, EditValor, u"Valor", 180, 8, AValorWidth);
        this->SetControlFocus(DateEditData);
    }

    TPlacement placement() const
    {
        return TPlacement(this->VertScrollBoxControls->content(), 18, 30);
    }

    void fillListControl() override
    {
        TFormBaseSubCadastro::fillListControl();
        TManagerControl &manager = this->FPresenter->ManagerControls();
        manager.Bind(DateEditData, QStringLiteral("Data"))
            .Required()
            .Default(TValueDefault::Today())
            .Caption(LabelData);
        bindMoney(EditValor, m_valorTitle, LabelValor).Required();
    }

    // A value with two decimals, shown ",0.00", of at most 15 characters.
    TItemControlBuilder bindMoney(TEdit *AEdit, const QString &ATitle, TLabel *ACaption)
    {
        return this->FPresenter->ManagerControls().Bind(AEdit, ATitle).Money().Caption(ACaption);
    }

private:
    QString m_valorTitle;
};
