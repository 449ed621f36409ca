#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.CobrancaEletronica.h"

#include <QString>

#include <cstdint>
#include <memory>

class TCobrancaEletronicaPresenter;
class TFrameList;
class TLabel;
class TRectangle;
class TVertScrollBox;

// "COBRANÇA ELETRÔNICA": the open electronic charges of one contract (the receipt screen), one
// service order or one title instalment (the title window, by class name), each with its PIX
// picture, its digitable line and links to copy. Loaded once, on Execute; a read that finds none
// shows "WARNING:Não existe(m) cobrança(s) eletrônica(s) aberta(s) para o contrato.", a read that
// fails its own message (a charge must not look absent when it could not be read).
class TFormSubViewCobrancaEletronica final : public TFormBaseView,
                                             public IFormSubViewCobrancaEletronica
{
public:
    explicit TFormSubViewCobrancaEletronica(QWidget *AParent = nullptr);
    ~TFormSubViewCobrancaEletronica() override;

    TRectangle *RectangleNomeTitular;
    TLabel *LabelNomeTitular;
    TRectangle *RectangleDados;
    TVertScrollBox *VertScrollBoxDados;

    // The contract wins over the service order, the service order over the instalment.
    TFormSubViewCobrancaEletronica &SetIdContrato(std::int64_t Value);
    TFormSubViewCobrancaEletronica &SetIdOrdemServico(std::int64_t Value);
    TFormSubViewCobrancaEletronica &SetNomeTitular(const QString &ANomeTitular);
    // The instalment's charges: sets the instalment and loads (Execute).
    void SetIdParcelaTitulo(std::int64_t AIdParcelaTitulo) override;
    // Without a holder's name the heading reads "COBRANÇAS ELETRÔNICAS"; then the load starts on
    // a worker (returns at once).
    TFormSubViewCobrancaEletronica &Execute();

    TCobrancaEletronicaPresenter &Presenter() const { return *FPresenter; }

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;

private:
    void carregar();

    std::shared_ptr<TCobrancaEletronicaPresenter> FPresenter;
    std::unique_ptr<TFrameList> FFrameList;
    std::int64_t FIdContrato = 0;
    std::int64_t FIdOrdemServico = 0;
    std::int64_t FIdParcelaTitulo = 0;
};
