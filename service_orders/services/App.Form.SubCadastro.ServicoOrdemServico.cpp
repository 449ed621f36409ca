#include "App.Form.SubCadastro.ServicoOrdemServico.h"

#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SysUtils.h"

#include <cstdint>
#include <stdexcept>

ZUNTA_REGISTER_FORM(TFormSubCadastroServicoOrdemServico)

namespace {

const QString kDescontoMaiorQueBruto
    = QStringLiteral("WARNING:Não pode ser inserido um desconto maior que o valor total bruto.");

} // namespace

TFormSubCadastroServicoOrdemServico::TFormSubCadastroServicoOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelValorDesconto, EditValorDesconto, u"ValorDesconto", 8, 8, 180);
    place.Field(
        LabelPercentualDescontp, EditPercentualDesconto, u"PercentualDesconto", 199, 8, 180);
    place.Field(LabelValorTotalBruto, EditValorTotalBruto, u"ValorTotalBruto", 390, 8, 187);
    place.Field(
        LabelBaseCalculoCarencia, EditBaseCalculoCarencia, u"BaseCalculoCarencia", 8, 66, 371);
    place.Field(LabelValorTotalLiquido, EditValorTotalLiquido, u"ValorTotalLiquido", 390, 66, 187);
    LabelPercentualDescontp->setObjectName(QStringLiteral("LabelPercentualDescontp"));
    SetControlFocus(EditValorDesconto);
}

void TFormSubCadastroServicoOrdemServico::FormCreate()
{
    FormItemOrdemServico = TFormBase::Create<TFormSubCadastroItemOrdemServico>(this);
    RegisterSubCadastro(FormItemOrdemServico);
    TFormBaseSubCadastro::FormCreate();
    // Shown without a block, the group opens a new block only: a blank item left open would
    // refuse the order's save with its empty service.
    SetExecuteNewOnlyInThis(true);
    esquecerUltimos();
}

void TFormSubCadastroServicoOrdemServico::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Serviços"),
                 VertScrollBoxControls,
                 EditValorDesconto,
                 nullptr,
                 nullptr,
                 false);
    AddSubCadastro(QStringLiteral("Itens do Serviço"), FormItemOrdemServico, nullptr, false, false);
}

void TFormSubCadastroServicoOrdemServico::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    const auto valor
        = [&manager](TEdit *AEdit, const QString &ATitle, TLabel *ACaption, int ADecimals) {
              return manager.Bind(AEdit, ATitle)
                  .Format(TFormatterEdit::Valor)
                  .Decimals(ADecimals)
                  .MaxLength(15)
                  .Default(QStringLiteral("0"))
                  .Caption(ACaption);
          };
    // The discount is decided on the value the clerk finished typing (leaving the edit, Enter,
    // or a save or a payment line reading the totals), never on the figures passed through while
    // typing it: "1000" is never applied as 100 on its way. Only the clerk's typing works one
    // edit out of the other: a value written by the window (read, worked out, or only shown
    // again in the edit's own format, 11,76 as 11,7600) leaves its partner as it is.
    const auto desconto = [this](TEdit *AEdit, bool AIsPercentual) {
        QObject::connect(AEdit, &QLineEdit::textEdited, this, [this, AIsPercentual] {
            m_descontoPendente = AIsPercentual;
        });
        AEdit->OnChange = [this, AIsPercentual](QObject *) {
            if (m_descontoPendente == AIsPercentual)
                calcularValorTotal(AIsPercentual);
        };
    };
    desconto(EditValorDesconto, false);
    desconto(EditPercentualDesconto, true);
    valor(EditValorDesconto, QStringLiteral("Valor do Desconto"), LabelValorDesconto, 2);
    valor(EditPercentualDesconto, QStringLiteral("(%) Desconto"), LabelPercentualDescontp, 4)
        .IgnoreSave();
    valor(EditValorTotalBruto, QStringLiteral("Valor Total Bruto"), LabelValorTotalBruto, 2)
        .IgnoreSave()
        .Disabled();
    valor(EditBaseCalculoCarencia,
          QStringLiteral("Base de Cálculo 100% da Carência"),
          LabelBaseCalculoCarencia,
          2)
        .Disabled();
    valor(EditValorTotalLiquido, QStringLiteral("Valor Total Líquido"), LabelValorTotalLiquido, 2)
        .IgnoreSave()
        .Disabled();
}

double TFormSubCadastroServicoOrdemServico::valorDe(TEdit *AEdit) const
{
    return ValueFloat(AEdit);
}

void TFormSubCadastroServicoOrdemServico::escrever(TEdit *AEdit, double AValue)
{
    // Shown with two decimals whatever the edit's own format: its change, if any, finds the
    // value last applied and only rewrites the totals.
    AEdit->setText(FormatFloat(QStringLiteral(",0.00"), AValue));
}

void TFormSubCadastroServicoOrdemServico::esquecerUltimos()
{
    m_valorDescontoOld = 0;
    m_valorPercentualOld = 0;
}

void TFormSubCadastroServicoOrdemServico::calcularValorTotal(bool AIsPercentual)
{
    if (calcular(AIsPercentual, true))
        TAppUtils::MessageSystem(kDescontoMaiorQueBruto);
}

void TFormSubCadastroServicoOrdemServico::recalcularTotais()
{
    calcular(m_descontoPendente.value_or(false), false);
}

void TFormSubCadastroServicoOrdemServico::AplicarDescontoDigitado()
{
    if (m_descontoPendente)
        calcularValorTotal(*m_descontoPendente);
}

bool TFormSubCadastroServicoOrdemServico::validOwnControls()
{
    // A discount still being typed is decided as leaving its edit decides it, on the gross the
    // block shows, before the save stores anything (an item left open, whose store then takes
    // the discount by value): refused, the save stops there.
    if (m_descontoPendente && calcular(*m_descontoPendente, true))
        throw Exception(kDescontoMaiorQueBruto);
    return TFormBaseSubCadastro::validOwnControls();
}

void TFormSubCadastroServicoOrdemServico::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    // A discount still being typed is decided before it is saved: refused, the save stops with
    // the net total given back, to be seen before the order goes.
    if (m_descontoPendente && calcular(*m_descontoPendente, true))
        throw Exception(kDescontoMaiorQueBruto);
}

bool TFormSubCadastroServicoOrdemServico::calcular(bool AIsPercentual, bool ADecidir)
{
    if (m_calculando)
        return false;
    if (ADecidir)
        m_descontoPendente.reset();
    bool recusado = false;
    struct Calculando
    {
        bool &flag;
        explicit Calculando(bool &AFlag)
            : flag(AFlag)
        {
            flag = true;
        }
        ~Calculando() { flag = false; }
    } calculando { m_calculando };
    if (m_isExecucaoOutraTela) {
        esquecerUltimos();
        m_isExecucaoOutraTela = false;
    }
    double bruto = 0;
    try {
        TMemTable *itens
            = FormItemOrdemServico ? &FormItemOrdemServico->DataSetSubCadastro() : nullptr;
        // Every item of the order, whatever the items list shows, summed in cents.
        if (!itens || WholeRecordCount(*itens) == 0) {
            m_valorTotalLiquido = 0;
        } else {
            std::int64_t centavos = 0;
            ForEachWholeRow(*itens, [itens, &centavos] {
                centavos += Centavos(itens->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()
                                     * itens->FieldByName(QStringLiteral("VALOR"))->AsFloat());
            });
            bruto = ValorDeCentavos(centavos);
            double desconto = valorDe(EditValorDesconto);
            double percentual = valorDe(EditPercentualDesconto);
            if ((AIsPercentual && percentual == 0) || (!AIsPercentual && desconto == 0)) {
                m_valorTotalLiquido = bruto;
                esquecerUltimos();
                if (AIsPercentual && desconto != 0)
                    escrever(EditValorDesconto, 0);
                if (!AIsPercentual && percentual != 0)
                    escrever(EditPercentualDesconto, 0);
            } else if ((AIsPercentual && percentual != m_valorPercentualOld)
                       || (!AIsPercentual && desconto != m_valorDescontoOld)) {
                if (AIsPercentual) {
                    desconto = TUtils::FormatDouble(percentual * bruto / 100, 2);
                } else {
                    if (bruto == 0)
                        throw std::domain_error("gross total of 0");
                    percentual = TUtils::FormatDouble(desconto * 100 / bruto, 2);
                }
                if (desconto > bruto) {
                    // Refused: no discount stands, so the net total is the gross again, never
                    // what an earlier discount left.
                    recusado = true;
                    m_valorTotalLiquido = bruto;
                    esquecerUltimos();
                    // A value still being typed stays as typed until it is decided.
                    if (ADecidir || AIsPercentual)
                        escrever(EditValorDesconto, 0);
                } else {
                    m_valorTotalLiquido = bruto - desconto;
                    m_valorDescontoOld = desconto;
                    m_valorPercentualOld = percentual;
                    escrever(AIsPercentual ? EditValorDesconto : EditPercentualDesconto,
                             AIsPercentual ? desconto : percentual);
                }
            }
        }
    } catch (...) {
        m_valorTotalLiquido = 0;
    }
    escrever(EditValorTotalLiquido, m_valorTotalLiquido);
    escrever(EditValorTotalBruto, bruto);
    if (ProcCalcularTotalizador)
        ProcCalcularTotalizador();
    return recusado;
}

void TFormSubCadastroServicoOrdemServico::manterTotaisLidos()
{
    keepShownValues();
}

void TFormSubCadastroServicoOrdemServico::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    // The block read: its stored discount value decides the percentage shown and the net total.
    esquecerUltimos();
    calcular(false, true);
}

void TFormSubCadastroServicoOrdemServico::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    // A discount typed into the block of the order cleared is decided for no other.
    m_descontoPendente.reset();
    esquecerUltimos();
}

void TFormSubCadastroServicoOrdemServico::returnListSubForm()
{
    TFormBaseSubCadastro::returnListSubForm();
    esquecerUltimos();
}

void TFormSubCadastroServicoOrdemServico::afterChangeTab()
{
    TFormBaseSubCadastro::afterChangeTab();
    esquecerUltimos();
}
