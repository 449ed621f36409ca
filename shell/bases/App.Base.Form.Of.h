#pragma once

#include "App.Base.Adapter.h"
#include "App.Base.Presenter.h"

#include "ScrollBox.h"

class TMemTable;

// The typed road of a registration window: it names its base window (TFormBaseCadastro,
// TFormBaseSubCadastro or one of their descendants), its presenter and its list row, and the
// wiring every such window needs is written here once: the presenter created and handed to the
// base, and a row of TRowFrame created for each listed record. A window keeps what is its own,
// its title, placements, first control (SetControlFocus in its constructor) and bindings:
//
//     class TFormCadastroBanco final
//         : public TFormOf<TFormBaseCadastro, TBancoPresenter, TBancoFrameAdapter>
//     {
//     public:
//         explicit TFormCadastroBanco(QWidget *AParent = nullptr);
//     protected:
//         void fillListControl() override;
//     };
//
// A window whose rows have buttons of their own connects them in connectRow. A window that builds
// its presenter itself (an aggregate with its connector) overrides SetInfoPresenter and calls the
// base window's one.
template<class TBase, class TPresenter, class TRowFrame>
class TFormOf : public TBase
{
protected:
    using TBase::TBase;

    void SetInfoPresenter() override
    {
        this->SetPresenter(TBasePresenter::Create<TPresenter>());
        TBase::SetInfoPresenter();
    }

    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        auto *row = TFrameBaseAdapter::New<TRowFrame>(this->VertScrollBoxDados, ADataSet);
        AFrame = row;
        connectRow(*row, ADataSet);
        TBase::fillFrameItem(ADataSet, AFrame);
    }

    // A row of TRowFrame that left the sight of a long list takes the current record: the
    // labels, connectRow and the base's wiring again, as for a new row.
    bool refillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *AFrame) override
    {
        auto *row = dynamic_cast<TRowFrame *>(AFrame);
        if (!row || !row->Refillable())
            return TBase::refillFrameItem(ADataSet, AFrame);
        row->FillRecord(ADataSet);
        connectRow(*row, ADataSet);
        TBase::fillFrameItem(ADataSet, AFrame);
        return true;
    }

    // The window's own events and state of a row for the table's current record, set before the
    // base wires edit, view and remove. It runs again when a row is filled with another record
    // (see TFrameBaseAdapter::Refillable): it sets what it sets and connects no signal.
    virtual void connectRow(TRowFrame &ARow, TMemTable &ADataSet)
    {
        (void)ARow;
        (void)ADataSet;
    }

    // The presenter as its own class; only after SetInfoPresenter.
    TPresenter &presenter() const { return static_cast<TPresenter &>(*this->Presenter()); }
};
