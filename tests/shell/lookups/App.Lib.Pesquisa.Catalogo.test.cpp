/*
 * Tests the catalogue of search lookups end to end. Each test registers, for each later subsystem,
 * a list-row class and a presenter that fills one column per row member, and scripts the back
 * end's replies. CatalogoTest sets up a caption, an edit and an item control in the main window;
 * search() points the item at a lookup and clicks search. The lookup lists rows through the
 * registered presenter, either takes a single row or shows its window, fetches the chosen record
 * and reports it through ProcPesquisa. The global finderScript steers the address finders of
 * TCatalogoService. Registrations live only as long as the test that makes them.
 */
#include "App.Lib.Pesquisa.Catalogo.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Interf.Service.Endereco.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Base.FilterClass.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "ShellWindows.h"
#include "WaitFor.h"
#include "WaitIdle.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// List rows of the business subsystems, as their units will declare them: the members the
// lookups read. They are put in the class registry only while a catalogue test runs.

class TUnidadeFederativaDto final : public TBaseDto
{
    ZUNTA_CLASS(TUnidadeFederativaDto)
    QString Nome;
};
// The members listed here are the ones TCatalogoPresenter::CreateFieldsDataSet turns into list
// columns and the ones a fetched record's JSON is read into.
BOOST_DESCRIBE_STRUCT(TUnidadeFederativaDto, (TBaseDto), (Nome))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TUnidadeFederativaDto)

class TMunicipioDto final : public TBaseDto
{
    ZUNTA_CLASS(TMunicipioDto)
    QString Nome;
    // The Municipio case expects the lookup to show this after the name ("CAMPINAS-SP") and to put
    // it alone into the item's OtherInfo.
    QString Uf;
};
BOOST_DESCRIBE_STRUCT(TMunicipioDto, (TBaseDto), (Nome, Uf))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TMunicipioDto)

class TBairroDto final : public TBaseDto
{
    ZUNTA_CLASS(TBairroDto)
    QString Bairro;
    // The Bairro case shows municipality and state on a second line and hands both back joined by
    // ";" as OtherInfo.
    QString Municipio;
    // Part of the key FindByBairroMunicipioUF receives.
    QString Uf;
};
BOOST_DESCRIBE_STRUCT(TBairroDto, (TBaseDto), (Bairro, Municipio, Uf))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TBairroDto)

class TLogradouroDto final : public TBaseDto
{
    ZUNTA_CLASS(TLogradouroDto)
    QString Logradouro;
    QString Bairro;
    QString Municipio;
    QString Uf;
};
BOOST_DESCRIBE_STRUCT(TLogradouroDto, (TBaseDto), (Logradouro, Bairro, Municipio, Uf))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TLogradouroDto)

// The many rows that show only their description.
#define DESCRICAO_DTO(ClassName)                                                                   \
    class ClassName final : public TBaseDto                                                        \
    {                                                                                              \
        ZUNTA_CLASS(ClassName)                                                                     \
        QString Descricao;                                                                         \
    };                                                                                             \
    BOOST_DESCRIBE_STRUCT(ClassName, (TBaseDto), (Descricao))                                      \
    ZUNTA_DEFINE_CLASS_UNREGISTERED(ClassName)

DESCRICAO_DTO(TPerfilPermissaoDto)
DESCRICAO_DTO(TFuncaoDto)
DESCRICAO_DTO(TEquipeDto)
DESCRICAO_DTO(TEspecialidadeDto)
DESCRICAO_DTO(TCarteiraDto)
DESCRICAO_DTO(TComissaoDto)
DESCRICAO_DTO(TTipoDocumentoDto)
DESCRICAO_DTO(TContaDto)
DESCRICAO_DTO(TIntegracaoApiFinanceiraDto)
DESCRICAO_DTO(TCemiterioRuaDto)
#undef DESCRICAO_DTO

// Rows whose fixed filter names a kind of theirs.
class TMotivoDto final : public TBaseDto
{
    ZUNTA_CLASS(TMotivoDto)
    QString Descricao;
    // Compared with the lookup's fixed filter: in MotivoOfAnotherKind the filter "09" refuses a
    // typed row whose value is "01". A row without it is still offered.
    QString CodigoTipoMotivo;
};
BOOST_DESCRIBE_STRUCT(TMotivoDto, (TBaseDto), (Descricao, CodigoTipoMotivo))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TMotivoDto)

class TPlanoContasDto final : public TBaseDto
{
    ZUNTA_CLASS(TPlanoContasDto)
    QString Descricao;
    // Compared with the fixed filter in PlanoContasOfAnotherKind, where "C" refuses a "D" row.
    QString CodigoTipoPlanoContas;
};
BOOST_DESCRIBE_STRUCT(TPlanoContasDto, (TBaseDto), (Descricao, CodigoTipoPlanoContas))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TPlanoContasDto)

class TCarenciaDto final : public TBaseDto
{
    ZUNTA_CLASS(TCarenciaDto)
    QString Descricao;
    // Shown before the type on the Carencia row's second line, as in "02-DIAS".
    QString CodigoTipo;
    QString Tipo;
};
BOOST_DESCRIBE_STRUCT(TCarenciaDto, (TBaseDto), (Descricao, CodigoTipo, Tipo))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TCarenciaDto)

class TServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TServicoDto)
    QString Descricao;
    double Valor = 0;
    // When true the Servico row text gains " - Serviço Kit" after its value; a false row shows the
    // value alone.
    bool IsServicoKit = false;
    // Read from the fetched record, not the list row: the Servico case expects OtherInfo
    // "3;1250,5", this value first, then the unformatted value.
    std::int64_t BaseUtilizacao = 0;
    // Matched against the fixed filter in ServicoOfAnotherKind: with filter "03" a row of kind
    // "04" is neither listed nor taken.
    QString CodigoTipo;
};
BOOST_DESCRIBE_STRUCT(TServicoDto,
                      (TBaseDto),
                      (Descricao, Valor, IsServicoKit, BaseUtilizacao, CodigoTipo))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TServicoDto)

class TPlanoDto final : public TBaseDto
{
    ZUNTA_CLASS(TPlanoDto)
    QString Descricao;
    double Valor = 0;
    double ValorParcela = 0;
    QString FormaCobranca;
    // A plan whose end date is today or earlier is dropped from the list and refused when typed. A
    // plan ending tomorrow, or with no end date, stays.
    TDateTime DataFinal;
};
BOOST_DESCRIBE_STRUCT(TPlanoDto,
                      (TBaseDto),
                      (Descricao, Valor, ValorParcela, FormaCobranca, DataFinal))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TPlanoDto)

class TPessoaDto final : public TBaseDto
{
    ZUNTA_CLASS(TPessoaDto)
    QString Nome;
    QString CpfCnpj;
    TDateTime DataNascimento;
    // Zero leaves out the "Contrato:" line of the Pessoa row text; 1234 adds "Contrato: 1234".
    std::int64_t NumeroContrato = 0;
    // Picks "Ativo no Contrato" or "Desativado no Contrato" in the falecido lookup's row text.
    bool DependenteAtivo = false;
    QString Parentesco;
};
BOOST_DESCRIBE_STRUCT(TPessoaDto,
                      (TBaseDto),
                      (Nome, CpfCnpj, DataNascimento, NumeroContrato, DependenteAtivo, Parentesco))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TPessoaDto)

class TColaboradorDto final : public TBaseDto
{
    ZUNTA_CLASS(TColaboradorDto)
    QString Colaborador;
};
BOOST_DESCRIBE_STRUCT(TColaboradorDto, (TBaseDto), (Colaborador))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TColaboradorDto)

class TNumeroSorteioDto final : public TBaseDto
{
    ZUNTA_CLASS(TNumeroSorteioDto)
    QString Numero;
};
BOOST_DESCRIBE_STRUCT(TNumeroSorteioDto, (TBaseDto), (Numero))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TNumeroSorteioDto)

class TRelatorioDto final : public TBaseDto
{
    ZUNTA_CLASS(TRelatorioDto)
    QString DescricaoUsuario;
    // Compared with the fixed filter: under "CONTRATO" a typed report of type "CARNE" is refused.
    QString Tipo;
};
BOOST_DESCRIBE_STRUCT(TRelatorioDto, (TBaseDto), (DescricaoUsuario, Tipo))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TRelatorioDto)

class TSeguradoraDto final : public TBaseDto
{
    ZUNTA_CLASS(TSeguradoraDto)
    QString Seguradora;
    // Handed back as OtherInfo by the Seguradora lookup.
    QString CodigoContrato;
};
BOOST_DESCRIBE_STRUCT(TSeguradoraDto, (TBaseDto), (Seguradora, CodigoContrato))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TSeguradoraDto)

class TBancoDto final : public TBaseDto
{
    ZUNTA_CLASS(TBancoDto)
    QString Nome;
    // Int64, so its column has no display format of its own; the Banco entry's "000" format makes
    // 1 show as "001".
    std::int64_t Codigo = 0;
};
BOOST_DESCRIBE_STRUCT(TBancoDto, (TBaseDto), (Nome, Codigo))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TBancoDto)

class TAgenciaDto final : public TBaseDto
{
    ZUNTA_CLASS(TAgenciaDto)
    QString Nome;
    // Shown through the Agencia entry's "0000" format, so 42 reads "0042".
    std::int64_t Numero = 0;
};
BOOST_DESCRIBE_STRUCT(TAgenciaDto, (TBaseDto), (Nome, Numero))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TAgenciaDto)

class TContratoDto final : public TBaseDto
{
    ZUNTA_CLASS(TContratoDto)
    std::int64_t Codigo = 0;
    QString Titular;
    // Comes only from the fetched record and ends in OtherInfo ("501" in the contract case).
    std::int64_t IdTitular = 0;
    // A cancelled contract is left out of the list and refused when typed; a missing or false
    // value counts as not cancelled.
    bool IsCancelado = false;
};
BOOST_DESCRIBE_STRUCT(TContratoDto, (TBaseDto), (Codigo, Titular, IdTitular, IsCancelado))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TContratoDto)

// What the contract presenter sends when it lists active contracts only.
class TContratoFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TContratoFilterClass)
    QString ApenasContratosAtivos;
};
BOOST_DESCRIBE_STRUCT(TContratoFilterClass, (TBaseFilterClass), (ApenasContratosAtivos))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TContratoFilterClass)

class TConvenioDto final : public TBaseDto
{
    ZUNTA_CLASS(TConvenioDto)
    QString Pessoa;
    QString Segmento;
    // The list row shows it with the Float column's ",0.00" format (12.5 as "12,50"). OtherInfo is
    // built from the fetched record's value, 1234.5 as "1.234,50".
    double Desconto = 0;
};
BOOST_DESCRIBE_STRUCT(TConvenioDto, (TBaseDto), (Pessoa, Segmento, Desconto))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TConvenioDto)

class TDependenteContratoDto final : public TBaseDto
{
    ZUNTA_CLASS(TDependenteContratoDto)
    QString Pessoa;
    QString CpfCnpj;
    QString Parentesco;
    // Rows whose value is "01" are dropped by the member lookup: the holder is neither listed nor
    // taken.
    QString CodigoParentesco;
};
BOOST_DESCRIBE_STRUCT(TDependenteContratoDto,
                      (TBaseDto),
                      (Pessoa, CpfCnpj, Parentesco, CodigoParentesco))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TDependenteContratoDto)

class TOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TOrdemServicoDto)
    QString Contratante;
    // The OrdemServico row text gets a "Data de Nascimento" line only when this is present.
    TDateTime DataNascimento;
    TDateTime Data;
    double ValorTotal = 0;
};
BOOST_DESCRIBE_STRUCT(TOrdemServicoDto, (TBaseDto), (Contratante, DataNascimento, Data, ValorTotal))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TOrdemServicoDto)

class TParcelaBaixaSimplificadaDto final : public TBaseDto
{
    ZUNTA_CLASS(TParcelaBaixaSimplificadaDto)
    QString Nome;
    TDateTime Vencimento;
    QString NumeroDocumento;
    double Valor = 0;
    // The ParcelaBaixaSimplificada lookup builds its caption from the fetched record's value,
    // giving "Campo - Contrato: 55".
    std::int64_t NumeroContrato = 0;
};
BOOST_DESCRIBE_STRUCT(TParcelaBaixaSimplificadaDto,
                      (TBaseDto),
                      (Nome, Vencimento, NumeroDocumento, Valor, NumeroContrato))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TParcelaBaixaSimplificadaDto)

class TVeiculoDto final : public TBaseDto
{
    ZUNTA_CLASS(TVeiculoDto)
    QString Modelo;
    QString Marca;
    QString Placa;
};
BOOST_DESCRIBE_STRUCT(TVeiculoDto, (TBaseDto), (Modelo, Marca, Placa))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TVeiculoDto)

class TCemiterioBlocoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioBlocoDto)
    QString Descricao;
    QString Rua;
};
BOOST_DESCRIBE_STRUCT(TCemiterioBlocoDto, (TBaseDto), (Descricao, Rua))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TCemiterioBlocoDto)

class TCemiterioLocalTamanhoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioLocalTamanhoDto)
    QString Descricao;
    // Shown on the second line as "Quantidade: 3".
    std::int64_t Quantidade = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalTamanhoDto, (TBaseDto), (Descricao, Quantidade))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TCemiterioLocalTamanhoDto)

namespace {

// One entity of a later subsystem as far as its lookup sees it: the presenter's class name, the
// service's (which gives the resource path), the list row and the display formats of columns
// that are not shown plainly (dates show "dd/mm/yyyy" and amounts ",0.00" everywhere).
struct Entidade
{
    // Name under which Registrations::presenter registers the factory, and the name the catalogue
    // entries refer to.
    const char *Presenter;
    // Class name handed to TBaseService by TCatalogoService; the request paths the cases expect
    // are derived from it.
    const char *Service;
    // Held as a function and called when needed, so building the table reads no class's static
    // info, including the core TUsuarioDto and TEmpresaDto.
    const TClassInfo &(*Row)();
    // Keyed by the upper-case table field name that CreateFieldsDataSet computes. An entry here
    // replaces the format the member's type would give.
    std::map<QString, QString> Formats;
};

// Turns StaticClassInfo into a plain function, so it fits Entidade::Row.
template<class T>
const TClassInfo &infoOf()
{
    return T::StaticClassInfo();
}

// Function-local static, built on first call and never changed afterwards. Presenters, factories
// and entidade() keep references into it, and those stay valid for the whole run.
const std::vector<Entidade> &entidades()
{
    static const std::vector<Entidade> all {
        { "TUnidadeFederativaPresenter",
          "TUnidadeFederativaService",
          infoOf<TUnidadeFederativaDto>,
          {} },
        { "TMunicipioPresenter", "TMunicipioService", infoOf<TMunicipioDto>, {} },
        { "TBairroPresenter", "TBairroService", infoOf<TBairroDto>, {} },
        { "TLogradouroPresenter", "TLogradouroService", infoOf<TLogradouroDto>, {} },
        { "TPerfilPermissaoPresenter", "TPerfilPermissaoService", infoOf<TPerfilPermissaoDto>, {} },
        { "TCarenciaPresenter", "TCarenciaService", infoOf<TCarenciaDto>, {} },
        { "TServicoPresenter", "TServicoService", infoOf<TServicoDto>, {} },
        { "TPlanoPresenter", "TPlanoService", infoOf<TPlanoDto>, {} },
        { "TPessoaPresenter", "TPessoaService", infoOf<TPessoaDto>, {} },
        { "TMotivoPresenter", "TMotivoService", infoOf<TMotivoDto>, {} },
        { "TFuncaoPresenter", "TFuncaoService", infoOf<TFuncaoDto>, {} },
        { "TEquipePresenter", "TEquipeService", infoOf<TEquipeDto>, {} },
        { "TEspecialidadePresenter", "TEspecialidadeService", infoOf<TEspecialidadeDto>, {} },
        { "TEmpresaPresenter", "TEmpresaService", infoOf<TEmpresaDto>, {} },
        { "TColaboradorPresenter", "TColaboradorService", infoOf<TColaboradorDto>, {} },
        { "TNumeroSorteioPresenter", "TNumeroSorteioService", infoOf<TNumeroSorteioDto>, {} },
        { "TRelatorioPresenter", "TRelatorioService", infoOf<TRelatorioDto>, {} },
        { "TSeguradoraPresenter", "TSeguradoraService", infoOf<TSeguradoraDto>, {} },
        { "TCarteiraPresenter", "TCarteiraService", infoOf<TCarteiraDto>, {} },
        { "TComissaoPresenter", "TComissaoService", infoOf<TComissaoDto>, {} },
        { "TBancoPresenter", "TBancoService", infoOf<TBancoDto>, { { "CODIGO", "000" } } },
        { "TAgenciaPresenter", "TAgenciaService", infoOf<TAgenciaDto>, { { "NUMERO", "0000" } } },
        { "TTipoDocumentoPresenter", "TTipoDocumentoService", infoOf<TTipoDocumentoDto>, {} },
        { "TPlanoContasPresenter", "TPlanoContasService", infoOf<TPlanoContasDto>, {} },
        { "TContratoPresenter", "TContratoService", infoOf<TContratoDto>, {} },
        { "TContaPresenter", "TContaService", infoOf<TContaDto>, {} },
        { "TConvenioPresenter", "TConvenioService", infoOf<TConvenioDto>, {} },
        { "TDependenteContratoPresenter",
          "TDependenteContratoService",
          infoOf<TDependenteContratoDto>,
          {} },
        { "TIntegracaoApiFinanceiraPresenter",
          "TIntegracaoApiFinanceiraService",
          infoOf<TIntegracaoApiFinanceiraDto>,
          {} },
        { "TOrdemServicoPresenter", "TOrdemServicoService", infoOf<TOrdemServicoDto>, {} },
        { "TParcelaBaixaSimplificadaPresenter",
          "TParcelaBaixaSimplificadaService",
          infoOf<TParcelaBaixaSimplificadaDto>,
          {} },
        { "TUsuarioPresenter", "TUsuarioService", infoOf<TUsuarioDto>, {} },
        { "TVeiculoPresenter", "TVeiculoService", infoOf<TVeiculoDto>, {} },
        { "TCemiterioRuaPresenter", "TCemiterioRuaService", infoOf<TCemiterioRuaDto>, {} },
        { "TCemiterioBlocoPresenter", "TCemiterioBlocoService", infoOf<TCemiterioBlocoDto>, {} },
        { "TCemiterioLocalTamanhoPresenter",
          "TCemiterioLocalTamanhoService",
          infoOf<TCemiterioLocalTamanhoDto>,
          {} },
    };
    // Each call returns the same vector, so addresses taken from it compare equal across calls.
    return all;
}

// What the stand-in services' address finders were asked and answer: the key they were given,
// and the id of the record of the entity's row class they hand back, or the failure they raise.
struct FinderScript
{
    // Overwritten by every finder call before any failure is raised, so a test can check the key
    // even after an exception.
    QStringList key;
    // Copied into the Id of the record the finder returns. The finder tests set 12, 0 and -3, and
    // expect only 12 to come back as found.
    std::int64_t id = 0;
    // When not empty, every finder throws an Exception carrying exactly this text instead of
    // returning a record.
    QString failure;
};
// Shared by all tests. FinderTest resets it on both sides of each test, so one test's failure text
// cannot reach another.
FinderScript finderScript;

// A later subsystem's service as far as the lookups reach it; the geography services' finders
// answer from finderScript.
class TCatalogoService final : public TBaseService,
                               public IUnidadeFederativaFinder,
                               public IMunicipioFinder,
                               public IBairroFinder,
                               public ILogradouroFinder
{
public:
    // The row class info is kept by reference; every caller passes a class's static info, which
    // outlives the service.
    TCatalogoService(const QString &AClassName, const TClassInfo &ARow)
        : TBaseService(AClassName)
        , m_row(ARow)
    { }

    // Each finder passes its arguments, in order and unchanged, as the key to found(): "sp" stays
    // lower-case.
    std::unique_ptr<TBaseDto> FindBySigla(const QString &ASigla) override
    {
        return found({ ASigla });
    }
    std::unique_ptr<TBaseDto> FindByMunicipioUF(const QString &AMunicipio,
                                                const QString &AUF) override
    {
        return found({ AMunicipio, AUF });
    }
    std::unique_ptr<TBaseDto> FindByBairroMunicipioUF(const QString &ABairro,
                                                      const QString &AMunicipio,
                                                      const QString &AUF) override
    {
        return found({ ABairro, AMunicipio, AUF });
    }
    std::unique_ptr<TBaseDto> FindByCep(const QString &ACep) override { return found({ ACep }); }

private:
    // Records the key, raises the scripted failure if there is one, and otherwise builds a new
    // instance of the row class with only the scripted Id set.
    std::unique_ptr<TBaseDto> found(const QStringList &AKey)
    {
        finderScript.key = AKey;
        if (!finderScript.failure.isEmpty())
            throw Exception(finderScript.failure);
        // Create hands back a base pointer; the static_cast holds because every row class in
        // entidades() derives from TBaseDto.
        std::unique_ptr<TBaseDto> record(static_cast<TBaseDto *>(m_row.Create().release()));
        record->Id = finderScript.id;
        return record;
    }

    // Decides the class of the records the finders return, so TPesquisaMunicipio gets a
    // TMunicipioDto back.
    const TClassInfo &m_row;
};

// A stand-in of a later subsystem's presenter: one column per member of its list row, and the
// contract and contract-member parts the lookups use.
class TCatalogoPresenter final : public TBaseCadastroPresenter,
                                 public IPesquisaContratoPresenter,
                                 public IPesquisaDependenteContratoPresenter
{
public:
    // AEntidade is an element of entidades(), so the stored reference never dangles.
    explicit TCatalogoPresenter(const Entidade &AEntidade)
        : TBaseCadastroPresenter(QLatin1String(AEntidade.Presenter))
        , m_entidade(AEntidade)
    { }

    // Plain lookups fill the table from the base presenter by the row class. A member lookup, one
    // that installed a callback, instead asks the service for the active members of contract
    // IdPrincipal and fills the table from that reply.
    void findByFilterToDataSet() override
    {
        // The base call runs first in both branches, the member branch included.
        TBasePresenter::findByFilterToDataSet();
        if (!m_procBeforeFillDependente) {
            TBasePresenter::findByFilterToDataSet(m_entidade.Row());
            return;
        }
        // The member presenter's own request: the active members of contract IdPrincipal.
        m_procBeforeFillDependente();
        TBaseService &service = *Service();
        // Starts from an empty request so nothing set up for the base list is sent with the member
        // request.
        service.ClearRequest();
        service.ExecuteGet(service.ResourceName() + QStringLiteral("/ativo/")
                               + QString::number(IdPrincipal),
                           m_textSearch,
                           QString(),
                           true,
                           1,
                           200,
                           QString());
        // The reply has the page shape listReply builds; its rows sit under "listHelper" and are
        // parsed as the entity's row class.
        const auto rows = TDravikJson::JsonToList(
            m_entidade.Row(), service.ResponseJson()[std::string_view("listHelper")]);
        // The pointers borrow from rows, which lives until the end of this method, past
        // fillObjectsDataSetInfo.
        std::vector<const TSerializeObject *> objects;
        for (const auto &row : rows)
            objects.push_back(row.get());
        fillObjectsDataSetInfo(&objects);
    }

    // False changes nothing. True replaces the filter class with a contract filter, whose member
    // then travels in the list request's body.
    void SetFiltrarApenasAtivo(bool AValue) override
    {
        if (!AValue)
            return;
        auto filter = std::make_unique<TContratoFilterClass>();
        filter->ApenasContratosAtivos = QStringLiteral("-1#SIM");
        SetFilterClass(std::move(filter));
    }
    // Accepted and ignored; no case here depends on this filter.
    void SetIsFilterFaixaEtaria(bool) override { }
    void SetIsFilterDependenteAtivo(bool) override { }
    // A non-empty function switches findByFilterToDataSet to the member request.
    void SetProcBeforeFillDependente(std::function<void()> AValue) override
    {
        m_procBeforeFillDependente = std::move(AValue);
    }
    // Kept only for the member request's search text; plain lists take their text elsewhere.
    void SetTextSearch(const QString &AValue) override { m_textSearch = AValue; }

protected:
    // Adds the base columns, then one column per own member of the row class, named by
    // convertClassPropToTableField in upper case (Codigo gives CODIGO). Int64 maps to LargeInt,
    // Double to Float ",0.00", Boolean to Boolean, DateTime to DateTime "dd/mm/yyyy", and every
    // other kind to a 100-wide String.
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        for (const auto &member : m_entidade.Row().OwnMembers()) {
            const QString name = TUtils::convertClassPropToTableField(member->Name()).toUpper();
            TField *field = nullptr;
            switch (member->Kind()) {
            case TMemberKind::Int64:
                field = DataSetInfo().AddField(name, TFieldType::LargeInt);
                break;
            case TMemberKind::Double:
                field = DataSetInfo().AddField(name, TFieldType::Float);
                field->SetDisplayFormat(QStringLiteral(",0.00"));
                break;
            case TMemberKind::Boolean:
                field = DataSetInfo().AddField(name, TFieldType::Boolean);
                break;
            case TMemberKind::DateTime:
                field = DataSetInfo().AddField(name, TFieldType::DateTime);
                field->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
                break;
            default:
                field = DataSetInfo().AddField(name, TFieldType::String, 100);
            }
            // Looked up after the type's default, so an Entidade format wins: TBancoDto's Codigo
            // gets "000" even though its type gives none.
            const auto format = m_entidade.Formats.find(name);
            if (format != m_entidade.Formats.end())
                field->SetDisplayFormat(format->second);
        }
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    // A fresh service per presenter, named after Entidade::Service and building records of the
    // same row class, so finders reached through it answer with that entity's rows.
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TCatalogoService>(QLatin1String(m_entidade.Service),
                                                  m_entidade.Row());
    }

private:
    // Reference into entidades(); supplies the row class, the service name and the column formats.
    const Entidade &m_entidade;
    // Empty unless a member lookup installs one; findByFilterToDataSet tests it to choose its
    // branch.
    std::function<void()> m_procBeforeFillDependente;
    QString m_textSearch;
};

// Registers the stand-ins for one test and removes them after it, so no other test sees them.
class Registrations
{
public:
    // Registers a factory under the presenter's class name. The lambda captures AEntidade by
    // reference, so callers pass elements of entidades() and nothing shorter-lived. The
    // registration ends when this object is destroyed.
    void presenter(const Entidade &AEntidade)
    {
        m_items.push_back(std::make_unique<TClassRegistration>(
            QLatin1String(AEntidade.Presenter),
            TPresenterFactory([&AEntidade]() -> std::unique_ptr<TBasePresenter> {
                return TBasePresenter::Create<TCatalogoPresenter>(AEntidade);
            })));
    }
    // Makes the row class known to the registry by its static info; a lookup whose row class is
    // not registered refuses to run, as MissingPresenterOrRowClassIsNamedAndNothingIsAsked shows.
    void row(const Entidade &AEntidade)
    {
        m_items.push_back(std::make_unique<TClassRegistration>(AEntidade.Row()));
    }
    // Every presenter, and every row class but the user's and the company's, which core has.
    void all()
    {
        for (const Entidade &entidade : entidades()) {
            presenter(entidade);
            // Compared by address of the static class info, which is unique per class.
            if (&entidade.Row() != &TUsuarioDto::StaticClassInfo()
                && &entidade.Row() != &TEmpresaDto::StaticClassInfo())
                row(entidade);
        }
    }

private:
    // Each element undoes its own registration when destroyed, so the registrations end with the
    // owning fixture or local.
    std::vector<std::unique_ptr<TClassRegistration>> m_items;
};

// Linear search by presenter name. An unknown name throws logic_error carrying that name, so a
// misspelt test fails at once.
const Entidade &entidade(const char *APresenter)
{
    for (const Entidade &e : entidades()) {
        if (std::string(e.Presenter) == APresenter)
            return e;
    }
    throw std::logic_error(APresenter);
}

// Every test starts with a caption "Campo", an edit and an item control on a layout inside the
// main window. ProcPesquisa records what the lookup hands back, and registrations holds whatever
// the test registers.
class CatalogoTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        // Its result is dropped; the call comes before the main window's layout is used on the
        // next line.
        principal();
        host = new TLayout(principal().LayoutPrincipal, QStringLiteral("LayoutHost"));
        caption = new TLabel(host, QStringLiteral("LabelCampo"));
        caption->setText(QStringLiteral("Campo"));
        edit = new TEdit(host, QStringLiteral("EditCampo"));
        // Becomes the first part of the caption the lookup writes, as in "Campo - ID: 5".
        item.TitleControl = QStringLiteral("Campo");
        item.SetControl(edit);
        item.CaptionControl = caption;
        // Marker value: a lookup that sets no OtherInfo leaves "ANTES", which many cases expect.
        item.OtherInfo = QStringLiteral("ANTES");
        // Only epSearch events count. found can therefore grow by one per hand-back, and the tests
        // check for exactly one.
        item.ProcPesquisa = [this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            if (AEvent != TTypeEventProc::epSearch)
                return;
            found << ARecord->Id;
            foundClass = ARecord->ClassInfo().Name();
            // The rows the search window offered, read while it still stands.
            if (TFormBasePesquisa *form = window())
                rowTexts = shownRows(form);
        };
    }

    // Collects the description label of each adapter row in the scroll box's order, skipping
    // controls of any other type.
    static QStringList shownRows(TFormBasePesquisa *form)
    {
        QStringList texts;
        for (QWidget *control : form->VertScrollBoxDados->controls()) {
            if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control))
                texts << row->LabelDescricao->text();
        }
        return texts;
    }
    // OpenedPesquisa is a guarded pointer that becomes null once the lookup is deleted, so this
    // returns null before a search opens and after it ends.
    static TFormBasePesquisa *window()
    {
        TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
        return pesquisa ? pesquisa->FormPesquisa() : nullptr;
    }
    // Pending deferred deletions are flushed first; without that a finished lookup that has only
    // scheduled its deletion would still count as open.
    static bool lookupEnded()
    {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }
    // Order matters: class and fixed filter are set before the text, and ClickSearch then starts
    // the lookup with the edit's text.
    void search(const QString &AClass, const QString &AText, const QString &AFixFilter)
    {
        item.SetClassPesquisa(AClass);
        item.ValueFixFilter = AFixFilter;
        edit->setText(AText);
        item.ClickSearch();
    }

    // Declared first among the members, so it is destroyed last and the test's registrations end
    // with the fixture.
    Registrations registrations;
    TLayout *host = nullptr;
    TLabel *caption = nullptr;
    TEdit *edit = nullptr;
    TItemControl item;
    // One id per epSearch event; an empty list after a search means nothing was taken.
    QList<std::int64_t> found;
    QString foundClass;
    QStringList rowTexts;
};

// Builds one-page list replies: listReply("[]", 0) gives {"total":0,"pages":1,"listHelper":[]}.
std::string listReply(const std::string &rows, int total)
{
    return "{\"total\":" + std::to_string(total) + ",\"pages\":1,\"listHelper\":" + rows + "}";
}

// --- The catalogue ----------------------------------------------------------------------------

struct CatalogoCase
{
    const char *name;
    // Lookup class the item is pointed at, such as "TPesquisaBanco".
    const char *pesquisa;
    const char *listPath; // the search window's list request
    const char *fixFilter; // the caller's fixed filter
    bool fixFilterSent; // list and fetch carry it as "fix-filter"
    const char *rows; // the back end's list rows
    std::vector<const char *> rowTexts; // the rows offered, in order
    const char *fetchPath; // the fetch of the first offered row
    const char *record; // its reply
    // Text the edit must show after the record is taken.
    const char *editText;
    const char *otherInfo; // "ANTES" is left alone
    // Caption expected afterwards: the title plus the lookup's key label, "Campo - ID: 5" or
    // "Campo - Código: 01".
    const char *caption;
    const char *recordClass; // the class of the record handed back
    // Searched for with find; the default empty text is found at position 0, so cases without a
    // body expectation always pass this check.
    const char *listBody = ""; // a text the list request's body carries
};
// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const CatalogoCase &row, std::ostream *os)
{
    *os << row.name;
}

class CatalogoCaseTest : public CatalogoTest, public ::testing::WithParamInterface<CatalogoCase>
{
};

TEST_P(CatalogoCaseTest, ListsTheRowsAndHandsTheChosenRecordBack)
{
    const CatalogoCase &c = GetParam();
    registrations.all();
    // The total is the number of "\"id\"" occurrences in the rows text: two rows give 2. It must
    // match, since the reply's total is read by the lookup.
    int total = 0;
    for (std::size_t at = 0; (at = std::string(c.rows).find("\"id\"", at)) != std::string::npos;
         ++at)
        ++total;
    // The list and the fetch of the chosen row are the only routes the test serves.
    backend.on("GET", c.listPath, FakeReply::json(listReply(c.rows, total)));
    backend.on("GET", c.fetchPath, FakeReply::json(c.record));

    // The text is typed in lower case; the list request must carry it upper-cased as "ABC".
    search(QLatin1String(c.pesquisa), QStringLiteral("abc"), QLatin1String(c.fixFilter));
    // One row offered is chosen by itself; several show the window, where the first is picked.
    ASSERT_TRUE(
        waitFor([this] { return !found.isEmpty() || principal().LayoutApoio->isVisible(); }));
    if (found.isEmpty()) {
        // Waits for the controls to be enabled, so the rows have been filled before the first one
        // is read.
        ASSERT_TRUE(waitFor([] { return window()->LayoutControlsForm->isEnabled(); }));
        auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(
            window()->VertScrollBoxDados->controls().first());
        ASSERT_NE(row, nullptr);
        row->SpeedButtonSelect->click();
    }
    // The checks below run after the lookup is deleted, so nothing it still does afterwards can
    // change the item.
    ASSERT_TRUE(waitFor([] { return lookupEnded(); }));

    const auto list = backend.last("GET", c.listPath);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->param("search"), "ABC");
    const auto fetch = backend.last("GET", c.fetchPath);
    ASSERT_TRUE(fetch.has_value());
    // Both requests must agree: either both send the fixed filter as "fix-filter" or neither does.
    // Cases such as "F", or the "08" of the Conta case, expect it left off.
    for (const auto &request : { *list, *fetch }) {
        if (c.fixFilterSent)
            EXPECT_EQ(request.param("fix-filter"), c.fixFilter) << request.path;
        else
            EXPECT_FALSE(request.hasParam("fix-filter")) << request.path;
    }
    EXPECT_NE(list->body.find(c.listBody), std::string::npos) << list->body;

    QStringList expected;
    for (const char *text : c.rowTexts)
        expected << QString::fromUtf8(text);
    // Rows the lookup leaves out do not appear: the plan whose end date has passed, and the holder
    // in the member case. Multi-line texts use "\r\n".
    EXPECT_EQ(rowTexts, expected);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(foundClass, QLatin1String(c.recordClass));
    // The id written to the item must be the one handed to ProcPesquisa.
    EXPECT_EQ(item.Id, found.first());
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.editText));
    EXPECT_EQ(item.OtherInfo, QString::fromUtf8(c.otherInfo));
    EXPECT_EQ(caption->text(), QString::fromUtf8(c.caption));
    // A case counts as passed only if no dialog appeared along the way.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// One entry per lookup. Worked expectations: the first person's long name is cut to 25 characters,
// while the falecido lookup shows it whole; the parcel lookup cuts it to 20 after "Nome: ".
// Document-type, chart-of-accounts, account and API-integration rows show the id padded to ten
// digits. Member CPF/CNPJs are shown formatted by length. OtherInfo values joined by ";" come from
// the fetched record, not the list row.
const CatalogoCase catalogoCases[] = {
    { "UnidadeFederativa",
      "TPesquisaUnidadeFederativa",
      "/unidade-federativa",
      "F",
      false,
      R"([{"id":5,"nome":"SAO PAULO"}])",
      { "SAO PAULO" },
      "/unidade-federativa/pesquisa/5",
      R"({"id":5,"nome":"SAO PAULO"})",
      "SAO PAULO",
      "ANTES",
      "Campo - ID: 5",
      "TUnidadeFederativaDto" },
    { "Municipio",
      "TPesquisaMunicipio",
      "/municipio",
      "F",
      false,
      R"([{"id":6,"nome":"CAMPINAS","uf":"SP"}])",
      { "CAMPINAS-SP" },
      "/municipio/pesquisa/6",
      R"({"id":6,"nome":"CAMPINAS","uf":"SP"})",
      "CAMPINAS",
      "SP",
      "Campo - ID: 6",
      "TMunicipioDto" },
    { "Bairro",
      "TPesquisaBairro",
      "/bairro",
      "F",
      false,
      R"([{"id":7,"bairro":"CENTRO","municipio":"CAMPINAS","uf":"SP"}])",
      { "CENTRO\r\nCAMPINAS-SP" },
      "/bairro/pesquisa/7",
      R"({"id":7,"bairro":"CENTRO","municipio":"CAMPINAS","uf":"SP"})",
      "CENTRO",
      "CAMPINAS;SP",
      "Campo - ID: 7",
      "TBairroDto" },
    { "Logradouro",
      "TPesquisaLogradouro",
      "/logradouro",
      "F",
      false,
      R"([{"id":8,"logradouro":"RUA A","bairro":"CENTRO","municipio":"CAMPINAS","uf":"SP"}])",
      { "RUA A\r\nCAMPINAS - SP\r\nBairro: CENTRO" },
      "/logradouro/pesquisa/8",
      R"({"id":8,"logradouro":"RUA A","bairro":"CENTRO","municipio":"CAMPINAS","uf":"SP"})",
      "RUA A",
      "CENTRO;CAMPINAS;SP",
      "Campo - ID: 8",
      "TLogradouroDto" },
    { "PerfilPermissao",
      "TPesquisaPerfilPermissao",
      "/perfil-permissao",
      "F",
      false,
      R"([{"id":9,"descricao":"CAIXA"}])",
      { "CAIXA" },
      "/perfil-permissao/pesquisa/9",
      R"({"id":9,"descricao":"CAIXA"})",
      "CAIXA",
      "ANTES",
      "Campo - ID: 9",
      "TPerfilPermissaoDto" },
    { "Lista",
      "TPesquisaLista",
      "/lista-sistema",
      "SEXO",
      true,
      R"([{"id":4,"codigo":"01","descricao":"MASCULINO","tipo":"SEXO"}])",
      { "MASCULINO" },
      "/lista-sistema/pesquisa/4",
      R"({"id":4,"codigo":"01","descricao":"MASCULINO"})",
      "MASCULINO",
      "01",
      "Campo - Código: 01",
      "TListaSistemaDto" },
    { "Carencia",
      "TPesquisaCarencia",
      "/carencia",
      "F",
      false,
      R"([{"id":10,"descricao":"PADRAO","codigoTipo":"02","tipo":"DIAS"}])",
      { "PADRAO\r\n02-DIAS" },
      "/carencia/pesquisa/10",
      R"({"id":10,"descricao":"PADRAO","tipo":"DIAS"})",
      "PADRAO",
      "DIAS",
      "Campo - ID: 10",
      "TCarenciaDto" },
    { "ServicoKitAndPlain",
      "TPesquisaServico",
      "/servico",
      "SRV",
      true,
      R"([{"id":11,"descricao":"VELORIO","valor":1250.5,"isServicoKit":true},
          {"id":12,"descricao":"COROA","valor":80,"isServicoKit":false}])",
      { "VELORIO\r\nValor: 1.250,50 - Serviço Kit", "COROA\r\nValor: 80,00" },
      "/servico/pesquisa/11",
      R"({"id":11,"descricao":"VELORIO","valor":1250.5,"baseUtilizacao":3})",
      "VELORIO",
      "3;1250,5",
      "Campo - ID: 11",
      "TServicoDto" },
    { "PlanoPastEndDateNotListed",
      "TPesquisaPlano",
      "/plano",
      "PLA",
      true,
      R"([{"id":13,"descricao":"OURO","valor":100,"valorParcela":45.9,"formaCobranca":"CARNE"},
          {"id":14,"descricao":"PRATA","valor":80,"valorParcela":30,"formaCobranca":"BOLETO",
           "dataFinal":"2001-02-03T12:00:00.000Z"},
          {"id":15,"descricao":"BRONZE","valor":50,"valorParcela":20,"formaCobranca":"PIX",
           "dataFinal":"2999-02-03T12:00:00.000Z"}])",
      { "OURO\r\nBase de Cálculo para Carência: 100,00\r\nValor Parcela: 45,90 - Cobrança: CARNE",
        "BRONZE\r\nBase de Cálculo para Carência: 50,00\r\nValor Parcela: 20,00 - Cobrança: PIX" },
      "/plano/pesquisa/13",
      R"({"id":13,"descricao":"OURO","valor":100,"valorParcela":45.9})",
      "OURO",
      "100;45,9",
      "Campo - ID: 13",
      "TPlanoDto" },
    { "PessoaWithAndWithoutContract",
      "TPesquisaPessoa",
      "/pessoa",
      "NEP",
      true,
      R"([{"id":16,"nome":"ANA MARIA DA SILVA SAURO PEREIRA DE SOUZA","cpfCnpj":"12345678909",
           "numeroContrato":0},
          {"id":17,"nome":"BETO","cpfCnpj":"98765432100","numeroContrato":1234}])",
      { "ANA MARIA DA SILVA SAURO \r\nCPF/CNPJ: 12345678909",
        "BETO\r\nCPF/CNPJ: 98765432100\r\nContrato: 1234" },
      "/pessoa/pesquisa/16",
      R"({"id":16,"nome":"ANA MARIA","dataNascimento":"1980-05-17T12:00:00.000Z"})",
      "ANA MARIA",
      "17/05/1980",
      "Campo - ID: 16",
      "TPessoaDto" },
    { "PessoaFalecido",
      "TPesquisaPessoaFalecido",
      "/pessoa",
      "NCT",
      true,
      R"([{"id":18,"nome":"ANA MARIA DA SILVA SAURO PEREIRA DE SOUZA","cpfCnpj":"123",
           "dataNascimento":"1950-01-02T12:00:00.000Z","numeroContrato":77,
           "dependenteAtivo":false,"parentesco":"MAE"},
          {"id":19,"nome":"BETO","cpfCnpj":"456","numeroContrato":78,"dependenteAtivo":true,
           "parentesco":"PAI"}])",
      { "ANA MARIA DA SILVA SAURO PEREIRA DE SOUZA\r\nCPF/CNPJ: 123\r\nNasc.: 02/01/1950\r\n"
        "Desativado no Contrato: 77 - MAE",
        "BETO\r\nCPF/CNPJ: 456\r\nAtivo no Contrato: 78 - PAI" },
      "/pessoa/pesquisa/18",
      R"({"id":18,"nome":"ANA MARIA","dataNascimento":"1950-01-02T12:00:00.000Z"})",
      "ANA MARIA",
      "02/01/1950",
      "Campo - ID: 18",
      "TPessoaDto" },
    { "Motivo",
      "TPesquisaMotivo",
      "/motivo",
      "CANCELAMENTO",
      true,
      R"([{"id":20,"descricao":"MUDANCA"}])",
      { "MUDANCA" },
      "/motivo/pesquisa/20",
      R"({"id":20,"descricao":"MUDANCA"})",
      "MUDANCA",
      "ANTES",
      "Campo - ID: 20",
      "TMotivoDto" },
    { "Funcao",
      "TPesquisaFuncao",
      "/funcao",
      "F",
      false,
      R"([{"id":21,"descricao":"COBRADOR"}])",
      { "COBRADOR" },
      "/funcao/pesquisa/21",
      R"({"id":21,"descricao":"COBRADOR"})",
      "COBRADOR",
      "ANTES",
      "Campo - ID: 21",
      "TFuncaoDto" },
    { "Equipe",
      "TPesquisaEquipe",
      "/equipe",
      "F",
      false,
      R"([{"id":22,"descricao":"NORTE"}])",
      { "NORTE" },
      "/equipe/pesquisa/22",
      R"({"id":22,"descricao":"NORTE"})",
      "NORTE",
      "ANTES",
      "Campo - ID: 22",
      "TEquipeDto" },
    { "Especialidade",
      "TPesquisaEspecialidade",
      "/especialidade",
      "F",
      false,
      R"([{"id":23,"descricao":"CLINICO"}])",
      { "CLINICO" },
      "/especialidade/pesquisa/23",
      R"({"id":23,"descricao":"CLINICO"})",
      "CLINICO",
      "ANTES",
      "Campo - ID: 23",
      "TEspecialidadeDto" },
    { "Empresa",
      "TPesquisaEmpresa",
      "/empresa",
      "F",
      false,
      R"([{"id":24,"empresa":"ZUNTA LTDA"}])",
      { "ZUNTA LTDA" },
      "/empresa/pesquisa/24",
      R"({"id":24,"empresa":"ZUNTA LTDA","cpfCnpj":"11222333000181"})",
      "ZUNTA LTDA",
      "11222333000181",
      "Campo - ID: 24",
      "TEmpresaDto" },
    { "Colaborador",
      "TPesquisaColaborador",
      "/colaborador",
      "COB",
      true,
      R"([{"id":25,"colaborador":"JOAO"}])",
      { "JOAO" },
      "/colaborador/pesquisa/25",
      R"({"id":25,"colaborador":"JOAO"})",
      "JOAO",
      "ANTES",
      "Campo - ID: 25",
      "TColaboradorDto" },
    { "NumeroSorteio",
      "TPesquisaNumeroSorteio",
      "/numero-sorteio",
      "F",
      false,
      R"([{"id":26,"numero":"00123"}])",
      { "00123" },
      "/numero-sorteio/pesquisa/26",
      R"({"id":26,"numero":"00123"})",
      "00123",
      "ANTES",
      "Campo - ID: 26",
      "TNumeroSorteioDto" },
    { "Relatorio",
      "TPesquisaRelatorio",
      "/relatorio",
      "CONTRATO",
      true,
      R"([{"id":27,"descricaoUsuario":"CARTEIRINHAS"}])",
      { "CARTEIRINHAS" },
      "/relatorio/pesquisa/27",
      R"({"id":27,"descricaoUsuario":"CARTEIRINHAS"})",
      "CARTEIRINHAS",
      "ANTES",
      "Campo - ID: 27",
      "TRelatorioDto" },
    { "Seguradora",
      "TPesquisaSeguradora",
      "/seguradora",
      "F",
      false,
      R"([{"id":28,"seguradora":"VIDA SA"}])",
      { "VIDA SA" },
      "/seguradora/pesquisa/28",
      R"({"id":28,"seguradora":"VIDA SA","codigoContrato":"C-9"})",
      "VIDA SA",
      "C-9",
      "Campo - ID: 28",
      "TSeguradoraDto" },
    { "Carteira",
      "TPesquisaCarteira",
      "/carteira",
      "F",
      false,
      R"([{"id":29,"descricao":"ZONA SUL"}])",
      { "ZONA SUL" },
      "/carteira/pesquisa/29",
      R"({"id":29,"descricao":"ZONA SUL"})",
      "ZONA SUL",
      "ANTES",
      "Campo - ID: 29",
      "TCarteiraDto" },
    { "Classes",
      "TPesquisaClasses",
      "/classes",
      "F",
      false,
      R"([{"id":30,"nomeClasse":"TPessoa","descricaoClasse":"PESSOAS"}])",
      { "PESSOAS" },
      "/classes/pesquisa/30",
      R"({"id":30,"nomeClasse":"TPessoa","descricaoClasse":"PESSOAS"})",
      "PESSOAS",
      "ANTES",
      "Campo - ID: 30",
      "TClassesDto" },
    { "Comissao",
      "TPesquisaComissao",
      "/comissao",
      "F",
      false,
      R"([{"id":31,"descricao":"VENDAS"}])",
      { "VENDAS" },
      "/comissao/pesquisa/31",
      R"({"id":31,"descricao":"VENDAS"})",
      "VENDAS",
      "ANTES",
      "Campo - ID: 31",
      "TComissaoDto" },
    { "Banco",
      "TPesquisaBanco",
      "/banco",
      "F",
      false,
      R"([{"id":32,"nome":"BANCO DO BRASIL","codigo":1}])",
      { "BANCO DO BRASIL\r\n001" },
      "/banco/pesquisa/32",
      R"({"id":32,"nome":"BANCO DO BRASIL","codigo":1})",
      "BANCO DO BRASIL",
      "1",
      "Campo - ID: 32",
      "TBancoDto" },
    { "Agencia",
      "TPesquisaAgencia",
      "/agencia",
      "F",
      false,
      R"([{"id":33,"nome":"CENTRO","numero":42}])",
      { "CENTRO\r\n0042" },
      "/agencia/pesquisa/33",
      R"({"id":33,"nome":"CENTRO","numero":42})",
      "CENTRO",
      "42",
      "Campo - ID: 33",
      "TAgenciaDto" },
    { "TipoDocumento",
      "TPesquisaTipoDocumento",
      "/tipo-documento",
      "F",
      false,
      R"([{"id":34,"descricao":"BOLETO"}])",
      { "BOLETO\r\n0000000034" },
      "/tipo-documento/pesquisa/34",
      R"({"id":34,"descricao":"BOLETO"})",
      "BOLETO",
      "ANTES",
      "Campo - ID: 34",
      "TTipoDocumentoDto" },
    { "PlanoContas",
      "TPesquisaPlanoContas",
      "/plano-contas",
      "R",
      true,
      R"([{"id":35,"descricao":"RECEITAS"}])",
      { "RECEITAS\r\n0000000035" },
      "/plano-contas/pesquisa/35",
      R"({"id":35,"descricao":"RECEITAS"})",
      "RECEITAS",
      "ANTES",
      "Campo - ID: 35",
      "TPlanoContasDto" },
    { "ContratoActiveOnlyWithNumberCaption",
      "TPesquisaContrato",
      "/contrato",
      "F",
      false,
      R"([{"id":36,"codigo":77,"titular":"ANA"}])",
      { "ANA" },
      "/contrato/pesquisa/36",
      R"({"id":36,"codigo":77,"titular":"ANA","idTitular":501})",
      "ANA",
      "501",
      "Campo - Número: 77",
      "TContratoDto",
      R"("apenasContratosAtivos":"-1#SIM")" },
    { "Conta",
      "TPesquisaConta",
      "/conta",
      "08",
      false,
      R"([{"id":37,"descricao":"CAIXA GERAL"}])",
      { "CAIXA GERAL\r\n0000000037" },
      "/conta/pesquisa/37",
      R"({"id":37,"descricao":"CAIXA GERAL"})",
      "CAIXA GERAL",
      "ANTES",
      "Campo - ID: 37",
      "TContaDto" },
    { "Convenio",
      "TPesquisaConvenio",
      "/convenio",
      "F",
      false,
      R"([{"id":38,"pessoa":"FARMACIA","segmento":"SAUDE","desconto":12.5}])",
      { "FARMACIA\r\nSegmento: SAUDE\r\nDesconto: 12,50" },
      "/convenio/pesquisa/38",
      R"({"id":38,"pessoa":"FARMACIA","segmento":"SAUDE","desconto":1234.5})",
      "FARMACIA",
      "1.234,50;SAUDE",
      "Campo - ID: 38",
      "TConvenioDto" },
    { "DependenteContratoNeverTheHolder",
      "TPesquisaDependenteContratoSemTitular",
      "/dependente-contrato/ativo/321",
      "321",
      false,
      R"([{"id":39,"pessoa":"FILHO","cpfCnpj":"12345678909","parentesco":"FILHO",
           "codigoParentesco":"03"},
          {"id":40,"pessoa":"TITULAR","cpfCnpj":"98765432100","parentesco":"TITULAR",
           "codigoParentesco":"01"},
          {"id":41,"pessoa":"ESPOSA","cpfCnpj":"11222333000181","parentesco":"CONJUGE",
           "codigoParentesco":"02"}])",
      { "FILHO\r\nCPF/CNPJ: 123.456.789-09\r\nPARENTESCO: FILHO",
        "ESPOSA\r\nCPF/CNPJ: 11.222.333/0001-81\r\nPARENTESCO: CONJUGE" },
      "/dependente-contrato/pesquisa/39",
      R"({"id":39,"pessoa":"FILHO"})",
      "FILHO",
      "ANTES",
      "Campo - ID: 39",
      "TDependenteContratoDto" },
    { "IntegracaoApiFinanceira",
      "TPesquisaIntegracaoApiFinanceira",
      "/integracao-api-financeira",
      "F",
      false,
      R"([{"id":42,"descricao":"PIX"}])",
      { "PIX\r\n0000000042" },
      "/integracao-api-financeira/pesquisa/42",
      R"({"id":42,"descricao":"PIX"})",
      "PIX",
      "ANTES",
      "Campo - ID: 42",
      "TIntegracaoApiFinanceiraDto" },
    { "OrdemServico",
      "TPesquisaOrdemServico",
      "/ordem-servico",
      "F",
      false,
      R"([{"id":43,"contratante":"ANA","dataNascimento":"1950-01-02T12:00:00.000Z",
           "data":"2024-03-05T12:00:00.000Z","valorTotal":1500},
          {"id":44,"contratante":"BETO","data":"2024-03-06T12:00:00.000Z","valorTotal":20}])",
      { "ANA\r\nData de Nascimento: 02/01/1950\r\nData O.S: 05/03/2024 - R$1.500,00",
        "BETO\r\nData O.S: 06/03/2024 - R$20,00" },
      "/ordem-servico/pesquisa/43",
      R"({"id":43,"contratante":"ANA"})",
      "ANA",
      "ANTES",
      "Campo - ID: 43",
      "TOrdemServicoDto" },
    { "ParcelaBaixaSimplificada",
      "TPesquisaParcelaBaixaSimplificada",
      "/parcela-baixa-simplificada",
      "F",
      false,
      R"([{"id":45,"nome":"ANA MARIA DA SILVA SAURO","vencimento":"2024-03-10T12:00:00.000Z",
           "numeroDocumento":"D-1","valor":59.9}])",
      { "Nome: ANA MARIA DA SILVA S\r\nVencto: 10/03/2024\r\nDoc: D-1 - Valor: 59,90" },
      "/parcela-baixa-simplificada/pesquisa/45",
      R"({"id":45,"nome":"ANA MARIA","numeroContrato":55})",
      "ANA MARIA",
      "ANTES",
      "Campo - Contrato: 55",
      "TParcelaBaixaSimplificadaDto" },
    { "Usuario",
      "TPesquisaUsuario",
      "/usuario",
      "F",
      false,
      R"([{"id":46,"nome":"ADMIN"}])",
      { "ADMIN" },
      "/usuario/pesquisa/46",
      R"({"id":46,"nome":"ADMIN"})",
      "ADMIN",
      "ANTES",
      "Campo - ID: 46",
      "TUsuarioDto" },
    { "Veiculo",
      "TPesquisaVeiculo",
      "/veiculo",
      "F",
      false,
      R"([{"id":47,"modelo":"SPRINTER","marca":"MB","placa":"ABC1D23"}])",
      { "SPRINTER\r\nMarca: MB\r\nPlaca: ABC1D23" },
      "/veiculo/pesquisa/47",
      R"({"id":47,"modelo":"SPRINTER"})",
      "SPRINTER",
      "ANTES",
      "Campo - ID: 47",
      "TVeiculoDto" },
    { "CemiterioRua",
      "TPesquisaCemiterioRua",
      "/cemiterio-rua",
      "F",
      false,
      R"([{"id":48,"descricao":"RUA 1"}])",
      { "RUA 1" },
      "/cemiterio-rua/pesquisa/48",
      R"({"id":48,"descricao":"RUA 1"})",
      "RUA 1",
      "ANTES",
      "Campo - ID: 48",
      "TCemiterioRuaDto" },
    { "CemiterioBloco",
      "TPesquisaCemiterioBloco",
      "/cemiterio-bloco",
      "F",
      false,
      R"([{"id":49,"descricao":"BLOCO B","rua":"RUA 1"}])",
      { "BLOCO B\r\nRua: RUA 1" },
      "/cemiterio-bloco/pesquisa/49",
      R"({"id":49,"descricao":"BLOCO B","rua":"RUA 1"})",
      "BLOCO B",
      "RUA 1",
      "Campo - ID: 49",
      "TCemiterioBlocoDto" },
    { "CemiterioLocalTamanho",
      "TPesquisaCemiterioLocalTamanho",
      "/cemiterio-local-tamanho",
      "F",
      false,
      R"([{"id":50,"descricao":"GAVETA","quantidade":3}])",
      { "GAVETA\r\nQuantidade: 3" },
      "/cemiterio-local-tamanho/pesquisa/50",
      R"({"id":50,"descricao":"GAVETA"})",
      "GAVETA",
      "ANTES",
      "Campo - ID: 50",
      "TCemiterioLocalTamanhoDto" },
};
// Each instance is named after its case, so names must stay unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogo,
                         CatalogoCaseTest,
                         ::testing::ValuesIn(catalogoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Two rows force the window. A row whose text fits is shown at int(0.8 × the default label size):
// a default of 10 gives 8.
TEST_F(CatalogoTest, SmallRowsShowTheirTextAtFourFifthsOfTheSize)
{
    registrations.all();
    backend.on("GET",
               "/classes",
               FakeReply::json(listReply(R"([{"id":1,"descricaoClasse":"A"},
                                             {"id":2,"descricaoClasse":"B"}])",
                                         2)));
    search(QStringLiteral("TPesquisaClasses"), QStringLiteral("abc"), QString());
    ASSERT_TRUE(waitFor([this] { return principal().LayoutApoio->isVisible(); }));
    auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(
        window()->VertScrollBoxDados->controls().first());
    ASSERT_NE(row, nullptr);
    // A frame built with defaults gives the reference size the listed row is compared with.
    const TFrameBaseAdapterPesquisa plain;
    EXPECT_EQ(row->LabelDescricao->fontSize(), int(plain.LabelDescricao->fontSize() * 0.8));
    // Closing without choosing must still end the lookup.
    window()->SpeedButtonClose->click();
    EXPECT_TRUE(waitFor([] { return lookupEnded(); }));
}

// Without the holder nothing is left: the search ends as one that found nothing, instead of
// waiting on a window that never shows.
TEST_F(CatalogoTest, MemberSearchFindingOnlyTheHolderEndsUnseen)
{
    // The reply holds only the holder, whose relationship code "01" is dropped, so no row is left
    // to offer.
    registrations.all();
    backend.on("GET",
               "/dependente-contrato/ativo/321",
               FakeReply::json(listReply(
                   R"([{"id":40,"pessoa":"TITULAR","cpfCnpj":"1","codigoParentesco":"01"}])", 1)));
    search(QStringLiteral("TPesquisaDependenteContratoSemTitular"),
           QStringLiteral("titular"),
           QStringLiteral("321"));

    ASSERT_TRUE(waitFor([] { return lookupEnded(); }));
    EXPECT_FALSE(principal().LayoutApoio->isVisible());
    EXPECT_TRUE(principal().LayoutPrincipal->isEnabled());
    // Nothing offered, so the holder's record is never fetched.
    EXPECT_EQ(backend.count("GET", "/dependente-contrato/pesquisa/40"), 0u);
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
}

// The back end answers an id it does not know with a JSON error text: no record comes of it.
TEST_F(CatalogoTest, UnknownIdIsNoRecord)
{
    // No list route is served; the digits "99" go straight to the fetch of that id.
    registrations.all();
    backend.on("GET",
               "/motivo/pesquisa/99",
               FakeReply::json(R"({"error":"Registro não encontrado"})", 404));
    search(QStringLiteral("TPesquisaMotivo"), QStringLiteral("99"), QStringLiteral("BAIXA"));
    // Pending deletions are flushed so the lookup's outcome is settled before it is read.
    FlushDeletes();

    // Even a direct fetch by id carries the lookup's fixed filter.
    EXPECT_EQ(backend.last("GET", "/motivo/pesquisa/99")->param("fix-filter"), "BAIXA");
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
    // A failed lookup leaves the caption at its bare title.
    EXPECT_EQ(caption->text(), QStringLiteral("Campo"));
}

// --- What the search leaves out is never taken by a typed id --------------------------------

// A lookup whose search leaves rows out (a row of another kind than its fixed filter, a rule of
// its own): the person types the id (a system list: the code) of a record. A row the search
// leaves out is refused as not found, taken by nothing; one it offers is taken. The same record
// the edit already holds (a stored record opened) is shown whatever the rule says, and the
// search window lists the rows as the typed id is judged.
struct TypedCase
{
    // Becomes the instance name, as in TypedIdTest/PlanoEnded.
    const char *name;
    const char *pesquisa;
    // Empty for the contract lookup, which filters by its own rule.
    const char *fixFilter;
    // Text put in the edit before search is clicked.
    const char *typed;
    const char *fetchPath; // the read of the typed id (a system list's code: id 0)
    const char *record; // its reply
    // Whether the typed record must be taken (true) or refused as not found (false).
    bool taken;
    const char *listPath; // the search's list, whose rows are...
    const char *rows;
    std::vector<const char *> listed; // ...offered as these ids
};
// Prints a typed case by its name.
void PrintTo(const TypedCase &row, std::ostream *os)
{
    *os << row.name;
}

// The text with "{yesterday}", "{today}" and "{tomorrow}" written as the back end writes a date,
// each day counted from the clock the lookups judge an end date by, read now.
std::string onTheDays(const char *AText)
{
    // Works on a copy; the literal passed in is left untouched.
    std::string text(AText);
    // Today is taken from the same Date() clock the lookups compare end dates with, so the cases
    // hold on any day the tests run.
    const QDate today = DateTimeToQDateTime(Date()).date();
    for (const auto &[name, days] : { std::pair { "{yesterday}", -1 },
                                      std::pair { "{today}", 0 },
                                      std::pair { "{tomorrow}", 1 } }) {
        // The date is written at midnight in the back end's format; "{yesterday}" becomes today
        // minus one day.
        const std::string date = today.addDays(days)
                                     .toString(QStringLiteral("yyyy-MM-ddT00:00:00.000Z"))
                                     .toStdString();
        // Replaces every occurrence, searching again from the start each time; a written date
        // never contains a placeholder, so the loop ends.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, std::strlen(name), date);
    }
    return text;
}

class TypedIdTest : public CatalogoTest, public ::testing::WithParamInterface<TypedCase>
{
protected:
    // The ids of the rows the search window shows for a text.
    QStringList listedIds(const TypedCase &c)
    {
        // Clears what the first search left, so the lookup starts with an empty text.
        found.clear();
        edit->clear();
        search(QLatin1String(c.pesquisa), QString(), QLatin1String(c.fixFilter));
        // Sentinel strings instead of an assertion: the returned list then fails the comparison
        // and names which wait gave up.
        if (!waitFor([] { return window() && window()->LayoutControlsForm->isEnabled(); }))
            return { QStringLiteral("no window") };
        // Searching inside the window for "a" makes it request the list route, whose rows are then
        // judged.
        window()->EditPesquisar->setText(QStringLiteral("a"));
        window()->SearchEditButtonPesquisar->click();
        if (!waitFor([] { return window() && window()->LayoutControlsForm->isEnabled(); }))
            return { QStringLiteral("the window ended") };
        // Lets the row widgets be built before they are read.
        waitIdle();
        QStringList ids;
        for (QWidget *control : window()->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control))
                ids << row->TagString;
        // Closed so the lookup ends and the next search starts from a clean state.
        window()->SpeedButtonClose->click();
        waitFor([] { return lookupEnded(); });
        return ids;
    }
};

TEST_P(TypedIdTest, IsTakenOnlyWhenTheSearchWouldOfferIt)
{
    const TypedCase &c = GetParam();
    registrations.all();
    // Placeholders in the record and the rows are replaced with dates counted from today before
    // serving.
    backend.on("GET", c.fetchPath, FakeReply::json(onTheDays(c.record)));
    int total = 0;
    for (std::size_t at = 0; (at = std::string(c.rows).find("\"id\"", at)) != std::string::npos;
         ++at)
        ++total;
    backend.on("GET", c.listPath, FakeReply::json(listReply(onTheDays(c.rows), total)));
    const QString typed = QString::fromUtf8(c.typed);

    // Typed and confirmed with Enter.
    search(QLatin1String(c.pesquisa), typed, QLatin1String(c.fixFilter));
    ASSERT_TRUE(waitFor([] { return lookupEnded(); }));
    // The typed id is read exactly once, whether it is taken or refused.
    ASSERT_EQ(backend.count("GET", c.fetchPath), 1u);
    if (c.taken) {
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(item.Id, found.first());
        // A taken record replaces the typed digits with its own text.
        EXPECT_NE(edit->text(), typed);
    } else {
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
        EXPECT_TRUE(found.isEmpty());
        EXPECT_EQ(item.Id, 0);
        // A refusal leaves the edit, OtherInfo and caption exactly as they were before the search.
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(item.OtherInfo, QStringLiteral("ANTES"));
        EXPECT_EQ(caption->text(), QStringLiteral("Campo"));
    }
    // Clears the message so the listing check below starts without it.
    dialogs.clearMessages();

    // The search lists its rows by the same rule.
    QStringList listed;
    for (const char *id : c.listed)
        listed << QString::fromUtf8(id);
    // The listing must agree with the typed verdict: every refused id is missing and every taken
    // id present.
    EXPECT_EQ(listedIds(c), listed);
}

// A record the edit already holds, left out of the search since it was chosen (a plan that has
// ended since it was sold), still shows when its record is opened.
TEST_P(TypedIdTest, TheRecordTheEditHoldsIsShownAsItIs)
{
    // Opening a stored record must show it even when a typed search would refuse it, as PlanoEnded
    // and ContratoCancelled do.
    const TypedCase &c = GetParam();
    registrations.all();
    // The record is held by its id (a system list's row too), read by that id.
    const qint64 id = QJsonDocument::fromJson(c.record).object().value("id").toInteger();
    QString held = QString::fromLatin1(c.fetchPath);
    // Keeps everything up to the last "/" and appends the id: "/lista-sistema/pesquisa/0" with id
    // 4 becomes "/lista-sistema/pesquisa/4", while "/plano/pesquisa/14" stays as it is.
    held = held.left(held.lastIndexOf(u'/') + 1) + QString::number(id);
    backend.on("GET", held.toStdString(), FakeReply::json(onTheDays(c.record)));
    item.SetClassPesquisa(QLatin1String(c.pesquisa));
    item.ValueFixFilter = QLatin1String(c.fixFilter);

    // Setting the value directly, instead of clicking search, is how a stored record is opened.
    item.SetValueControl(QString::number(id));
    ASSERT_TRUE(waitFor([] { return lookupEnded(); }));

    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(item.Id, id);
    // The record is handed back once and with its own id, with no warning.
    EXPECT_EQ(found.size(), 1);
}

// Placeholders are filled per run by onTheDays. Only 19 (ending tomorrow) and 16 (no end date)
// remain, listed in the reply's order.
const char *const kPlansEndingAroundToday
    = R"([{"id":17,"descricao":"PRATA","dataFinal":"{yesterday}"},
          {"id":18,"descricao":"OURO","dataFinal":"{today}"},
          {"id":19,"descricao":"DIAMANTE","dataFinal":"{tomorrow}"},
          {"id":16,"descricao":"BRONZE"}])";

// Each refused case lists the ids the search would offer, and its typed id must be absent from
// them. ListaOfAnotherType types code "04", read at id 0, and gets a row of another list type, so
// it is refused although the other list has its own "04".
const TypedCase typedCases[] = {
    { "PlanoEnded",
      "TPesquisaPlano",
      "PLA",
      "14",
      "/plano/pesquisa/14",
      R"({"id":14,"descricao":"PRATA","valor":80,"dataFinal":"2001-02-03T12:00:00.000Z"})",
      false,
      "/plano",
      R"([{"id":14,"descricao":"PRATA","dataFinal":"2001-02-03T12:00:00.000Z"},
          {"id":15,"descricao":"OURO","dataFinal":"2999-02-03T12:00:00.000Z"},
          {"id":16,"descricao":"BRONZE"}])",
      { "15", "16" } },
    { "PlanoEndingLater",
      "TPesquisaPlano",
      "PLA",
      "15",
      "/plano/pesquisa/15",
      R"({"id":15,"descricao":"OURO","valor":80,"dataFinal":"2999-02-03T12:00:00.000Z"})",
      true,
      "/plano",
      R"([{"id":15,"descricao":"OURO","dataFinal":"2999-02-03T12:00:00.000Z"},
          {"id":16,"descricao":"BRONZE"}])",
      { "15", "16" } },
    // A plan ends on its end date: ended yesterday or ending today it is no longer sold, ending
    // tomorrow it still is.
    { "PlanoEndedYesterday",
      "TPesquisaPlano",
      "PLA",
      "17",
      "/plano/pesquisa/17",
      R"({"id":17,"descricao":"PRATA","valor":80,"dataFinal":"{yesterday}"})",
      false,
      "/plano",
      kPlansEndingAroundToday,
      { "19", "16" } },
    { "PlanoEndingToday",
      "TPesquisaPlano",
      "PLA",
      "18",
      "/plano/pesquisa/18",
      R"({"id":18,"descricao":"OURO","valor":80,"dataFinal":"{today}"})",
      false,
      "/plano",
      kPlansEndingAroundToday,
      { "19", "16" } },
    { "PlanoEndingTomorrow",
      "TPesquisaPlano",
      "PLA",
      "19",
      "/plano/pesquisa/19",
      R"({"id":19,"descricao":"DIAMANTE","valor":80,"dataFinal":"{tomorrow}"})",
      true,
      "/plano",
      kPlansEndingAroundToday,
      { "19", "16" } },
    { "ContratoCancelled",
      "TPesquisaContrato",
      "",
      "36",
      "/contrato/pesquisa/36",
      R"({"id":36,"codigo":77,"titular":"ANA","isCancelado":true})",
      false,
      "/contrato",
      R"([{"id":36,"titular":"ANA","isCancelado":true},{"id":37,"titular":"BIA"},
          {"id":38,"titular":"CIDA","isCancelado":false}])",
      { "37", "38" } },
    { "ContratoActive",
      "TPesquisaContrato",
      "",
      "37",
      "/contrato/pesquisa/37",
      R"({"id":37,"codigo":78,"titular":"BIA","isCancelado":false})",
      true,
      "/contrato",
      R"([{"id":37,"titular":"BIA"},{"id":38,"titular":"CIDA"}])",
      { "37", "38" } },
    { "MembroTheHolder",
      "TPesquisaDependenteContratoSemTitular",
      "321",
      "40",
      "/dependente-contrato/pesquisa/40",
      R"({"id":40,"pessoa":"TITULAR","codigoParentesco":"01"})",
      false,
      "/dependente-contrato/ativo/321",
      R"([{"id":39,"pessoa":"FILHO","codigoParentesco":"03"},
          {"id":40,"pessoa":"TITULAR","codigoParentesco":"01"},
          {"id":41,"pessoa":"ESPOSA","codigoParentesco":"02"}])",
      { "39", "41" } },
    { "MembroOfAnotherContract",
      "TPesquisaDependenteContratoSemTitular",
      "321",
      "55",
      "/dependente-contrato/pesquisa/55",
      R"({"id":55,"pessoa":"VIZINHO","codigoParentesco":"03"})",
      false,
      "/dependente-contrato/ativo/321",
      R"([{"id":39,"pessoa":"FILHO","codigoParentesco":"03"},
          {"id":40,"pessoa":"TITULAR","codigoParentesco":"01"},
          {"id":41,"pessoa":"ESPOSA","codigoParentesco":"02"}])",
      { "39", "41" } },
    { "MembroOfTheContract",
      "TPesquisaDependenteContratoSemTitular",
      "321",
      "39",
      "/dependente-contrato/pesquisa/39",
      R"({"id":39,"pessoa":"FILHO","codigoParentesco":"03"})",
      true,
      "/dependente-contrato/ativo/321",
      R"([{"id":39,"pessoa":"FILHO","codigoParentesco":"03"},
          {"id":40,"pessoa":"TITULAR","codigoParentesco":"01"},
          {"id":41,"pessoa":"ESPOSA","codigoParentesco":"02"}])",
      { "39", "41" } },
    { "ListaOfAnotherType",
      "TPesquisaLista",
      "BAIXA_CONTRATO",
      "04",
      "/lista-sistema/pesquisa/0",
      R"({"id":4,"codigo":"04","descricao":"VIUVO","tipo":"ESTADO_CIVIL"})",
      false,
      "/lista-sistema",
      R"([{"id":4,"codigo":"04","descricao":"VIUVO","tipo":"ESTADO_CIVIL"},
          {"id":801,"codigo":"04","descricao":"OBITO","tipo":"BAIXA_CONTRATO"},
          {"id":802,"codigo":"05","descricao":"DESISTENCIA","tipo":"BAIXA_CONTRATO"}])",
      { "801", "802" } },
    { "ListaOfItsType",
      "TPesquisaLista",
      "BAIXA_CONTRATO",
      "04",
      "/lista-sistema/pesquisa/0",
      R"({"id":801,"codigo":"04","descricao":"OBITO","tipo":"BAIXA_CONTRATO"})",
      true,
      "/lista-sistema",
      R"([{"id":801,"codigo":"04","descricao":"OBITO","tipo":"BAIXA_CONTRATO"},
          {"id":802,"codigo":"05","descricao":"DESISTENCIA","tipo":"BAIXA_CONTRATO"}])",
      { "801", "802" } },
    { "MotivoOfAnotherKind",
      "TPesquisaMotivo",
      "09",
      "1",
      "/motivo/pesquisa/1",
      R"({"id":1,"descricao":"PEDIDO DE DEMISSAO","codigoTipoMotivo":"01"})",
      false,
      "/motivo",
      R"([{"id":1,"descricao":"PEDIDO DE DEMISSAO","codigoTipoMotivo":"01"},
          {"id":4,"descricao":"FINAL DE CONTRATO","codigoTipoMotivo":"09"},
          {"id":5,"descricao":"OUTRO MOTIVO"}])",
      { "4", "5" } },
    { "ServicoOfAnotherKind",
      "TPesquisaServico",
      "03",
      "404",
      "/servico/pesquisa/404",
      R"({"id":404,"descricao":"URNA","codigoTipo":"04"})",
      false,
      "/servico",
      R"([{"id":404,"descricao":"URNA","codigoTipo":"04"},
          {"id":401,"descricao":"KIT VELORIO","codigoTipo":"03"},
          {"id":402,"descricao":"TRANSLADO","codigoTipo":"03"}])",
      { "401", "402" } },
    { "PlanoContasOfAnotherKind",
      "TPesquisaPlanoContas",
      "C",
      "1051",
      "/plano-contas/pesquisa/1051",
      R"({"id":1051,"descricao":"ALUGUEL","codigoTipoPlanoContas":"D"})",
      false,
      "/plano-contas",
      R"([{"id":1051,"descricao":"ALUGUEL","codigoTipoPlanoContas":"D"},
          {"id":1050,"descricao":"MENSALIDADES","codigoTipoPlanoContas":"C"},
          {"id":1052,"descricao":"DOACOES","codigoTipoPlanoContas":"C"}])",
      { "1050", "1052" } },
    { "RelatorioOfAnotherKind",
      "TPesquisaRelatorio",
      "CONTRATO",
      "7332",
      "/relatorio/pesquisa/7332",
      R"({"id":7332,"descricaoUsuario":"CARNE PADRAO","tipo":"CARNE"})",
      false,
      "/relatorio",
      R"([{"id":7332,"descricaoUsuario":"CARNE PADRAO","tipo":"CARNE"},
          {"id":7330,"descricaoUsuario":"CONTRATO PADRAO","tipo":"CONTRATO"},
          {"id":7331,"descricaoUsuario":"CONTRATO LGPD","tipo":"CONTRATO"}])",
      { "7330", "7331" } },
};

// Instances are named after their cases.
INSTANTIATE_TEST_SUITE_P(Catalogo,
                         TypedIdTest,
                         ::testing::ValuesIn(typedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every lookup of the catalogue whose search leaves rows out has its typed id tried above.
TEST(CatalogoConsistenciaTest, EveryLookupThatLeavesRowsOutHasItsTypedIdTried)
{
    // Lookups named here leave rows out without a case that shows their typed id refused.
    QStringList untried;
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries()) {
        // Only entries with a fixed-filter column or an Offers rule leave rows out, so only those
        // need a refused case.
        if (entry->FixFilterColumn.isEmpty() && !entry->Offers)
            continue;
        // A taken case does not count: only a refusal shows the rule is applied to typed ids.
        const bool tried
            = std::any_of(std::begin(typedCases), std::end(typedCases), [&](const TypedCase &c) {
                  return !c.taken && entry->Pesquisa == QLatin1String(c.pesquisa);
              });
        if (!tried)
            untried << entry->Pesquisa;
    }
    EXPECT_EQ(untried, QStringList());
}

// --- The system list by code ------------------------------------------------------------------

TEST_F(CatalogoTest, ListaByCodeAsksForIdZeroWithTheCodeAndTheListType)
{
    // No list route is served, so only the fetch of id 0 can answer.
    backend.on("GET",
               "/lista-sistema/pesquisa/0",
               FakeReply::json(R"({"id":4,"codigo":"01","descricao":"FEMININO"})"));
    // Set after SetUp's title, so the caption must read "Sexo - Código: 01".
    item.TitleControl = QStringLiteral("Sexo");
    search(QStringLiteral("TPesquisaLista"), QStringLiteral("01"), QStringLiteral("SEXO"));
    FlushDeletes();

    const auto request = backend.last("GET", "/lista-sistema/pesquisa/0");
    ASSERT_TRUE(request.has_value());
    // The code is sent as the search text, and the list type as the fixed filter.
    EXPECT_EQ(request->param("search"), "01");
    EXPECT_EQ(request->param("fix-filter"), "SEXO");
    EXPECT_EQ(item.Id, 4);
    EXPECT_EQ(edit->text(), QStringLiteral("FEMININO"));
    EXPECT_EQ(caption->text(), QStringLiteral("Sexo - Código: 01"));
    // Zero list requests: a fetch returning the record is enough.
    EXPECT_EQ(backend.count("GET", "/lista-sistema"), 0u);
}

// The fetch by code returns the "010" row. The lookup then lists with the same text and takes the
// row whose code is "01", so typing "1" ends on id 4.
TEST_F(CatalogoTest, ListaByCodeTakesTheRowOfThatCodeNotTheFirstMatch)
{
    // The back end's search matched "01" inside a longer code first.
    backend.on("GET",
               "/lista-sistema/pesquisa/0",
               FakeReply::json(R"({"id":9,"codigo":"010","descricao":"OUTRO"})"));
    backend.on("GET",
               "/lista-sistema",
               FakeReply::json(listReply(R"([{"id":9,"codigo":"010","descricao":"OUTRO"},
                                             {"id":4,"codigo":"01","descricao":"FEMININO"}])",
                                         2)));
    search(QStringLiteral("TPesquisaLista"), QStringLiteral("1"), QStringLiteral("SEXO"));
    FlushDeletes();

    const auto list = backend.last("GET", "/lista-sistema");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->param("search"), "1");
    EXPECT_EQ(list->param("fix-filter"), "SEXO");
    EXPECT_EQ(item.Id, 4);
    EXPECT_EQ(edit->text(), QStringLiteral("FEMININO"));
    // OtherInfo holds the code of the row taken, not the typed text.
    EXPECT_EQ(item.OtherInfo, QStringLiteral("01"));

    // No row of exactly that code: nothing is taken.
    backend.on(
        "GET", "/lista-sistema", FakeReply::json(listReply(R"([{"id":9,"codigo":"010"}])", 1)));
    // Resets the item so the second search starts without the id just taken.
    item.Clear(edit);
    search(QStringLiteral("TPesquisaLista"), QStringLiteral("01"), QStringLiteral("SEXO"));
    FlushDeletes();
    // The fetch still answers "010", but no listed row has the typed code, so nothing is taken and
    // a warning shows.
    EXPECT_EQ(item.Id, 0);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
}

// --- Address finders --------------------------------------------------------------------------
// The requests themselves are the geography services' (tested with them); a finder hands its key
// to its entity's service as given and keeps the record that comes back.

struct FinderCase
{
    const char *name;
    // Builds the lookup, calls one finder and returns the id it reports.
    std::function<std::int64_t()> find;
    // The key the service must receive, unchanged from what the lookup was given.
    QStringList key;
};
void PrintTo(const FinderCase &row, std::ostream *os)
{
    *os << row.name;
}

class FinderTest : public CatalogoTest, public ::testing::WithParamInterface<FinderCase>
{
protected:
    void SetUp() override
    {
        CatalogoTest::SetUp();
        // Cleared before the test so no scripted id or failure from an earlier test is seen.
        finderScript = {};
    }
    void TearDown() override
    {
        // Cleared again after the test so a failure text set here cannot reach later tests.
        finderScript = {};
        CatalogoTest::TearDown();
    }
};

TEST_P(FinderTest, HandsTheKeyToTheServiceAndGivesTheIdAboveZero)
{
    registrations.all();
    const FinderCase &c = GetParam();
    finderScript.id = 12;
    // Id 12 comes back as found, and the key reaches the service as given.
    EXPECT_EQ(c.find(), 12);
    EXPECT_EQ(finderScript.key, c.key);

    // Ids of zero or below are reported as 0, meaning nothing found.
    for (const std::int64_t id : { std::int64_t(0), std::int64_t(-3) }) {
        finderScript.id = id;
        EXPECT_EQ(c.find(), 0) << id;
    }

    // A failure raised by the service reaches the caller with its message unchanged.
    finderScript.failure = QStringLiteral("WARNING:Registro não localizado.");
    try {
        c.find();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), finderScript.failure);
    }
    // Nothing but the service's finder was asked.
    EXPECT_EQ(backend.requests().size(), backend.count("POST", "/auth"));
}

// Each case goes through TPesquisa::Create. The keys keep their case and characters: "sp" and
// "13010-abc" reach the service unchanged.
const FinderCase finderCases[] = {
    { "Sigla",
      [] {
          return TPesquisa::Create<TPesquisaUnidadeFederativa>()->FindBySigla(QStringLiteral("sp"));
      },
      { QStringLiteral("sp") } },
    { "MunicipioUF",
      [] {
          return TPesquisa::Create<TPesquisaMunicipio>()->FindByMunicipioUF(
              QStringLiteral("Campinas"), QStringLiteral("sp"));
      },
      { QStringLiteral("Campinas"), QStringLiteral("sp") } },
    { "BairroMunicipioUF",
      [] {
          return TPesquisa::Create<TPesquisaBairro>()->FindByBairroMunicipioUF(
              QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("sp"));
      },
      { QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("sp") } },
    { "Cep",
      [] {
          return TPesquisa::Create<TPesquisaLogradouro>()->FindByCEP(QStringLiteral("13010-abc"));
      },
      { QStringLiteral("13010-abc") } },
};
INSTANTIATE_TEST_SUITE_P(Finders,
                         FinderTest,
                         ::testing::ValuesIn(finderCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Lookups whose subsystem is not there yet -------------------------------------------------

TEST_F(CatalogoTest, MissingPresenterOrRowClassIsNamedAndNothingIsAsked)
{
    // Counts every request except auth posts.
    const auto requests
        = [this] { return backend.requests().size() - backend.count("POST", "/auth"); };
    // Text "abc" takes the list path and "15" the typed-id path; with nothing registered both stop
    // before any request.
    for (const QString &text : { QStringLiteral("abc"), QStringLiteral("15") }) {
        search(QStringLiteral("TPesquisaPessoa"), text, QStringLiteral("NEP"));
        ASSERT_TRUE(waitFor([] { return lookupEnded(); }));
    }
    const QString missing = QStringLiteral(
        "WARNING:A pesquisa TPesquisaPessoa não está disponível: a classe %1 não está registrada.");
    // The row class is checked first, so both searches name TPessoaDto.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({ missing.arg(QStringLiteral("TPessoaDto")),
                            missing.arg(QStringLiteral("TPessoaDto")) }));

    // With its row class but still without its presenter.
    registrations.row(entidade("TPessoaPresenter"));
    search(QStringLiteral("TPesquisaPessoa"), QStringLiteral("abc"), QStringLiteral("NEP"));
    ASSERT_TRUE(waitFor([] { return lookupEnded(); }));
    EXPECT_EQ(dialogs.messageTexts().last(), missing.arg(QStringLiteral("TPessoaPresenter")));

    // None of the three searches reached the back end, and the item and edit keep their values.
    EXPECT_EQ(requests(), 0u);
    EXPECT_EQ(item.Id, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_FALSE(principal().LayoutApoio->isVisible());
    EXPECT_TRUE(principal().LayoutPrincipal->isEnabled());
}

// --- Consistency of the catalogue ------------------------------------------------------------

TEST(CatalogoConsistenciaTest, EveryLookupFitsThePresenterAndRowItNames)
{
    // With the presenters this program has, then with a stand-in of every later subsystem's.
    EXPECT_EQ(catalogoProblems(catalogoEntries()), QStringList());
    // A local Registrations undoes its registrations at the end of the test, just like the
    // fixture's.
    Registrations registrations;
    registrations.all();
    EXPECT_EQ(catalogoProblems(catalogoEntries()), QStringList());
}

TEST(CatalogoConsistenciaTest, NamesTheLookupsOfARegisteredPresenterWhoseRowClassIsMissing)
{
    Registrations registrations;
    // Only the presenter is registered. Both lookups that use it are reported, in catalogue order,
    // for the missing row class.
    registrations.presenter(entidade("TPessoaPresenter"));
    EXPECT_EQ(
        catalogoProblems(catalogoEntries()),
        (QStringList { "TPesquisaPessoa: a classe TPessoaDto não está registrada.",
                       "TPesquisaPessoaFalecido: a classe TPessoaDto não está registrada." }));
}

TEST(CatalogoConsistenciaTest, NamesWhatAnEntryReadsThatItsRowOrTableLacks)
{
    // Built inline to hit three problems in one entry: an edit member the row class lacks, an
    // OtherInfo that throws, and a row text that reads a column the table lacks.
    const TPesquisaCatalogoInfo entry {
        .Pesquisa = QStringLiteral("TPesquisaListaTeste"),
        .Presenter = QStringLiteral("TListaSistemaPresenter"),
        .RecordClass = QStringLiteral("TListaSistemaDto"),
        .EditText = QStringLiteral("Nome"),
        .OtherInfo = [](const TSerializeObject &) -> QString {
            // catalogoProblems reports a thrown message prefixed with the lookup's name.
            throw Exception(QStringLiteral("ERROR:Sem Sigla."));
        },
        // The missing column is read only for a row that has a code.
        .RowText =
            [](const TMemTable &ds) {
                QString text = ds.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
                // CODIGO_TIPO is read only when CODIGO is not empty, so the problem shows only if
                // the check runs row text on a row that has a code.
                if (!ds.FieldByName(QStringLiteral("CODIGO"))->AsString().isEmpty())
                    text += ds.FieldByName(QStringLiteral("CODIGO_TIPO"))->AsString();
                return text;
            },
    };
    EXPECT_EQ(catalogoProblems({ &entry }),
              (QStringList {
                  "TPesquisaListaTeste: a classe TListaSistemaDto não possui a propriedade Nome.",
                  "TPesquisaListaTeste: ERROR:Sem Sigla.",
                  "TPesquisaListaTeste: lista_sistema: Field 'CODIGO_TIPO' not found" }));
    // An entry whose presenter this program does not have is not looked at.
    TPesquisaCatalogoInfo absent = entry;
    // The same faulty entry yields nothing once its presenter is unknown.
    absent.Presenter = QStringLiteral("TInexistentePresenter");
    EXPECT_EQ(catalogoProblems({ &absent }), QStringList());
}

} // namespace

namespace catalogo_filtro {

// The system-list lookup with its fixed filter, its table reached directly.
class ListaComTabela final : public TPesquisaCatalogo
{
public:
    // Sets the fixed filter before creating the presenter, so the table and the rule both reflect
    // "SEXO" from the start.
    ListaComTabela()
        : TPesquisaCatalogo(entrada())
    {
        SetValueFixFilter(QStringLiteral("SEXO"));
        instancePresenter();
    }
    using TPesquisaCatalogo::dropRowsNotOffered;
    using TPesquisaCatalogo::offersTyped;
    // The presenter's own data set, so rows appended here are the ones dropRowsNotOffered judges.
    TMemTable &tabela() const { return Presenter()->DataSetInfo(); }

private:
    // Returns the catalogue's own TPesquisaLista entry by reference, and throws logic_error if the
    // catalogue has none.
    static const TPesquisaCatalogoInfo &entrada()
    {
        for (const TPesquisaCatalogoInfo *info : catalogoEntries())
            if (info->Pesquisa == QLatin1String("TPesquisaLista"))
                return *info;
        throw std::logic_error("TPesquisaLista");
    }
};

// What the search refuses is judged on every row of its table, also one that a filter the table
// was left with hides: a page's refused row is gone when that filter goes, and a typed record
// the search offers is taken.
TEST(CatalogoFiltroTest, WhatTheSearchRefusesIsJudgedOnTheWholeTableWhateverItsFilter)
{
    // Used outside the UI fixture: only the table and the rule are exercised.
    ListaComTabela pesquisa;
    TMemTable &tabela = pesquisa.tabela();
    // The table is created only if the presenter has not already opened it.
    if (!tabela.Active())
        tabela.CreateDataSet();
    for (const auto &[id, tipo] : { std::pair { 1, "SEXO" }, std::pair { 2, "ESTADO_CIVIL" } }) {
        tabela.Append();
        tabela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        tabela.FieldByName(QStringLiteral("TIPO"))->SetAsString(QLatin1String(tipo));
        tabela.Post();
    }
    // The filter hides row 2, yet it must be judged and dropped all the same.
    tabela.SetFilter(QStringLiteral("ID = 1"));
    tabela.SetFiltered(true);
    pesquisa.dropRowsNotOffered();
    // The table's filter state must come back as it was.
    EXPECT_TRUE(tabela.Filtered()) << "the table's filter is put back";
    tabela.SetFiltered(false);
    QList<qint64> ficaram;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        ficaram << tabela.FieldByName(QStringLiteral("ID"))->AsLargeInt();
    // With the filter off, row 1 (of type SEXO) is all that is left, so row 2 was dropped although
    // it was hidden.
    EXPECT_EQ(ficaram, QList<qint64> { 1 });

    // A filter that hides every row shows that offersTyped judges the record itself; id 3 is not
    // in the table at all.
    tabela.SetFilter(QStringLiteral("ID = 99"));
    tabela.SetFiltered(true);
    TListaSistemaDto digitado;
    digitado.Id = 3;
    digitado.Tipo = QStringLiteral("SEXO");
    // Type SEXO matches the fixed filter and is offered; ESTADO_CIVIL is not.
    EXPECT_TRUE(pesquisa.offersTyped(digitado));
    digitado.Tipo = QStringLiteral("ESTADO_CIVIL");
    EXPECT_FALSE(pesquisa.offersTyped(digitado));
}

} // namespace catalogo_filtro
