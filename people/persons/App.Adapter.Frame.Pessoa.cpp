/*
 * Builds one row of the person list and fills it from the current record. The constructor places
 * the name headline and the labelled fields, groups the contract number and kinship in their own
 * layout so they can be hidden together, and sizes the row for four lines of values. fillRow
 * composes the address, formats the birthday, masks the tax id and shows or hides the contract
 * line; CpfCnpjMascarado is static so the masking can be used without a row.
 */
#include "App.Adapter.Frame.Pessoa.h"

#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"

TPessoaFrameAdapter::TPessoaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelNome = AddHeadline(u"LabelNome", u"NOME");
    AddField(LabelTitleCpfCnpj, LabelCpfCnpj, { u"CpfCnpj", u"CPF/CNPJ:", 184, 254, 40 });
    AddField(LabelTitleDataNascimento,
             LabelDataNascimento,
             { u"DataNascimento", u"Data Nascimento:", 400, 520, 40 });
    AddField(LabelTitleTipoPessoa,
             LabelTipoPessoa,
             { u"TipoPessoa", u"Tipo de Pessoa:", 600, 710, 40, u"TIPO_PESSOA" });

    // The contract line: shown only for a person who belongs to a contract.
    LayoutInformacoesContrato
        = new TLayout(LabelNome->parentWidget(), QStringLiteral("LayoutInformacoesContrato"));
    LayoutInformacoesContrato->setPosition(184, 62);
    LayoutInformacoesContrato->setSize(600, 20);
    LabelNumeroContrato = AddLabel(QStringLiteral("LabelNumeroContrato"), {}, 184, 62);
    AddField(
        LabelTitleParentesco, LabelParentesco, { u"Parentesco", u"Parentesco:", 400, 480, 62 });
    // Qt hides a widget when it changes parent, hence show(). Moving by the layout's offset keeps
    // each label in place: LabelParentesco at (400, 62) inside the layout at (184, 62) goes to
    // (216, 0).
    for (TLabel *label : { LabelNumeroContrato, LabelTitleParentesco, LabelParentesco }) {
        const QPoint at = label->pos() - LayoutInformacoesContrato->pos();
        label->setParent(LayoutInformacoesContrato);
        label->move(at);
        label->show();
    }

    AddField(LabelTitleEndereco, LabelEndereco, { u"Endereco", u"Endereço:", 184, 254, 84 });
    AddField(LabelTitleTipoContato,
             LabelTipoContato,
             { u"TipoContato", u"Tipo de Contato:", 184, 300, 106, u"TIPO_CONTATO" });
    AddField(LabelTitleTelefone,
             LabelTelefone,
             { u"Telefone", u"Telefone:", 400, 470, 106, u"TELEFONE" });
    AddField(LabelTitleInternet,
             LabelInternet,
             { u"Internet", u"Internet:", 600, 670, 106, u"INTERNET" });
    // Four lines of values under the name.
    setSize(width(), 132);
    SetupLabels();
}

// Expects bare digits: the length alone picks the CPF form (up to 11 characters) or the CNPJ form.
// An empty string gives "***..***-", since mid past the end yields nothing.
QString TPessoaFrameAdapter::CpfCnpjMascarado(const QString &ACpfCnpj)
{
    if (ACpfCnpj.size() < 12)
        return QStringLiteral("***.") + ACpfCnpj.mid(3, 3) + QStringLiteral(".***-")
            + ACpfCnpj.mid(9, 2);
    return QStringLiteral("**.") + ACpfCnpj.mid(2, 3) + QStringLiteral(".***/***")
        + ACpfCnpj.mid(11, 1) + u'-' + ACpfCnpj.mid(12, 2);
}

void TPessoaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // Shorthand for a column's display text; each call looks the field up again.
    const auto text = [&ADataSet](const char *AColumn) {
        return ADataSet.FieldByName(QLatin1String(AColumn))->DisplayText();
    };
    QString endereco;
    // Without a street the address stays empty. "RUA A", "10", "CENTRO" and complement "AP 2" give
    // "RUA A, 10, CENTRO, AP 2"; an empty complement adds nothing.
    if (!text("LOGRADOURO").isEmpty()) {
        endereco = text("LOGRADOURO") + QStringLiteral(", ") + text("NUMERO") + QStringLiteral(", ")
            + text("BAIRRO");
        if (!text("COMPLEMENTO").isEmpty())
            endereco += QStringLiteral(", ") + text("COMPLEMENTO");
    }
    LabelEndereco->setText(endereco);

    const TDateTime nascimento
        = ADataSet.FieldByName(QStringLiteral("DATA_NASCIMENTO"))->AsDateTime();
    // A date value of zero or less counts as no birth date and leaves the label blank; otherwise
    // only day and month are shown.
    LabelDataNascimento->setText(
        nascimento.Value() > 0 ? FormatDateTime(QStringLiteral("dd/mm"), nascimento) : QString());
    LabelCpfCnpj->setText(
        CpfCnpjMascarado(ADataSet.FieldByName(QStringLiteral("CPF_CNPJ"))->AsString()));

    const int contrato = ADataSet.FieldByName(QStringLiteral("NUMERO_CONTRATO"))->AsInteger();
    // Hidden for contract 0 or less; the labels inside are only refreshed while visible, so hidden
    // ones may still hold an earlier row's text.
    LayoutInformacoesContrato->setVisible(contrato > 0);
    if (contrato > 0) {
        LabelParentesco->setText(text("PARENTESCO"));
        // Contract 15 with an active dependant reads "Ativo no Contrato: 15", an inactive one
        // "Desativado no Contrato: 15".
        LabelNumeroContrato->setText(
            (ADataSet.FieldByName(QStringLiteral("DEPENDENTE_ATIVO"))->AsBoolean()
                 ? QStringLiteral("Ativo no Contrato: ")
                 : QStringLiteral("Desativado no Contrato: "))
            + QString::number(contrato));
    }
}
