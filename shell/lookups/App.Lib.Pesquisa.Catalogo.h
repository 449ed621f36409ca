#pragma once

#include "App.Lib.Pesquisa.h"
#include "SysUtils.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TClassInfo;
class TSerializeObject;

// The lookups of every entity a bound edit can look up, one TPesquisa descendant per entity.
//
// Most of them serve entities of the business subsystems, which the shell cannot include. So a
// lookup reaches both halves of its entity by class name through the class registry:
// - the presenter (TPessoaPresenter), registered by its unit with ZUNTA_REGISTER_PRESENTER;
// - the list row it hands back (TPessoaDto), registered by its unit's ZUNTA_DEFINE_CLASS.
//   The record is read into an object of that very class, so the bound edit's ProcPesquisa gets
//   the real row and may cast it; the lookup itself reads the row's properties by name.
// Until both are registered the lookup refuses with a warning naming the missing class;
// catalogoProblems finds, in a test, what a subsystem that registers its presenter forgot.

// What the contract lookup needs of the contract presenter, which implements it.
class IPesquisaContratoPresenter
{
public:
    virtual ~IPesquisaContratoPresenter() = default;
    // True restricts the presenter's list requests to active contracts.
    virtual void SetFiltrarApenasAtivo(bool AValue) = 0;
};

// What the contract-member lookup needs of the contract-member presenter, which implements it.
class IPesquisaDependenteContratoPresenter
{
public:
    virtual ~IPesquisaDependenteContratoPresenter() = default;
    virtual void SetIsFilterFaixaEtaria(bool AValue) = 0;
    virtual void SetIsFilterDependenteAtivo(bool AValue) = 0;
    // Called at the start of every list load, on the loading thread.
    virtual void SetProcBeforeFillDependente(std::function<void()> AValue) = 0;
    // The search text of the active-members request (not the base presenter's TextSearch).
    virtual void SetTextSearch(const QString &AValue) = 0;
};

// How one catalogue lookup serves its entity (see the .cpp for the table of all of them).
struct TPesquisaCatalogoInfo
{
    QString Pesquisa {}; // class name of the lookup
    QString Presenter {}; // class name of the entity's presenter
    QString RecordClass {}; // class name of the list row handed back
    bool FixFilter = false; // the caller's fixed filter goes to the presenter and the fetch
    QString EditText {}; // the record's property shown in the bound edit
    // The text left in the binding's OtherInfo; none leaves OtherInfo alone.
    std::function<QString(const TSerializeObject &ARecord)> OtherInfo {};
    // The text of a result row, from the current record of the list table.
    std::function<QString(const TMemTable &ADataSet)> RowText {};
    bool Small = false; // the row's text at 0.8 of its size
    // The list table's column naming what the fixed filter selects (a system list's type, a
    // reason's kind): a row naming another is never offered. Empty: the fixed filter is the back
    // end's alone to apply.
    QString FixFilterColumn {};
    // What the search leaves out of the rows the back end lists (an ended plan, the contract's
    // holder), on the current record of the list table; none offers every row.
    std::function<bool(const TMemTable &ADataSet)> Offers {};
};

// Every lookup of the catalogue.
std::vector<const TPesquisaCatalogoInfo *> catalogoEntries();

// What does not fit among the entries whose presenter is registered (the others belong to
// subsystems this program does not have), one text per fault, each beginning with the lookup's
// class name: a row class not registered, an edit text or OtherInfo property the row class
// lacks, a column the row text reads that the presenter's table lacks, a presenter that cannot
// be created. Empty when everything fits.
QStringList catalogoProblems(const std::vector<const TPesquisaCatalogoInfo *> &AEntries);

// The common part of the catalogue: creates the presenter by name, fetches the record by id
// (GET <resource>/pesquisa/<id>) and builds the result rows from the catalogue's entry.
//
// An entry that needs nothing more is served by this class itself: the catalogue registers it
// under the entry's lookup name. An entry with more to do has a descendant of its own.
class TPesquisaCatalogo : public TPesquisa
{
public:
    explicit TPesquisaCatalogo(const TPesquisaCatalogoInfo &AInfo);

protected:
    void instancePresenter() override;
    void findObjectDto() override;
    TPesquisaAhead::TRead idReader() const override;
    void storeReadRecord(std::unique_ptr<TSerializeObject> ARecord) override;
    void fillFrameItem(TMemTable &DataSet, TFrameBaseAdapter *&Frame) override;
    // The rows the search does not offer leave the page before its rows are built.
    void beforeFillFrame() override;

    // A new presenter of the entity; the base finds it in the class registry and raises the
    // missing-class warning when it is not there.
    virtual std::unique_ptr<TBasePresenter> newPresenter();
    // The class of the record handed back; raises the missing-class warning when unknown.
    const TClassInfo &recordClass() const;
    // Keeps a fetched record as the lookup's record with its edit text and OtherInfo; a missing
    // record, one without an id (a reply about an unknown id), or, for a typed id, one the search
    // would not offer, is not kept.
    void storeRecord(std::unique_ptr<TSerializeObject> ARecord);
    // The one test of what the search offers (the entry's fixed-filter column and its rule), on
    // the current record of a table of the presenter's columns: each row of the search's pages,
    // and a record read for a typed id, alike.
    bool offers(const TMemTable &ADataSet) const;
    // Whether the record read for a typed id is one the search would list; on the read's worker.
    // By default the record goes into the presenter's table as the list's rows do and is tested
    // as a row.
    virtual bool offersTyped(const TSerializeObject &ARecord);
    // The warning for a class that is not registered (yet).
    [[noreturn]] void raiseMissingClass(const QString &AMissingClass) const;
    // The warning for a presenter that lacks what the lookup needs of it.
    [[noreturn]] void raiseUnfitPresenter() const;
    // The address finders: instancePresenter, then the presenter's service as the finder I,
    // which the geography services implement (the unfit-presenter warning when it does not).
    template<class I>
    I &finder();
    // Keeps the record a finder found as ObjectDto; its id when above 0, else 0.
    std::int64_t keepEndereco(std::unique_ptr<TBaseDto> ARecord);
    // AFind's record kept by keepEndereco; a failure that is the back end's "no such record"
    // raises EEnderecoNaoCadastrado with its message, any other raises as it came.
    std::int64_t findEndereco(const std::function<std::unique_ptr<TBaseDto>()> &AFind);
    // After a page was read, before its rows are built: removes the rows offers refuses from the
    // presenter's table, with the search window's counts kept true.
    void dropRowsNotOffered();

    const TPesquisaCatalogoInfo &m_info;
};

// An address finder's record that the back end answered it does not have (404, or 304: no
// match): the one failure that means "not registered". Any other failure of the read (no reply,
// an error reply, a reply that is not the record) raises as it came and says nothing about the
// record. The message is the back end's.
class EEnderecoNaoCadastrado final : public Exception
{
public:
    using Exception::Exception;
};

class TPesquisaUnidadeFederativa final : public TPesquisaCatalogo
{
public:
    TPesquisaUnidadeFederativa();
    // The id of the state of that abbreviation; 0 when none.
    std::int64_t FindBySigla(const QString &AUF);
};

class TPesquisaMunicipio final : public TPesquisaCatalogo
{
public:
    TPesquisaMunicipio();
    std::int64_t FindByMunicipioUF(const QString &AMunicipio, const QString &AUF);
};

class TPesquisaBairro final : public TPesquisaCatalogo
{
public:
    TPesquisaBairro();
    std::int64_t
    FindByBairroMunicipioUF(const QString &ABairro, const QString &AMunicipio, const QString &AUF);
};

class TPesquisaLogradouro final : public TPesquisaCatalogo
{
public:
    TPesquisaLogradouro();
    // The id of the street of that postcode; 0 when none.
    std::int64_t FindByCEP(const QString &ACep);
};

// A row of the system list named by the fixed filter ("SEXO"), found directly by the code typed
// (one or two characters) or chosen in the search window.
class TPesquisaLista final : public TPesquisaCatalogo
{
public:
    TPesquisaLista();

protected:
    std::unique_ptr<TBasePresenter> newPresenter() override;
    void findObjectDto() override;
    // A row by its id, or by its code (a default).
    TPesquisaAhead::TRead idReader() const override;
};

// Plans whose end date has passed are never offered.
class TPesquisaPlano final : public TPesquisaCatalogo
{
public:
    TPesquisaPlano();
};

// The class names known to the back end (the occurrence list's "Local da Alteração").
class TPesquisaClasses final : public TPesquisaCatalogo
{
public:
    TPesquisaClasses();

protected:
    std::unique_ptr<TBasePresenter> newPresenter() override;
};

// Active contracts only (a cancelled one is never offered); the caption gives the contract's
// number.
class TPesquisaContrato final : public TPesquisaCatalogo
{
public:
    TPesquisaContrato();

protected:
    void instancePresenter() override;
    void afterFindObjectDto() override;
};

// The active members of the contract whose id is the fixed filter, never its holder. A member's
// record carries no contract: a typed id is taken only when the contract's list holds it.
class TPesquisaDependenteContratoSemTitular final : public TPesquisaCatalogo
{
public:
    TPesquisaDependenteContratoSemTitular();

protected:
    void instancePresenter() override;
    bool offersTyped(const TSerializeObject &ARecord) override;
};

// The caption gives the instalment's contract number.
class TPesquisaParcelaBaixaSimplificada final : public TPesquisaCatalogo
{
public:
    TPesquisaParcelaBaixaSimplificada();

protected:
    void afterFindObjectDto() override;
};
