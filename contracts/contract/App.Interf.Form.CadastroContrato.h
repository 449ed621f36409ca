#pragma once

class QWidget;

// What the contract connector needs of the contract registration window: the steps its
// sub-registrations call back into. The implementer is the window itself, a QWidget; `asWidget`
// lets the connector guard its callbacks with a QPointer so that none outlives the window.
class IFormCadastroContrato
{
public:
    virtual ~IFormCadastroContrato() = default;

    virtual QWidget *asWidget() = 0;

    // Refreshes the contract's total value.
    virtual void totalizarValorContrato() = 0;
    // Adds the add-on services of the plan just chosen in the plans-of-a-period sub-registration.
    virtual void adicionarServicosContrato() = 0;
    // Take the holder's addresses, contacts and payment-API links into the contract's lists.
    virtual void changeInfoEndereco() = 0;
    virtual void changeInfoContato() = 0;
    virtual void changeInfoPessoaIntegracaoApi() = 0;
};
