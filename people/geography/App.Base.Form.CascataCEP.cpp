#include "App.Base.Form.CascataCEP.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.Catalogo.h"

#include <QString>

void TFormBaseCascataCEP::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    FCep.reset();
}

void TFormBaseCascataCEP::cascataCEP(
    TItemControl &AItemControl,
    const TCEP &ACep,
    const std::function<std::int64_t(const TCEP &ACep)> &AFind,
    const std::function<void(QWidget *AForm, const TCEP &ACep)> &AFill)
{
    TDravikHandleException::Guard([&] {
        // Copied first: ACep may belong to a window or a lookup that lets it go meanwhile.
        const TCEP cep = ACep;
        std::int64_t id = 0;
        bool desconhecido = false;
        try {
            // The read waits under the window's busy sign: a close taken meanwhile closes the
            // window, and the cascade goes no further.
            const TBusySign busy(*this);
            id = AFind(cep);
        } catch (const EEnderecoNaoCadastrado &) {
            // The back end answered that it knows no record of that key; any other failure of
            // the read is shown as it is, and nothing is registered on its word.
            desconhecido = true;
        }
        if (desconhecido) {
            FCep = cep;
            AItemControl.ClickButtonCadastro([this, &AFill](QWidget *AForm) {
                if (FCep)
                    AFill(AForm, *FCep);
            });
        } else if (id != 0) {
            AItemControl.SetValueControl(QString::number(id));
        }
    });
}
