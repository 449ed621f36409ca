#pragma once

#include "App.Base.Form.MetodoCadastro.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class TBaseSubCadastroPresenter;
class TMemTable;
class TSpeedButton;

// Base of every child registration window: the list and the editing of one kind of child record
// (a person's addresses, a contract's members) shown as a group inside its parent's record tab.
// It never talks to the back end: its rows live in its presenter's list table, loaded with the
// parent record, edited, added and removed there, and sent with the parent's aggregate save.
// Rows are tied to their parent row through ID_REGISTRO_FK; a child window with children of
// its own (grandchildren, registered with RegisterSubCadastro) keeps them in step with the
// child row that is open.
//
// A descendant creates its TBaseSubCadastroPresenter descendant in its SetInfoPresenter override
// and then calls this one.
class TFormBaseSubCadastro : public TFormBaseMetodoCadastro
{
public:
    TSpeedButton *SpeedButtonMaximizar;

    // The presenter's list table.
    TMemTable &DataSetSubCadastro() const;
    TBaseSubCadastroPresenter *PresenterSubCadastro() const;
    // What names the record the record tab holds from the moment it is started: the row's
    // ID_REGISTRO, also for a new row not saved yet (the one it will take); 0 on the list.
    std::int64_t RowIdentity() const;
    // The ID_REGISTRO of the parent row whose children are shown; 0 shows every row.
    void SetIdRegistroFK(std::int64_t AValue);

    void ApplyThemeApp() override;
    void executeNovo(QObject *Sender) override;
    // Sender: the row frame, or, while a row is viewed, the Editar button (that row is reopened).
    void executeEditar(QObject *Sender) override;
    void executeRemover(QObject *Sender) override;
    void executeVisualizar(QObject *Sender) override;
    // Opens FIdRegistro (an ID_REGISTRO) from the table on the main thread; the arguments are
    // not used: the list table is never emptied by opening a row.
    void fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender) override;
    void afterFillForm() override;
    void afterChangeTab() override;
    void SetInfoPresenter() override;
    void reloadDados() override;
    void fillPaginate() override;
    void executeFillDados() override;
    // A row stored before and saved again runs beforeSaveStoredRow first.
    void beforeSave() override;
    void afterSave() override;
    void afterClearForm() override;

    // The presenter's ProcUpdateAfterSave: the grandchild rows typed while the stored row had no
    // number yet now point to it.
    virtual void updateAfterSave();
    // Shows the rows of the parent row set with SetIdRegistroFK; called by the parent window
    // when it opens a record, and after code changed the rows. No row left is told to nobody.
    virtual void executeFillDadosSubCadastro(bool AIsFillForm);
    // Clears the record tab (the list table too with AClearDataSet), the listed rows with
    // AIsClearFrameList (the table keeps them), and goes back to the list; called by parents
    // when their record is cleared.
    virtual void ClearSubForm(bool AClearDataSet, bool AIsClearFrameList);

    // Shows the window maximised in the modal container until its close button is pressed.
    void SpeedButtonMaximizarClick(QObject *Sender);
    // Back to the list, searched again, without asking anything. Bound to SpeedButtonRetornar in
    // place of the skeleton's handler; the save procedure's own return still uses that one.
    void SpeedButtonRetornarClick(QObject *Sender);

protected:
    explicit TFormBaseSubCadastro(const QString &AClassName, QWidget *AParent = nullptr);
    // Raises the child windows' refusal ("WARNING:Seu usuário não possui permissão neste
    // recurso.") without the permission.
    static void requireSubCadastroPermission(bool APermission);
    // The checks of a removal, run before it changes anything (also by a window's own removal
    // that acts before the base one): false for a row of a record only shown, where nothing is
    // removed and nothing said; without the remove permission it raises the refusal.
    bool checkRemover() const;

    void FormCreate() override;

    // A row already in the table is being saved again, its checks passed, before the window's
    // own steps copy anything of it: what its last save copied into the parent's other tables
    // (links, services, the holder's lists) follows the row as it is saved now, or goes, as with
    // the row's removal. ARow stands on the row as it was stored; read it before walking the
    // table. Nothing by default.
    virtual void beforeSaveStoredRow(const TMemTable &ARow);

    // The open row as the table holds it now (ID_REGISTRO FIdRegistro): a row another road
    // changed gives the controls the clerk did not touch its values, one it removed closes the
    // record (with its own children), nothing written back. A working copy whose sources changed
    // is built again from them.
    bool followParentTables() override;
    void keepShownRow() override;
    // The tables beside its own row that the open record's working copy was built from (a
    // check-list's copy of the contract's links, and the rows it offers): the record follows
    // them as it follows its row. None by default.
    virtual void workingCopySources(std::vector<TMemTable *> &ATables) const { (void)ATables; }
    // The working copy built again from its sources as they stand now, keeping what the clerk
    // chose in it where its rows still stand; false when it was left as it is for now (it holds
    // input it could not carry over, which the save refuses), so its sources stay to follow.
    // Nothing by default.
    virtual bool refreshWorkingCopy() { return true; }
    // What the working copy was built from is taken as it stands now (the copy was just built).
    void keepWorkingCopySources();
    // A working copy whose sources changed since it was built or last followed is built again
    // from them (refreshWorkingCopy), and they are taken as followed.
    void followWorkingCopySources();

private:
    // A row's columns by name, as texts; none when the table holds no row of that ID_REGISTRO.
    using TRowTexts = QHash<QString, QString>;
    std::optional<TRowTexts> rowAsStored(std::int64_t AIdRegistro) const;
    QByteArray workingCopyDigest() const;

    // The registered child windows that are child registration windows (the grandchildren).
    template<class F>
    void forEachSubCadastro(F &&AAction) const;
    // The row a row frame holds; 0 when the sender is no row frame.
    static std::int64_t idRegistroOfSender(QObject *Sender);
    // Rebuilds the list from the table without reading the back end.
    void fillLocal(bool AIsFillForm);

    // Registered in a child window: its rows belong to that window's open row.
    bool m_isNested = false;
    // The open row as it stood when the record was shown (or last followed), and a digest of
    // the working copy's sources then.
    std::optional<TRowTexts> m_shownRow;
    QByteArray m_shownSources;
};
