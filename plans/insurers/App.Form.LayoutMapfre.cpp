/*
 * Runs the insurer file window in one of three modes: writing a batch's file, importing a return
 * TXT file, or building the billing workbook. The opener calls SetID, SetImportar or
 * SetGerarExcel, which fill the window's fields and relabel or show the controls.
 * RectangleGerarClick copies those fields, the path, the transport and the competence into a
 * TJobLayoutMapfre on the main thread. It then runs executarLayoutMapfre on a worker behind a wait
 * overlay, with the controls disabled and import progress posted back. A batch not yet marked
 * first goes through acaoLoteGerado's guard, and after its file is written it is marked generated
 * through the same guard.
 */
#include "App.Form.LayoutMapfre.h"

#include "App.Base.Presenter.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Lib.Layout.Mapfre.Excel.h"
#include "App.Lib.Layout.Mapfre.Tit.h"
#include "App.Lib.Layout.Mapfre.h"
#include "App.Lib.Utils.h"
#include "App.Service.LoteEnvioSeguradora.h"
#include "Common.Dto.LoteEnvioSeguradora.h"
#include "Common.Entity.LoteEnvioSeguradora.h"
#include "Common.Lib.Utils.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Theme.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateUtils.h"
#include "Desktop.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <functional>
#include <memory>

ZUNTA_REGISTER_FORM(TFormLayoutMapfre)

namespace {

// Shown for an empty path and for a batch type with no file writer.
const QString kLayoutMapfreNaoGerou = QStringLiteral("WARNING:Não foi possível gerar o arquivo.");

// RectangleGerarClick picks Importar over Excel, and Gerar when neither is set.
enum class TModoLayoutMapfre { Gerar, Excel, Importar };

// What the job needs, taken from the window on the main thread before the worker starts.
struct TJobLayoutMapfre
{
    TModoLayoutMapfre Modo = TModoLayoutMapfre::Gerar;
    std::int64_t IdLote = 0;
    QString CodigoTipoLoteEnvio;
    // True skips the marking after the file is written.
    bool Gerado = false;
    // A folder for Gerar and Excel, the TXT file for Importar.
    QString Caminho;
    // Read by Gerar and Importar; Excel ignores it.
    bool ViaFTP = false;
    TDateTime Data;
};

// The batch marked generated once its file was written: the file went first, so a mark whose
// reply never came is asked about, or read back, before the file is made and sent again.
TAcaoSemResposta acaoLoteGerado(std::int64_t AIdLote)
{
    // Built from the action's name and the batch id as text; gerarLayoutMapfre and
    // RectangleGerarClick build the same pair, so both refer to one mark.
    return TAcaoSemResposta(QStringLiteral("a geração do arquivo do lote"),
                            QString::number(AIdLote));
}

// Writes the batch's file with the writer for its type, then marks the batch generated unless the
// job says it already is.
void gerarLayoutMapfre(const TJobLayoutMapfre &AJob)
{
    // Over SFTP the file goes to the insurer's folder, so no local folder is needed.
    if (!AJob.ViaFTP && (AJob.Caminho.isEmpty() || !QFileInfo(AJob.Caminho).isDir()))
        throw Exception(QStringLiteral("WARNING:Caminho não encontrado."));

    std::unique_ptr<TLayoutMapfre> layout;
    // The test is contains, not equality, and NEW is checked before PAG: a code holding both gets
    // the NEW writer.
    if (AJob.CodigoTipoLoteEnvio.contains(u"NEW"))
        layout = TNewLayoutMapfre::New();
    else if (AJob.CodigoTipoLoteEnvio.contains(u"PAG"))
        layout = TPagLayoutMapfre::New();
    else
        // No writer for this type: nothing is written and the batch stays as it was.
        throw Exception(kLayoutMapfreNaoGerou);
    // The file is written before any mark, so if Execute throws the batch stays unmarked.
    layout->Clear()
        .SetIdLote(AJob.IdLote)
        .SetPath(AJob.Caminho)
        .SetIsEnviarFTP(AJob.ViaFTP)
        .Execute();

    if (AJob.Gerado)
        return;
    TLoteEnvioSeguradoraService service;
    // The entity is read fresh, and only Gerado is changed before it is posted.
    const auto lote = service.findById<TLoteEnvioSeguradoraEntity>(AJob.IdLote);
    lote->Gerado = true;
    acaoLoteGerado(AJob.IdLote).Enviar([&service, &lote] {
        service.postObjectAction(*lote, QStringLiteral("/complex"));
    });
}

// Runs the mode's job; returns the message it ends with. AProgresso hears how far an import
// got, on the worker.
QString executarLayoutMapfre(const TJobLayoutMapfre &AJob,
                             const std::function<void(int, int)> &AProgresso)
{
    // Import returns the message its reader builds; the other two modes break to the fixed success
    // text.
    switch (AJob.Modo) {
    case TModoLayoutMapfre::Importar: {
        const auto tit = TTitLayoutMapfre::New();
        // Called on the worker; RectangleGerarClick passes a callback that queues to the main
        // thread.
        tit->OnProgresso = AProgresso;
        tit->SetFileName(AJob.Caminho).SetIsBaixarFTP(AJob.ViaFTP).Execute();
        return tit->Mensagem();
    }
    case TModoLayoutMapfre::Excel:
        TExcelLayoutMapFre::New()->SetData(AJob.Data).SetPath(AJob.Caminho).Execute();
        break;
    case TModoLayoutMapfre::Gerar:
        gerarLayoutMapfre(AJob);
        break;
    }
    return QStringLiteral("SUCCESSOperação realizada com sucesso.");
}

// A line of the dialog: a layout across it at the top.
TLayout *linhaLayoutMapfre(QWidget *AParent, const QString &AName, int AHeight)
{
    auto *line = new TLayout(AParent, AName);
    line->setAlign(TAlignLayout::Top);
    line->setHeight(AHeight);
    line->setMargins(16, 8, 16, 0);
    return line;
}

TLabel *labelLayoutMapfre(QWidget *AParent, const QString &AName, const QString &AText, int AWidth)
{
    auto *label = new TLabel(AParent, AName);
    // A positive width docks the label left at that width; 0 lets it fill the rest of the row.
    label->setAlign(AWidth > 0 ? TAlignLayout::Left : TAlignLayout::Client);
    if (AWidth > 0)
        label->setWidth(AWidth);
    label->setText(AText);
    return label;
}

} // namespace

// Starts in Gerar mode with SFTP chosen; SetImportar or SetGerarExcel then reshape it.
TFormLayoutMapfre::TFormLayoutMapfre(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormLayoutMapfre"), AParent)
{
    setWindowTitle(QStringLiteral("Importação e Exportação de Layouts MAPFRE"));
    resize(612, 264);

    RectangleGerar
        = AddBottomButton(QStringLiteral("Gerar"), QStringLiteral("Gerar"), LabelButton, [this] {
              RectangleGerarClick();
          });
    LabelButton->setObjectName(QStringLiteral("LabelButton"));

    TLayout *lineLote = linhaLayoutMapfre(LayoutControlsForm, QStringLiteral("LayoutLote"), 24);
    Label1 = labelLayoutMapfre(lineLote, QStringLiteral("Label1"), QStringLiteral("Lote"), 60);
    LabelLote = labelLayoutMapfre(lineLote, QStringLiteral("LabelLote"), QString(), 0);
    LabelLote->setFontBold(true);

    TLayout *lineOpcoes = linhaLayoutMapfre(LayoutControlsForm, QStringLiteral("LayoutOpcoes"), 28);
    RadioButtonLocal = new TRadioButton(lineOpcoes, QStringLiteral("RadioButtonLocal"));
    RadioButtonLocal->setText(QStringLiteral("Localmente"));
    RadioButtonLocal->setAlign(TAlignLayout::Left);
    RadioButtonLocal->setWidth(120);
    RadioButtonFTP = new TRadioButton(lineOpcoes, QStringLiteral("RadioButtonFTP"));
    RadioButtonFTP->setText(QStringLiteral("Via FTP"));
    RadioButtonFTP->setAlign(TAlignLayout::Left);
    RadioButtonFTP->setWidth(120);
    // SFTP is the default, which is why the path panel starts hidden below.
    RadioButtonFTP->setChecked(true);
    LabelCompetencia = labelLayoutMapfre(
        lineOpcoes, QStringLiteral("LabelCompetencia"), QStringLiteral("Competência"), 100);
    EditCompetencia = new TEdit(lineOpcoes, QStringLiteral("EditCompetencia"));
    EditCompetencia->setAlign(TAlignLayout::Left);
    EditCompetencia->setWidth(90);
    EditCompetencia->setMaxLength(7);

    RectangleInfo = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleInfo"));
    RectangleInfo->setAlign(TAlignLayout::Top);
    RectangleInfo->setHeight(64);
    RectangleInfo->setMargins(16, 8, 16, 0);
    RectangleInfo->setStrokeColor(TAlphaColors::Null);
    LabelCaptionCaminho = labelLayoutMapfre(RectangleInfo,
                                            QStringLiteral("LabelCaptionCaminho"),
                                            QStringLiteral("Caminho para gerar o Layout"),
                                            0);
    LabelCaptionCaminho->setAlign(TAlignLayout::Top);
    LabelCaptionCaminho->setHeight(24);
    LabelCaptionCaminho->setMargins(8, 4, 8, 0);
    SpeedButtonDiretorio = new TSpeedButton(RectangleInfo, QStringLiteral("SpeedButtonDiretorio"));
    SpeedButtonDiretorio->setStyleLookup(QStringLiteral("pagecurltoolbutton"));
    SpeedButtonDiretorio->setAlign(TAlignLayout::Right);
    SpeedButtonDiretorio->setWidth(36);
    SpeedButtonDiretorio->setMargins(0, 0, 8, 4);
    SpeedButtonDiretorio->OnClick = [this](QObject *) { SpeedButtonDiretorioClick(); };
    LabelCaminho = labelLayoutMapfre(RectangleInfo, QStringLiteral("LabelCaminho"), QString(), 0);
    LabelCaminho->setMargins(8, 0, 8, 4);

    const auto radioChange = [this](QObject *) { refreshInfo(); };
    RadioButtonLocal->OnClick = radioChange;
    RadioButtonFTP->OnClick = radioChange;
    // Only digits and the separator make a competence; editing keys pass.
    EditCompetencia->OnKeyDown = [](QObject *, int &, QChar &KeyChar, Qt::KeyboardModifiers) {
        // Keys with no character, control characters below space, '/' and digits pass, so
        // Backspace, Tab and the arrows still work.
        if (KeyChar.isNull() || KeyChar.unicode() < u' ' || KeyChar == u'/'
            || (KeyChar >= u'0' && KeyChar <= u'9'))
            return;
        // An empty KeyChar drops the character, so letters and other symbols never reach the edit.
        KeyChar = QChar();
    };

    LabelProgresso = new TLabel(LayoutControlsForm, QStringLiteral("LabelProgresso"));
    LabelProgresso->setAlign(TAlignLayout::Bottom);
    LabelProgresso->setHeight(24);
    LabelProgresso->setHorzAlign(TTextAlign::Center);
    // Stays hidden until an import reports progress through mostrarProgresso.
    LabelProgresso->setVisible(false);

    // The files go to the user's own folder unless another is chosen.
    LabelCaminho->setText(QDir::homePath());
    // Hidden because SFTP starts checked; refreshInfo shows it when Local is chosen, and
    // SetGerarExcel shows it outright.
    RectangleInfo->setVisible(false);
    // FGerarExcel is still false here, so this only hides the competence controls.
    refreshCompetencia();

    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

void TFormLayoutMapfre::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const QFont &font = theme.FontApp().PrimaryFont();
    RectangleInfo->setFillColor(color.BackgroundColor);
    // The button keeps the look of the other windows' action buttons, so it reads as one.
    LabelButton->setTextFont(font);
    LabelButton->setFontSize(18);
    for (TLabel *label : { Label1, LabelCaptionCaminho, LabelCompetencia }) {
        label->setTextFont(font);
        label->setFontColor(color.TextPrimaryColor);
    }
    for (TLabel *label : { LabelLote, LabelCaminho }) {
        label->setTextFont(font);
        label->setFontColor(color.SecondaryColor);
    }
    for (TRadioButton *radio : { RadioButtonLocal, RadioButtonFTP }) {
        radio->setTextFont(font);
        radio->setFontColor(color.TextPrimaryColor);
    }
}

void TFormLayoutMapfre::SetID(std::int64_t AValue)
{
    // Keeps the id, then reads the batch's list row for what the job needs: whether it is already
    // generated, and its type code. The lines after the call use the row, so the read must be done
    // by then.
    FID = AValue;
    std::unique_ptr<TLoteEnvioSeguradoraDto> lote;
    // The window keeps painting while the row is read.
    TBasePresenter::runOffMainThread([&lote, AValue] {
        lote = TLoteEnvioSeguradoraService().findPesquisaById<TLoteEnvioSeguradoraDto>(AValue,
                                                                                       QString());
    });
    FGerado = lote->Gerado;
    FCodigoTipoLoteEnvio = lote->CodigoTipoLoteEnvio;
    LabelLote->setText(lote->Seguradora + QStringLiteral(" - ") + lote->TipoLoteEnvio);
}

void TFormLayoutMapfre::SetGerarExcel(bool AValue)
{
    // With the flag set, the path panel is always shown and the transport choice hidden, so the
    // workbook goes to the chosen folder. Clearing the flag reverses both.
    FGerarExcel = AValue;
    LabelLote->setText(QStringLiteral("LAYOUT EXPORTAÇÃO - EXCEL"));
    RectangleInfo->setVisible(AValue);
    RadioButtonLocal->setVisible(!AValue);
    RadioButtonFTP->setVisible(!AValue);
    refreshCompetencia();
}

void TFormLayoutMapfre::SetImportar(bool AValue)
{
    // Only the texts change: the button, the path caption and the heading. The transport choice
    // stays, and the folder button then opens a file dialog instead.
    FImportar = AValue;
    LabelButton->setText(QStringLiteral("Importar"));
    LabelCaptionCaminho->setText(QStringLiteral("Arquivo para importar"));
    LabelLote->setText(QStringLiteral("LAYOUT IMPORTAÇÃO DE NÚMEROS DE SORTE - TIT"));
}

void TFormLayoutMapfre::mostrarProgresso(int AAtual, int ATotal)
{
    // Example: AAtual 120 and ATotal 500 show "120 de 500".
    LabelProgresso->setText(QStringLiteral("%1 de %2").arg(AAtual).arg(ATotal));
    LabelProgresso->setVisible(true);
    LabelProgresso->raise();
}

void TFormLayoutMapfre::refreshCompetencia()
{
    // Visible only in Excel mode.
    LabelCompetencia->setVisible(FGerarExcel);
    EditCompetencia->setVisible(FGerarExcel);
    if (!FGerarExcel)
        return;
    int ano = 0;
    int mes = 0;
    int dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    // The first of this month minus one day is the last day of the previous month: in March the
    // edit shows February of the same year, and in January December of the year before.
    EditCompetencia->setText(
        FormatDateTime(QStringLiteral("mm/yyyy"), EncodeDate(ano, mes, 1) - 1.0));
}

void TFormLayoutMapfre::refreshInfo()
{
    RectangleInfo->setVisible(!RadioButtonFTP->isChecked());
}

void TFormLayoutMapfre::SpeedButtonDiretorioClick()
{
    // The dialog starts at the chosen path, or at the home folder when there is none.
    const QString inicio = LabelCaminho->text().isEmpty() ? QDir::homePath() : LabelCaminho->text();
    // Import picks a TXT file, and the other modes a folder; an empty answer leaves the path as it
    // was.
    if (FImportar) {
        const QString arquivo
            = TFileDialogs::Current().OpenFileName(this,
                                                   QStringLiteral("Arquivo para importar"),
                                                   inicio,
                                                   QStringLiteral("Arquivo TXT (*.txt)"));
        if (!arquivo.isEmpty())
            LabelCaminho->setText(arquivo);
        return;
    }
    const QString pasta
        = TFileDialogs::Current().FolderName(this, QStringLiteral("Selecione uma pasta"), inicio);
    if (!pasta.isEmpty())
        LabelCaminho->setText(pasta);
}

// Turns a competence in mm/yyyy form into the workbook's reference date, or into an empty
// TDateTime that the caller compares with 0.0.
TDateTime TFormLayoutMapfre::dataReferencia(const QString &ACompetencia)
{
    const QString competencia = ACompetencia.trimmed();
    // A year typed in part or left out is no competence: "05/202" would read as the year 202 and
    // "05" as this year's May.
    if (competencia.section(u'/', -1).size() != 4 || !competencia.contains(u'/'))
        return TDateTime();
    TDateTime data;
    // Tries day first as 25/mm/yyyy, then the same parts as mm/25/yyyy for month-first date
    // settings. Example: month 03 reads as the 25th of March, and adding 22 days gives the 16th of
    // April.
    if (!TryStrToDate(QStringLiteral("25/") + competencia, data)
        && !TryStrToDate(competencia.left(3) + QStringLiteral("25/") + competencia.mid(3, 4), data))
        return TDateTime();
    // The 25th plus 22 days falls between the 16th and the 19th of the next month.
    return data + 22.0;
}

// Checks run on the main thread and throw to the click's caller before any work starts; the job
// itself runs on a worker.
void TFormLayoutMapfre::RectangleGerarClick()
{
    // Only an empty path refuses here; the home folder fills the path by default, even when SFTP
    // is chosen.
    if (LabelCaminho->text().isEmpty())
        throw Exception(kLayoutMapfreNaoGerou);

    auto job = std::make_shared<TJobLayoutMapfre>();
    job->Modo = FImportar ? TModoLayoutMapfre::Importar
        : FGerarExcel     ? TModoLayoutMapfre::Excel
                          : TModoLayoutMapfre::Gerar;
    if (job->Modo == TModoLayoutMapfre::Excel) {
        job->Data = dataReferencia(EditCompetencia->text());
        // A competence dataReferencia cannot read gives 0.0 and is refused before any work.
        if (job->Data == 0.0)
            throw Exception(Format(QStringLiteral("WARNING:A informação %s é inválida."),
                                   { QStringLiteral("competência") }));
    }
    job->IdLote = FID;
    job->CodigoTipoLoteEnvio = FCodigoTipoLoteEnvio;
    job->Gerado = FGerado;
    job->Caminho = LabelCaminho->text();
    job->ViaFTP = RadioButtonFTP->isChecked();
    // Only a Gerar of a batch not yet marked consults the guard. Liberar gets a read-back of the
    // stored batch and what to do when the mark is found; a false return stops the click before
    // any file is made.
    if (job->Modo == TModoLayoutMapfre::Gerar && !job->Gerado) {
        const std::int64_t idLote = job->IdLote;
        const auto lerLote = [idLote] {
            const auto lote
                = TLoteEnvioSeguradoraService().findById<TLoteEnvioSeguradoraEntity>(idLote);
            // Not marked, its file may have gone all the same.
            return lote->Gerado ? TAcaoSemResposta::TLeitura::Feita
                                : TAcaoSemResposta::TLeitura::Incerta;
        };
        if (!acaoLoteGerado(idLote).Liberar(lerLote, [this] { FGerado = true; }))
            return;
    }

    // The window may close while the worker runs, so every callback checks self before touching
    // it.
    const QPointer<TFormLayoutMapfre> self(this);
    // Switches the title bar and each direct widget child of the controls layout, except the busy
    // indicator and the progress label.
    const auto setControlesAtivos = [self](bool AAtivos) {
        if (!self)
            return;
        // The indicator stays enabled so that it turns while everything else is off.
        self->RectangleTitle->setEnabled(AAtivos);
        for (QObject *child : self->LayoutControlsForm->children())
            if (auto *widget = qobject_cast<QWidget *>(child);
                widget && widget != self->AniIndicatorLoading && widget != self->LabelProgresso)
                widget->setEnabled(AAtivos);
    };
    // The dialog is not offered while the file is made: a wait overlay shows it, and what the
    // clerk gives meanwhile is refused plainly, as for every long action of a window.
    auto overlay = std::make_shared<std::unique_ptr<TFormContainer>>();
    // The first callback creates and shows the overlay, disables the controls and starts the
    // indicator; the second runs the job; the third undoes the first; the last two report a
    // terminated thread and an error message. overlay is shared so the first can fill it and the
    // third can free it.
    TUtils::CustomThread(
        [self, setControlesAtivos, overlay] {
            *overlay = TFormContainer::New();
            (*overlay)->Execute();
            setControlesAtivos(false);
            if (self) {
                self->AniIndicatorLoading->setEnabled(true);
                self->AniIndicatorLoading->setVisible(true);
                self->AniIndicatorLoading->raise();
            }
        },
        [job, self] {
            // Progress comes from the worker, so it is queued to the main thread and dropped if
            // the window is gone.
            const QString mensagem = executarLayoutMapfre(*job, [self](int AAtual, int ATotal) {
                TAppUtils::DelayedQueueExecute([self, AAtual, ATotal] {
                    if (self)
                        self->mostrarProgresso(AAtual, ATotal);
                });
            });
            TAppUtils::DelayedCurrentThreadExecute(
                [mensagem] { TAppUtils::MessageSystem(mensagem); });
        },
        [self, setControlesAtivos, overlay](bool) {
            if (self) {
                self->AniIndicatorLoading->setEnabled(false);
                self->AniIndicatorLoading->setVisible(false);
                // Emptied so the next run does not start with the last count.
                self->LabelProgresso->setVisible(false);
                self->LabelProgresso->setText(QString());
            }
            setControlesAtivos(true);
            overlay->reset();
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [](const QString &message) { TAppUtils::UtilsException(message); });
}
