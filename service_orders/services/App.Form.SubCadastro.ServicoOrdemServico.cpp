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

void TFormSubCadastroServicoOrdemServico::decidirDesconto()
{
    // A discount still being typed is decided as leaving its edit decides it: refused, the save
    // stops with the net total given back, to be seen before the order goes.
    if (m_descontoPendente && calcular(*m_descontoPendente, true))
        throw Exception(kDescontoMaiorQueBruto);
    // One that stood before the items changed under it (an item's value lowered, an item
    // removed) stays as the clerk set it: the block is never saved with more discount than
    // gross, and the save stops until he sets another.
    if (Centavos(valorDe(EditValorDesconto)) > brutoCentavos())
        throw Exception(kDescontoMaiorQueBruto);
}

bool TFormSubCadastroServicoOrdemServico::validOwnControls()
{
    // Decided on the gross the block shows, before the save stores anything (an item left open,
    // whose store then takes the discount by value).
    decidirDesconto();
    return TFormBaseSubCadastro::validOwnControls();
}

void TFormSubCadastroServicoOrdemServico::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    decidirDesconto();
}

void TFormSubCadastroServicoOrdemServico::RecusarDescontoAcimaDoBruto()
{
    const std::int64_t bruto = brutoCentavos();
    TMemTable &blocos = DataSetSubCadastro();
    bool acima = false;
    ForEachWholeRow(blocos, [&] {
        acima = Centavos(blocos.FieldByName(QStringLiteral("VALOR_DESCONTO"))->AsFloat()) > bruto;
        return !acima;
    });
    if (acima)
        throw Exception(kDescontoMaiorQueBruto);
}

std::int64_t TFormSubCadastroServicoOrdemServico::brutoCentavos() const
{
    // Every item of the order, whatever the items list shows, summed in cents.
    TMemTable *itens = FormItemOrdemServico ? &FormItemOrdemServico->DataSetSubCadastro() : nullptr;
    std::int64_t centavos = 0;
    if (!itens || WholeRecordCount(*itens) == 0)
        return centavos;
    ForEachWholeRow(*itens, [itens, &centavos] {
        centavos += Centavos(itens->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()
                             * itens->FieldByName(QStringLiteral("VALOR"))->AsFloat());
    });
    return centavos;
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
        if (!itens || WholeRecordCount(*itens) == 0) {
            m_valorTotalLiquido = 0;
        } else {
            bruto = ValorDeCentavos(brutoCentavos());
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
                    recusado = true;
                    if (ADecidir) {
                        // Refused, it changes nothing: both fields and the net total stand as
                        // before it was typed (the discount that stood, by value, on the gross as
                        // it is now; none when it no longer fits).
                        TDescontoVigente antes = m_descontoVigente;
                        if (antes.Desconto > bruto)
                            antes = {};
                        else if (antes.Bruto != bruto && antes.Desconto != 0)
                            antes.Percentual
                                = TUtils::FormatDouble(antes.Desconto * 100 / bruto, 2);
                        m_valorTotalLiquido = bruto - antes.Desconto;
                        m_valorDescontoOld = antes.Desconto;
                        m_valorPercentualOld = antes.Percentual;
                        escrever(EditValorDesconto, antes.Desconto);
                        escrever(EditPercentualDesconto, antes.Percentual);
                    } else {
                        // Still being typed: no discount stands meanwhile, so the net total is
                        // the gross; the value typed stays as typed until it is decided.
                        m_valorTotalLiquido = bruto;
                        esquecerUltimos();
                        if (AIsPercentual)
                            escrever(EditValorDesconto, 0);
                    }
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
    // Decided (nothing left being typed) and accepted: the discount the block shows stands.
    if (!recusado && !m_descontoPendente)
        m_descontoVigente = { m_valorDescontoOld, m_valorPercentualOld, bruto };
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
    m_descontoVigente = {};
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
