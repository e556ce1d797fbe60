// Every call of the program's endpoint table against the local cloud service: what the caller
// gets on the seeded demo, when the service answers "ERRO" for that call, when it is offline,
// and for the record calls when the answer's JSON is cut short.
#include "bancada_nuvem.h"
#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/chamadas_solucoes.h"
#include "cloud/rest/chamadas_suporte.h"
#include "cloud/rest/chamadas_termos.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"
#include "support/rastro_teste.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace travenix {
namespace {

using teste::BancadaNuvem;

const QString Nenhum = QStringLiteral("nenhum"); // the call gave no record
const QString Levanta = QStringLiteral("Falha"); // the call raised Falha
// The error answer's body, which the record-saving calls hand back unchanged.
const QString EnvelopeErro = QStringLiteral(R"({"result":["ERRO"]})");

// The seeded demo.
const QString EmailOperador = QStringLiteral("mecanico@demo.travenix");
const QString EmailEmpresa = QStringLiteral("oficina@demo.travenix");
constexpr qint64 Empresa = 1;
constexpr int Serie = 100234;
constexpr qint64 FalhaP0100 = 1;
constexpr qint64 FalhaP0112 = 4;
constexpr qint64 SolucaoMaisCurtida = 1; // of P0100, liked twice by other workshops

// The report the rows store: stamped on 9 March 2024 at 14:05:09 by the demo device.
const QString IdRelatorio = QStringLiteral("240309100234140509");

// Turns every boolean result into text, so each row compares results as strings.
QString B(bool valor) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

// An empty optional shows as Nenhum; otherwise the describer formats the value.
template <class T, class Descreve>
QString Descrito(const std::optional<T>& valor, Descreve descreve) {
    return valor ? descreve(*valor) : Nenhum;
}

// An empty list gives "[]", so an empty answer stays distinct from Nenhum.
template <class Lista, class Descreve> QString Itens(const Lista& lista, Descreve descreve) {
    QStringList itens;
    for (const auto& item : lista)
        itens << descreve(item);
    return u'[' + itens.join(u',') + u']';
}

// The last field counts the company's phones, which lets PostEmpresa's row see a phone list
// replaced.
QString DescreveEmpresa(const TClassNVEmpresa& empresa) {
    return QStringList{empresa.Nome_Fantasia(), empresa.CNPJ(), empresa.Email(),
                       QString::number(empresa.ListaTelefone().size())}
        .join(u'|');
}

// The plate is the selected vehicle's; a report without a client or a selected vehicle gives an
// empty last field.
QString DescreveRelatorio(const TClassNVRelatorio& relatorio) {
    const TClassNVVeiculo* veiculo =
        relatorio.Cliente() ? GetVeiculoSelected(relatorio.Cliente()->ListaVeiculos()) : nullptr;
    return QStringList{relatorio.ID(), QString::number(relatorio.Nr_Serie()),
                       QString::number(relatorio.ListaLogs().size()),
                       veiculo ? veiculo->PLACA() : QString()}
        .join(u'|');
}

QString DescreveRelatorios(const TClassNVListaRelatorios& lista) {
    return Itens(lista, [](const TClassNVRelatorio& r) { return r.ID(); });
}

// Builds one report with one client, one vehicle and one log section holding P0100, so every
// report row sees the same counts.
TClassNVRelatorio RelatorioDemo() {
    auto empresa = std::make_shared<TClassNVEmpresa>();
    empresa->SetID(Empresa);
    empresa->SetNome_Fantasia(QStringLiteral("Oficina Demonstração"));
    empresa->SetEmail(EmailEmpresa);
    auto usuario = std::make_shared<TClassNVUsuario>();
    usuario->SetEmail(EmailOperador);
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetEMAIL(QStringLiteral("Joana.Cliente@Exemplo.COM"));
    cliente->SetNOME(QStringLiteral("Joana Cliente"));
    TClassNVVeiculo veiculo;
    veiculo.SetPLACA(QStringLiteral("ABC-1234"));
    veiculo.SetMONTADORA_STR(QStringLiteral("Volkswagen"));
    veiculo.SetMODELO_STR(QStringLiteral("Gol 1.0"));
    veiculo.SetSelecionado(true);
    cliente->ListaVeiculos().push_back(veiculo);

    TClassNVRelatorio relatorio;
    relatorio.SetNr_Serie(Serie);
    relatorio.SetService_Pack(3);
    relatorio.SetFirmware(QStringLiteral("2.1"));
    relatorio.SetEmpresa(empresa);
    relatorio.SetUsuario(usuario);
    relatorio.SetCliente(cliente);
    TClassRelatorioLogPorCF secao;
    secao.SetSISTEMA_STR(QStringLiteral("Injeção"));
    TClassRelatorioFalha falha;
    falha.SetFALHA_PC(QStringLiteral("P0100"));
    falha.SetDESCRICAO(QStringLiteral("Circuito do sensor MAF"));
    secao.ListaFalhas().reserve(8); // spare storage that must not travel
    secao.ListaFalhas().push_back(falha);
    relatorio.ListaLogs().push_back(secao);
    // The id comes from this fixed moment and the device, so each call builds the same report that
    // IdRelatorio names.
    relatorio.GeraID(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 9)));
    return relatorio;
}

// ASSERT_EQ can only return from this void helper; the fixture's HasFatalFailure check stops the
// test.
void GuardaRelatorio(BancadaNuvem& b) {
    TClassNVRelatorio relatorio = RelatorioDemo();
    ASSERT_EQ(PutRelatorio(b.Rest(), relatorio), TextoOk);
}

void AceitaDicas(BancadaNuvem& b) {
    ASSERT_TRUE(AceitarTermo(b.Rest(), Empresa, TermoDicas));
}

// The result and, after a blank, the addressees of the e-mail the call made the service send.
QString ComDestinos(const QString& resultado, const QString& destinos) {
    // A call that sent no mail shows only its result.
    return destinos.isEmpty() ? resultado : resultado + u' ' + destinos;
}

// One row of the endpoint table. Chama gives the caller's result as text (Levanta when it
// raised); Guardado, when set, shows what the service kept of the call on the demo.
struct CasoEndpoint {
    const char* Nome;
    QString Alvo;    // the call's name for the service's faults
    QString Caminho; // the call's first request as the service received it
    // Runs once per phase; the text it returns is compared with Esperado, ComJsonQuebrado, ComErro
    // and Offline.
    std::function<QString(BancadaNuvem&)> Chama;
    QString Esperado;
    QString ComErro;
    QString Offline;
    // Runs before the request record is cleared, so its own requests never count as the call's
    // first one.
    std::function<void(BancadaNuvem&)> Prepara = {};
    // Runs only on the demo phase, right after the call.
    std::function<QString(BancadaNuvem&)> Guardado = {};
    QString EsperadoGuardado = {};
    // Left empty, the cut-JSON phase is skipped.
    std::optional<QString> ComJsonQuebrado = {};
};

void PrintTo(const CasoEndpoint& caso, std::ostream* saida) {
    *saida << caso.Nome;
}

// A raised Falha becomes the text Levanta, so raising compares like any other result.
class TabelaEndpoints : public BancadaNuvem, public ::testing::WithParamInterface<CasoEndpoint> {
protected:
    QString Resultado() {
        try {
            return GetParam().Chama(*this);
        } catch (const Falha&) {
            return Levanta;
        }
    }
};

// The phases run in a fixed order on one service: demo, stored state, cut JSON, error, offline.
// Later phases see what earlier ones changed, as with a like already added.
TEST_P(TabelaEndpoints, NoServicoLocal) {
    const CasoEndpoint& caso = GetParam();
    if (caso.Prepara)
        caso.Prepara(*this);
    // A failed ASSERT inside Prepara only leaves that lambda, so the test is stopped here.
    ASSERT_FALSE(HasFatalFailure());
    // Only the call's own requests remain, so entry 0 is its first request.
    Servidor().Pedidos.clear();
    EXPECT_EQ(Resultado(), caso.Esperado) << "demo";
    // value(0) gives an empty string when the call sent nothing, as a call that raises before
    // sending would.
    EXPECT_EQ(Servidor().Pedidos.value(0), caso.Caminho);
    if (caso.Guardado) {
        EXPECT_EQ(caso.Guardado(*this), caso.EsperadoGuardado) << "guardado";
    }
    if (caso.ComJsonQuebrado) {
        Servidor().Falhas().LigaJsonQuebrado(caso.Alvo);
        EXPECT_EQ(Resultado(), *caso.ComJsonQuebrado) << "json quebrado";
        // Faults are cleared between phases, so each phase has only its own fault on.
        Servidor().Falhas().LimpaTodas();
    }
    Servidor().Falhas().LigaErro(caso.Alvo);
    EXPECT_EQ(Resultado(), caso.ComErro) << "ERRO";
    Servidor().Falhas().LimpaTodas();
    // Offline is the last phase because nothing after it needs the service.
    Servidor().SetOffline(true);
    EXPECT_EQ(Resultado(), caso.Offline) << "offline";
}

// Each instance gets a new fixture, so a Prepara that adds a like or stores a report affects only
// its own row.
const CasoEndpoint Casos[] = {
    // Portal core root.
    {.Nome = "LogHabilitado",
     .Alvo = QStringLiteral("GER_COMPACTFLASH"),
     .Caminho = QStringLiteral("GET /portal/api/v1/GER_COMPACTFLASH/100234/LogHabilitado"),
     .Chama = [](BancadaNuvem& b) { return B(LogHabilitado(b.Rest(), QString::number(Serie))); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Prepara =
         [](BancadaNuvem& b) {
             // The UPDATE runs through UltimaLinha so the demo phase finds logging on for the
             // device; error and offline give false.
             b.UltimaLinha(
                 QStringLiteral("UPDATE equipamentos SET log_habilitado = 1 WHERE serie = 100234"));
         }},
    {.Nome = "LocalDbDate",
     .Alvo = QStringLiteral("JsonConverter"),
     .Caminho = QStringLiteral("GET /portal/api/v1/JsonConverter/localDbDate"),
     .Chama = [](BancadaNuvem& b) { return LocalDbDate(b.Rest()); },
     .Esperado = QDate::currentDate().toString(Qt::ISODate),
     .ComErro = {},
     .Offline = {}},
    // Service core root.
    {.Nome = "LogAcesso",
     .Alvo = QStringLiteral("LogAcesso"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/LogAcesso/Save/1/100234/77"),
     .Chama =
         [](BancadaNuvem& b) {
             // 77 is stored as the access's system, as the Guardado row shows.
             return B(GravaLogAcesso(b.Rest(), Empresa, QString::number(Serie), 77));
         },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Guardado =
         [](BancadaNuvem& b) {
             // Guardado reads the service's database directly, not through a call under test.
             return b.UltimaLinha(QStringLiteral("SELECT empresa_id, serie, sistema FROM acessos"));
         },
     .EsperadoGuardado = QStringLiteral("1|100234|77")},
    {.Nome = "AceitarTermo",
     .Alvo = QStringLiteral("TermosUso"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/TermosUso/1/DICAS/Aceitar"),
     .Chama = [](BancadaNuvem& b) { return B(AceitarTermo(b.Rest(), Empresa, TermoDicas)); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Guardado =
         [](BancadaNuvem& b) {
             // Accepting stores a row with aceito 1 for company 1.
             return b.UltimaLinha(QStringLiteral("SELECT empresa_id, termo, aceito FROM termos"));
         },
     .EsperadoGuardado = QStringLiteral("1|DICAS|1")},
    {.Nome = "RecusarTermo",
     .Alvo = QStringLiteral("TermosUso"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/TermosUso/1/DICAS/Recusar"),
     .Chama = [](BancadaNuvem& b) { return B(RecusarTermo(b.Rest(), Empresa, TermoDicas)); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Prepara = AceitaDicas,
     .Guardado =
         [](BancadaNuvem& b) {
             // After AceitaDicas, refusing flips the same term's row to aceito 0.
             return b.UltimaLinha(QStringLiteral("SELECT empresa_id, termo, aceito FROM termos"));
         },
     .EsperadoGuardado = QStringLiteral("1|DICAS|0")},
    {.Nome = "ExisteRegistroTermo",
     .Alvo = QStringLiteral("TermosUso"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/TermosUso/1/DICAS/ExisteRegistroTermo"),
     .Chama =
         [](BancadaNuvem& b) {
             // The record separates "no record" from "could not ask": error and offline both give
             // Existe false with Falhou true.
             const TRegistroTermo registro = ExisteRegistroTermo(b.Rest(), Empresa, TermoDicas);
             return B(registro.Existe) + QStringLiteral(" falhou ") + B(registro.Falhou);
         },
     .Esperado = QStringLiteral("true falhou false"),
     .ComErro = QStringLiteral("false falhou true"),
     .Offline = QStringLiteral("false falhou true"),
     .Prepara = AceitaDicas},
    {.Nome = "TermoAceito",
     .Alvo = QStringLiteral("TermosUso"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/TermosUso/1/DICAS/TermoAceito"),
     .Chama = [](BancadaNuvem& b) { return B(TermoAceito(b.Rest(), Empresa, TermoDicas)); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Prepara = AceitaDicas},
    {.Nome = "AddLike",
     .Alvo = QStringLiteral("Solucoes"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/Solucoes/1/1/1/AddLike"),
     .Chama =
         [](BancadaNuvem& b) {
             // The seed gives this solution 2 likes, so the company's like makes 3; failures give
             // 0.
             return QString::number(AddLike(b.Rest(), Empresa, FalhaP0100, SolucaoMaisCurtida));
         },
     .Esperado = QStringLiteral("3"),
     .ComErro = QStringLiteral("0"),
     .Offline = QStringLiteral("0")},
    {.Nome = "RemoveLike",
     .Alvo = QStringLiteral("Solucoes"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/Solucoes/1/1/1/RemoveLike"),
     .Chama =
         [](BancadaNuvem& b) {
             // Prepara raised the count to 3, so removing gives 2.
             return QString::number(RemoveLike(b.Rest(), Empresa, FalhaP0100, SolucaoMaisCurtida));
         },
     .Esperado = QStringLiteral("2"),
     .ComErro = QStringLiteral("0"),
     .Offline = QStringLiteral("0"),
     .Prepara =
         [](BancadaNuvem& b) {
             // The ASSERT also checks that Prepara's like really landed before the removal.
             ASSERT_EQ(AddLike(b.Rest(), Empresa, FalhaP0100, SolucaoMaisCurtida), 3);
         }},
    {.Nome = "QtdSolucoes",
     .Alvo = QStringLiteral("Falhas"),
     .Caminho = QStringLiteral("POST /norvia/api/v1/Falhas/1/QtdSolucoes"),
     .Chama =
         [](BancadaNuvem& b) {
             // Two seeded faults and P0300, which the service has never seen; its description lets
             // the service store it, as Guardado shows.
             TClassListaFalhaObj falhas(3);
             falhas[0].SetFALHA_PC(QStringLiteral("P0100"));
             falhas[1].SetFALHA_PC(QStringLiteral("P0112"));
             falhas[2].SetFALHA_PC(QStringLiteral("P0300"));
             falhas[2].SetFALHA_DESC(QStringLiteral("Falha de ignição aleatória"));
             // An error answer gives no list, while offline raises.
             return Descrito(QtdSolucoes(b.Rest(), Empresa, falhas), [](const auto& lista) {
                 return Itens(lista, [](const TClassFalhasComQtdSolucoesViewModel& f) {
                     return f.FALHA_PC() + u':' + QString::number(f.QTD_SOLUCOES());
                 });
             });
         },
     .Esperado = QStringLiteral("[P0100:2,P0112:0,P0300:0]"),
     .ComErro = Nenhum,
     .Offline = Levanta,
     .Guardado =
         [](BancadaNuvem& b) {
             return b.UltimaLinha(QStringLiteral("SELECT codigo, descricao FROM falhas"));
         },
     .EsperadoGuardado = QStringLiteral("P0300|Falha de ignição aleatória"),
     .ComJsonQuebrado = Nenhum},
    {.Nome = "Solucoes",
     .Alvo = QStringLiteral("Solucoes"),
     .Caminho = QStringLiteral("GET /norvia/api/v1/Solucoes/1/1"),
     .Chama =
         [](BancadaNuvem& b) {
             // With the company's like from Prepara, the first solution shows 3 likes and liked
             // true.
             return Descrito(GetSolucoes(b.Rest(), Empresa, FalhaP0100), [](const auto& lista) {
                 return Itens(lista, [](const TClassSolucaoComEmpresaViewModel& s) {
                     return QStringList{QString::number(s.ID()), s.NOME_EMPRESA(),
                                        QString::number(s.LIKES()), B(s.LIKED())}
                         .join(u'|');
                 });
             });
         },
     .Esperado =
         QStringLiteral("[1|Oficina Demonstração Ltda|3|true,2|Oficina Demonstração Ltda|0|false]"),
     .ComErro = Levanta,
     .Offline = Levanta,
     .Prepara =
         [](BancadaNuvem& b) {
             ASSERT_EQ(AddLike(b.Rest(), Empresa, FalhaP0100, SolucaoMaisCurtida), 3);
         },
     .ComJsonQuebrado = Levanta},
    {.Nome = "NovaSolucao",
     .Alvo = QStringLiteral("Solucoes"),
     .Caminho = QStringLiteral("POST /norvia/api/v1/Solucoes/4"),
     .Chama =
         [](BancadaNuvem& b) {
             // P0112 had no solutions, so the answer is the new one with 0 likes and the company's
             // id.
             TClassEditorSolucaoParaFalhaViewModel nova;
             nova.SetDESCRICAO(QStringLiteral("Sensor IAT em curto: trocar o sensor."));
             nova.SetEMPRESA_ID(Empresa);
             return Descrito(
                 PostNovaSolucao(b.Rest(), FalhaP0112, nova), [](const TClassSolucaoObj& s) {
                     return QStringList{QString::number(s.ID()), s.DESCRICAO(),
                                        QString::number(s.EMPRESA_ID()), QString::number(s.LIKES())}
                         .join(u'|');
                 });
         },
     .Esperado = QStringLiteral("5|Sensor IAT em curto: trocar o sensor.|1|0"),
     .ComErro = Nenhum,
     .Offline = Levanta,
     .ComJsonQuebrado = Nenhum},
    // Service root: reports.
    {.Nome = "Relatorio",
     .Alvo = QStringLiteral("Relatorio"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Relatorio/240309100234140509"),
     .Chama =
         [](BancadaNuvem& b) {
             // Id, serial, one log section and the selected vehicle's plate, all from the report
             // GuardaRelatorio stored.
             return Descrito(GetRelatorio(b.Rest(), IdRelatorio), DescreveRelatorio);
         },
     .Esperado = IdRelatorio + QStringLiteral("|100234|1|ABC-1234"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio,
     .ComJsonQuebrado = Nenhum},
    {.Nome = "RelatorioInexistente",
     .Alvo = QStringLiteral("Relatorio"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Relatorio/1"),
     .Chama =
         [](BancadaNuvem& b) {
             // An unknown id still converts to an empty report, not to nothing: empty id, zero
             // serial, no logs, no plate.
             return Descrito(GetRelatorio(b.Rest(), QStringLiteral("1")), DescreveRelatorio);
         },
     .Esperado = QStringLiteral("|0|0|"),
     .ComErro = Nenhum,
     .Offline = Nenhum},
    {.Nome = "ListaRelatoriosPorData",
     .Alvo = QStringLiteral("GetListaRelatoriosPorData"),
     .Caminho =
         QStringLiteral("GET /norvia/metodos/GetListaRelatoriosPorData/1/2024-03-01/2024-03-31"),
     .Chama =
         [](BancadaNuvem& b) {
             // The range holds the stored report's date.
             return Descrito(GetListaRelatoriosPorData(b.Rest(), Empresa, QDate(2024, 3, 1),
                                                       QDate(2024, 3, 31)),
                             DescreveRelatorios);
         },
     .Esperado = u'[' + IdRelatorio + u']',
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio,
     .ComJsonQuebrado = Nenhum},
    {.Nome = "ListaRelatoriosPorDataVazia",
     .Alvo = QStringLiteral("GetListaRelatoriosPorData"),
     .Caminho =
         QStringLiteral("GET /norvia/metodos/GetListaRelatoriosPorData/1/2024-04-01/2024-04-30"),
     .Chama =
         [](BancadaNuvem& b) {
             // A range past the report gives a set but empty list, shown as "[]".
             return Descrito(GetListaRelatoriosPorData(b.Rest(), Empresa, QDate(2024, 4, 1),
                                                       QDate(2024, 4, 30)),
                             DescreveRelatorios);
         },
     .Esperado = QStringLiteral("[]"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio},
    {.Nome = "ListaRelatoriosPorPlaca",
     .Alvo = QStringLiteral("GetListaRelatorios"),
     .Caminho = QStringLiteral("GET /norvia/metodos/GetListaRelatorios/1/c-12/PLACA"),
     .Chama =
         [](BancadaNuvem& b) {
             // A lower-case fragment of the plate finds the report, so the search ignores case and
             // matches parts.
             return Descrito(
                 GetListaRelatorios(b.Rest(), Empresa, QStringLiteral("c-12"), BuscaPlaca),
                 DescreveRelatorios);
         },
     .Esperado = u'[' + IdRelatorio + u']',
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio},
    {.Nome = "ListaRelatoriosPorClienteComBarra",
     .Alvo = QStringLiteral("GetListaRelatorios"),
     .Caminho = QStringLiteral("GET /norvia/metodos/GetListaRelatorios/1/joana%2F/CLIENTE"),
     .Chama =
         [](BancadaNuvem& b) {
             // The slash goes escaped as %2F, so it stays part of the term, and nothing matches.
             return Descrito(
                 GetListaRelatorios(b.Rest(), Empresa, QStringLiteral("joana/"), BuscaCliente),
                 DescreveRelatorios);
         },
     .Esperado = QStringLiteral("[]"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio},
    {.Nome = "UltimosRelatorios",
     .Alvo = QStringLiteral("GetUltimosRelatorios"),
     .Caminho = QStringLiteral("GET /norvia/metodos/GetUltimosRelatorios/1"),
     .Chama =
         [](BancadaNuvem& b) {
             // The latest reports of company 1 include the one GuardaRelatorio stored.
             return Descrito(GetUltimosRelatorios(b.Rest(), Empresa), DescreveRelatorios);
         },
     .Esperado = u'[' + IdRelatorio + u']',
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .Prepara = GuardaRelatorio},
    {.Nome = "PutRelatorio",
     .Alvo = QStringLiteral("Relatorio"),
     .Caminho = QStringLiteral("PUT /norvia/metodos/Relatorio"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVRelatorio relatorio = RelatorioDemo();
             // The service's text comes back as is: TextoOk, the ERRO envelope unchanged, or a
             // raise when offline.
             return PutRelatorio(b.Rest(), relatorio);
         },
     .Esperado = TextoOk,
     .ComErro = EnvelopeErro,
     .Offline = Levanta,
     .Guardado =
         [](BancadaNuvem& b) {
             // listHelper[0] is each list's count, and json_array_length counts the items that
             // travelled; all three read 1 despite the reserve of 8.
             return b.UltimaLinha(QStringLiteral(
                 "SELECT id, empresa_id, data, placa, veiculo, "
                 "json_extract(json, '$.listaLogs.listHelper[0]'), "
                 "json_extract(json, '$.listaLogs.items[0].listaFalhas.listHelper[0]'), "
                 "json_array_length(json, '$.listaLogs.items[0].listaFalhas.items') "
                 "FROM relatorios"));
         },
     // The lists travel trimmed: as many items as the list counts, no spare ones.
     .EsperadoGuardado =
         IdRelatorio + QStringLiteral("|1|2024-03-09|ABC-1234|Volkswagen Gol 1.0|1|1|1"),
     .ComJsonQuebrado = Levanta},
    {.Nome = "PutRelatorioPorEmail",
     .Alvo = QStringLiteral("RelatorioPorEmail"),
     .Caminho = QStringLiteral("PUT /norvia/metodos/RelatorioPorEmail"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVRelatorio relatorio = RelatorioDemo();
             // Counting the messages first lets DestinosDesde list only this call's addressees;
             // the client's mixed-case address arrives lower-cased.
             const qsizetype antes = b.Mensagens().size();
             const QString resposta = PutRelatorioPorEmail(b.Rest(), relatorio);
             return ComDestinos(resposta, b.DestinosDesde(antes));
         },
     .Esperado = QStringLiteral("OK joana.cliente@exemplo.com"),
     .ComErro = EnvelopeErro,
     .Offline = Levanta},
    {.Nome = "RelatorioPorEmail",
     .Alvo = QStringLiteral("RelatorioPorEmail"),
     .Caminho = QStringLiteral(
         "GET /norvia/metodos/RelatorioPorEmail/240309100234140509/outro%40exemplo.com"),
     .Chama =
         [](BancadaNuvem& b) {
             const qsizetype antes = b.Mensagens().size();
             // The report id goes as a number, and the address goes lower-cased with its @ escaped
             // in the path. Offline gives TextoErro here, not a raise.
             const QString resposta = RelatorioPorEmail(b.Rest(), IdRelatorio.toLongLong(),
                                                        QStringLiteral("Outro@Exemplo.COM"));
             return ComDestinos(resposta, b.DestinosDesde(antes));
         },
     .Esperado = QStringLiteral("OK outro@exemplo.com"),
     .ComErro = EnvelopeErro,
     .Offline = TextoErro,
     .Prepara = GuardaRelatorio},
    // Service root: login.
    {.Nome = "ClienteCadastrado",
     .Alvo = QStringLiteral("ClienteCadastrado"),
     .Caminho = QStringLiteral("GET /norvia/metodos/ClienteCadastrado/mecanico%40demo.travenix"),
     .Chama =
         [](BancadaNuvem& b) {
             // The address is lower-cased before it enters the path.
             return B(ClienteCadastrado(b.Rest(), QStringLiteral("Mecanico@Demo.Travenix")));
         },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    {.Nome = "CadastrarCliente",
     .Alvo = QStringLiteral("CadastrarCliente"),
     .Caminho = QStringLiteral("GET /norvia/metodos/CadastrarCliente/nova%40oficina.com"),
     .Chama =
         [](BancadaNuvem& b) {
             const qsizetype antes = b.Mensagens().size();
             // A new registration mails the new address; with an error answer no mail is sent and
             // only false shows.
             const bool feito = CadastrarCliente(b.Rest(), QStringLiteral("Nova@Oficina.COM"));
             return ComDestinos(B(feito), b.DestinosDesde(antes));
         },
     .Esperado = QStringLiteral("true nova@oficina.com"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    {.Nome = "LoginClienteSenhaBase64ComBarraEMais",
     .Alvo = QStringLiteral("LoginCliente"),
     .Caminho = QStringLiteral(
         "GET /norvia/metodos/LoginCliente/mecanico%40demo.travenix/U2VuaGE%2FPj5%2B"),
     .Chama =
         [](BancadaNuvem& b) {
             // The plain password is sent as Base64, with both path-breaking characters escaped.
             return B(LoginCliente(b.Rest(), QStringLiteral("Mecanico@Demo.Travenix"),
                                   QStringLiteral("Senha?>>~")));
         },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     // Its Base64 is "U2VuaGE/Pj5+": both characters a path must escape.
     .Prepara =
         [](BancadaNuvem& b) {
             // Stores that Base64 as the operator's PW, then checks the seeded password no longer
             // logs in, so a true result proves the new one.
             std::optional<TClassNVUsuario> operador = GetUsuario(b.Rest(), EmailOperador);
             ASSERT_TRUE(operador);
             operador->SetPW(QStringLiteral("U2VuaGE/Pj5+"));
             ASSERT_EQ(PostUsuario(b.Rest(), *operador), TextoOk);
             ASSERT_FALSE(LoginCliente(b.Rest(), EmailOperador, QStringLiteral("demo1234")));
         }},
    {.Nome = "LoginAtivo",
     .Alvo = QStringLiteral("LoginAtivo"),
     .Caminho = QStringLiteral("GET /norvia/metodos/LoginAtivo/mecanico%40demo.travenix"),
     .Chama =
         [](BancadaNuvem& b) {
             return B(LoginAtivo(b.Rest(), QStringLiteral("Mecanico@Demo.Travenix")));
         },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    {.Nome = "AtivarLogin",
     .Alvo = QStringLiteral("AtivarLogin"),
     .Caminho = QStringLiteral("GET /norvia/metodos/AtivarLogin/nova%40oficina.com"),
     .Chama =
         [](BancadaNuvem& b) {
             const bool ativado = AtivarLogin(b.Rest(), QStringLiteral("Nova@Oficina.COM"));
             // The second value asks the service again: the error phase still sees the activation
             // from the demo phase, and offline can ask nothing.
             return B(ativado) + u' ' + B(LoginAtivo(b.Rest(), QStringLiteral("nova@oficina.com")));
         },
     .Esperado = QStringLiteral("true true"),
     .ComErro = QStringLiteral("false true"),
     .Offline = QStringLiteral("false false"),
     .Prepara =
         [](BancadaNuvem& b) {
             // A new client starts inactive, so the demo phase's true comes from this activation.
             ASSERT_TRUE(CadastrarCliente(b.Rest(), QStringLiteral("nova@oficina.com")));
             ASSERT_FALSE(LoginAtivo(b.Rest(), QStringLiteral("nova@oficina.com")));
         }},
    {.Nome = "GetPassUsuario",
     .Alvo = QStringLiteral("getPassUsuario"),
     .Caminho = QStringLiteral("GET /norvia/metodos/getPassUsuario/mecanico%40demo.travenix"),
     .Chama =
         [](BancadaNuvem& b) {
             const qsizetype antes = b.Mensagens().size();
             // The blanks around the address are trimmed before it enters the path.
             const bool enviada = GetPassUsuario(b.Rest(), u' ' + EmailOperador + u' ');
             return ComDestinos(B(enviada), b.DestinosDesde(antes));
         },
     .Esperado = QStringLiteral("true mecanico@demo.travenix"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    // Service root: company, operators, devices.
    {.Nome = "Empresa",
     .Alvo = QStringLiteral("Empresa"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Empresa/mecanico%40demo.travenix"),
     .Chama =
         [](BancadaNuvem& b) {
             // The demo company answers with its two seeded phones.
             return Descrito(GetEmpresa(b.Rest(), EmailOperador), DescreveEmpresa);
         },
     .Esperado = QStringLiteral("Oficina Demonstração|11222333000181|oficina@demo.travenix|2"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .ComJsonQuebrado = Nenhum},
    {.Nome = "EmpresaDesconhecida",
     .Alvo = QStringLiteral("Empresa"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Empresa/ninguem%40exemplo.com"),
     .Chama =
         [](BancadaNuvem& b) {
             // An unknown operator gives no company in every phase.
             return Descrito(GetEmpresa(b.Rest(), QStringLiteral("ninguem@exemplo.com")),
                             DescreveEmpresa);
         },
     .Esperado = Nenhum,
     .ComErro = Nenhum,
     .Offline = Nenhum},
    {.Nome = "PostEmpresa",
     .Alvo = QStringLiteral("Empresa"),
     .Caminho = QStringLiteral("POST /norvia/metodos/Empresa"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVEmpresa empresa;
             empresa.SetID(Empresa);
             empresa.SetCNPJ(QStringLiteral("11222333000181"));
             empresa.SetEmail(EmailEmpresa);
             empresa.SetNome_Fantasia(QStringLiteral("Auto Center Demonstração"));
             // The posted company carries a single phone, and the stored one then counts 1.
             empresa.AddOuAtualizaTel(QStringLiteral("55"), QStringLiteral("21"),
                                      QStringLiteral("(21) 3333-5555"), true);
             return PostEmpresa(b.Rest(), empresa);
         },
     .Esperado = TextoOk,
     .ComErro = EnvelopeErro,
     .Offline = Levanta,
     .Guardado =
         [](BancadaNuvem& b) {
             // The company is read back through its operator's address, so it is found by its
             // operator, not by its id.
             return Descrito(GetEmpresa(b.Rest(), EmailOperador), DescreveEmpresa);
         },
     .EsperadoGuardado =
         QStringLiteral("Auto Center Demonstração|11222333000181|oficina@demo.travenix|1")},
    {.Nome = "Usuario",
     .Alvo = QStringLiteral("Usuario"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Usuario/mecanico%40demo.travenix"),
     .Chama =
         [](BancadaNuvem& b) {
             return Descrito(GetUsuario(b.Rest(), EmailOperador), [](const TClassNVUsuario& u) {
                 // The answer carries no password: the last field is empty.
                 return QStringList{u.Nome(), u.CPF(), u.Email(), u.Admin(), u.Ativo(), u.PW()}
                     .join(u'|');
             });
         },
     .Esperado = QStringLiteral("Mecânico Demonstração|52998224725|mecanico@demo.travenix|S|S|"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .ComJsonQuebrado = Nenhum},
    {.Nome = "PostUsuario",
     .Alvo = QStringLiteral("Usuario"),
     .Caminho = QStringLiteral("POST /norvia/metodos/Usuario"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVUsuario novo;
             novo.SetNome(QStringLiteral("Aprendiz"));
             novo.SetEmail(QStringLiteral("aprendiz@demo.travenix"));
             novo.SetAdmin(QStringLiteral("N"));
             novo.SetAtivo(QStringLiteral("S"));
             // The password is posted as Base64; Guardado logs in with the plain text, which the
             // client encodes again.
             novo.SetPW(QString::fromLatin1(QByteArrayLiteral("oficina1").toBase64()));
             return PostUsuario(b.Rest(), novo);
         },
     .Esperado = TextoOk,
     .ComErro = EnvelopeErro,
     .Offline = Levanta,
     .Guardado =
         [](BancadaNuvem& b) {
             return B(LoginCliente(b.Rest(), QStringLiteral("aprendiz@demo.travenix"),
                                   QStringLiteral("oficina1")));
         },
     .EsperadoGuardado = QStringLiteral("true")},
    {.Nome = "Scanner",
     .Alvo = QStringLiteral("Scanner"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Scanner/1"),
     .Chama =
         [](BancadaNuvem& b) {
             return Descrito(GetScanners(b.Rest(), Empresa), [](const TListaNVScanners& l) {
                 return Itens(l.Lista(), [](const TClassNVScanner& s) {
                     // Short serial, MAC, company and active flag of the seeded device.
                     return QStringList{QString::number(s.SerieReduzido()), s.MacAddress(),
                                        QString::number(s.EmpresaID()), s.Ativo()}
                         .join(u'|');
                 });
             });
         },
     .Esperado = QStringLiteral("[100234|02:54:56:00:23:40|1|S]"),
     .ComErro = Nenhum,
     .Offline = Nenhum,
     .ComJsonQuebrado = Nenhum},
    {.Nome = "ScannerDeEmpresaSemDispositivos",
     .Alvo = QStringLiteral("Scanner"),
     .Caminho = QStringLiteral("GET /norvia/metodos/Scanner/99"),
     .Chama =
         [](BancadaNuvem& b) {
             // A company with no devices gets a set but empty list, so the row shows 0, not
             // Nenhum.
             return Descrito(GetScanners(b.Rest(), 99), [](const TListaNVScanners& l) {
                 return QString::number(l.Lista().size());
             });
         },
     .Esperado = QStringLiteral("0"),
     .ComErro = Nenhum,
     .Offline = Nenhum},
    {.Nome = "PutScanner",
     .Alvo = QStringLiteral("Scanner"),
     .Caminho = QStringLiteral("PUT /norvia/metodos/Scanner"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVScanner scanner;
             scanner.SetSerieReduzido(200500);
             scanner.SetMacAddress(QStringLiteral("02:54:56:00:50:00"));
             scanner.SetEmpresaID(Empresa);
             scanner.SetAtivo(QStringLiteral("S"));
             // A new serial, so the service adds a device for company 1, as Guardado shows.
             return PutScanner(b.Rest(), scanner);
         },
     .Esperado = TextoOk,
     .ComErro = EnvelopeErro,
     .Offline = Levanta,
     .Guardado =
         [](BancadaNuvem& b) {
             return b.UltimaLinha(QStringLiteral(
                 "SELECT serie, mac, empresa_id FROM equipamentos WHERE serie = 200500"));
         },
     .EsperadoGuardado = QStringLiteral("200500|02:54:56:00:50:00|1")},
    {.Nome = "PutScannerDeOutraEmpresa",
     .Alvo = QStringLiteral("Scanner"),
     .Caminho = QStringLiteral("PUT /norvia/metodos/Scanner"),
     .Chama =
         [](BancadaNuvem& b) {
             TClassNVScanner scanner;
             scanner.SetSerieReduzido(Serie);
             scanner.SetEmpresaID(2);
             scanner.SetAtivo(QStringLiteral("S"));
             // The serial already belongs to company 1, so claiming it for company 2 gets
             // RespostaOutraEmpresa.
             return PutScanner(b.Rest(), scanner);
         },
     .Esperado = RespostaOutraEmpresa,
     .ComErro = EnvelopeErro,
     .Offline = Levanta,
     .Prepara =
         [](BancadaNuvem& b) {
             // A second client is registered before the claim is made.
             ASSERT_TRUE(CadastrarCliente(b.Rest(), QStringLiteral("outra@oficina.com")));
         }},
    {.Nome = "EmailPorNrSerie",
     .Alvo = QStringLiteral("GETEmailPorNrSerie"),
     .Caminho = QStringLiteral("GET /norvia/metodos/GETEmailPorNrSerie/100234"),
     .Chama = [](BancadaNuvem& b) { return GETEmailPorNrSerie(b.Rest(), QString::number(Serie)); },
     .Esperado = EmailEmpresa,
     .ComErro = Levanta,
     .Offline = Levanta},
    {.Nome = "ServicoOnline",
     .Alvo = QStringLiteral("ReverseString"),
     .Caminho = QStringLiteral("GET /norvia/metodos/ReverseString/ServidorOnline"),
     .Chama = [](BancadaNuvem& b) { return B(ServidorOnline(b.Rest(), RaizServico())); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    // Portal service root.
    {.Nome = "PortalOnline",
     .Alvo = QStringLiteral("ReverseString"),
     .Caminho = QStringLiteral("GET /portal/metodos/ReverseString/ServidorOnline"),
     .Chama = [](BancadaNuvem& b) { return B(ServidorOnline(b.Rest(), RaizPortalServico())); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    {.Nome = "SincronizaNrSerie",
     .Alvo = QStringLiteral("SincronizaNrSerie"),
     .Caminho = QStringLiteral("GET /portal/metodos/SincronizaNrSerie/100234/1"),
     .Chama =
         [](BancadaNuvem& b) {
             const bool daEmpresa = SincronizaNrSerie(b.Rest(), QString::number(Serie), Empresa);
             // The device belongs to company 1, so asking with company 2 gives false even in the
             // demo phase.
             return B(daEmpresa) + u' ' + B(SincronizaNrSerie(b.Rest(), QString::number(Serie), 2));
         },
     .Esperado = QStringLiteral("true false"),
     .ComErro = QStringLiteral("false false"),
     .Offline = QStringLiteral("false false")},
    {.Nome = "SincronizaTelefones",
     .Alvo = QStringLiteral("SincronizaTelefones"),
     .Caminho = QStringLiteral("GET /portal/metodos/SincronizaTelefones/1"),
     .Chama = [](BancadaNuvem& b) { return B(SincronizaTelefones(b.Rest(), Empresa)); },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false")},
    // History root.
    {.Nome = "HistoricoUso",
     .Alvo = QStringLiteral("hist_sw"),
     .Caminho = QStringLiteral(
         "GET "
         "/historico/"
         "hist_sw?sw=Travenix&nrserie=100234&servicepack=3&fw=2.1%20b%26c&vsw=1.4.0.0&qtd=5"),
     .Chama =
         [](BancadaNuvem& b) {
             // The firmware's blank and ampersand go escaped in the query, and the short version
             // goes padded to four parts, as both the path and the stored row show.
             return B(GravaHistoricoUso(
                 b.Rest(), THistoricoUso{QString::number(Serie), QStringLiteral("3"),
                                         QStringLiteral("2.1 b&c"), QStringLiteral("1.4"), 5}));
         },
     .Esperado = QStringLiteral("true"),
     .ComErro = QStringLiteral("false"),
     .Offline = QStringLiteral("false"),
     .Guardado =
         [](BancadaNuvem& b) {
             return b.UltimaLinha(
                 QStringLiteral("SELECT sw, serie, service_pack, firmware, versao, qtd FROM uso"));
         },
     .EsperadoGuardado = QStringLiteral("Travenix|100234|3|2.1 b&c|1.4.0.0|5")},
    {.Nome = "DataHoraServidor",
     .Alvo = QStringLiteral("dthora"),
     .Caminho = QStringLiteral("GET /historico/dthora"),
     .Chama =
         [](BancadaNuvem& b) {
             // Year, month and day come as two-digit parts, so they join into today's yyMMdd;
             // failures give empty parts and so an empty text.
             const TDataHoraServidor agora = DataHoraServidor(b.Rest());
             return agora.Ano + agora.Mes + agora.Dia;
         },
     .Esperado = QDate::currentDate().toString(QStringLiteral("yyMMdd")),
     .ComErro = {},
     .Offline = {}},
};

INSTANTIATE_TEST_SUITE_P(Endpoints, TabelaEndpoints, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<CasoEndpoint>& caso) {
                             // Each row's Nome becomes its test's suffix.
                             return std::string(caso.param.Nome);
                         });

// A new solution whose answer does not convert leaves its answer and the reason in the trace.
TEST_F(BancadaNuvem, NovaSolucaoIlegivelFicaNoRastro) {
    // The trace is captured only while this object lives.
    teste::RastroTeste rastro;
    Servidor().Falhas().LigaJsonQuebrado(QStringLiteral("Solucoes"));
    TClassEditorSolucaoParaFalhaViewModel nova;
    nova.SetDESCRICAO(QStringLiteral("Trocar o sensor."));
    nova.SetEMPRESA_ID(Empresa);
    // An unreadable answer gives no solution instead of raising.
    EXPECT_FALSE(PostNovaSolucao(Rest(), FalhaP0112, nova));
    // The answer cut short, then the parser's reason.
    const QRegularExpression linha(QStringLiteral(
        "^NorviaNETCore_PostNovaSolucao - Falha ao converter leitura em obj: \\{\"\\w+\".+ "
        "exception: .+$"));
    // Exactly one matching line must appear; on failure every captured line is printed.
    EXPECT_EQ(rastro.Linhas().filter(linha).size(), 1) << rastro.Linhas().join(u'\n').toStdString();
}

// A slow answer past the client's limit: the GET gives nothing, the POST raises, and neither
// waits for the answer.
TEST_F(BancadaNuvem, RespostaLentaAlemDoLimite) {
    // Each of the three limits is 300, against a 3000 delay on the Empresa calls.
    FRest.SetLimites(TLimitesRest{300, 300, 300});
    Servidor().Falhas().LigaLento(QStringLiteral("Empresa"), 3000);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(GetEmpresa(Rest(), EmailOperador));
    TClassNVEmpresa empresa;
    empresa.SetID(Empresa);
    empresa.SetEmail(EmailEmpresa);
    EXPECT_THROW(PostEmpresa(Rest(), empresa), Falha);
    // 2500 is under the 3000 delay, so a call that had waited for the answer would fail here.
    EXPECT_LT(relogio.elapsed(), 2500);

    // Within the limit the same calls answer.
    Servidor().Falhas().LigaLento(QStringLiteral("Empresa"), 50);
    EXPECT_TRUE(GetEmpresa(Rest(), EmailOperador));
}

} // namespace
} // namespace travenix
