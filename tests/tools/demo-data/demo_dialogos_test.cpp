// The dialogues of the generated vehicles beyond faults and parameters: the data requests of
// adjustments, device messages some seconds into the diagnosis and the frame that carries the
// control-unit code. Their texts and kinds agree with the catalogue the program reads, and
// the program's device object plays them through the simulator.
#include "catalogo_demo.h"
#include "cenario.h"
#include "database/catalogo_sessao.h"
#include "database/catalogo_sistema.h"
#include "database/catalogo_textos.h"
#include "demo_gerado_fixture.h"
#include "device/integration/tarvik_no_simulador.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace travenix;
using namespace travenix::teste;

namespace {

using TTipoPasso = TPassoDialogo::TTipo;

// Every step of a list, those of its branches included.
void Percorre(const QList<TPassoDialogo>& passos,
              const std::function<void(const TPassoDialogo&)>& visita) {
    for (const TPassoDialogo& passo : passos) {
        visita(passo);
        for (const auto& ramo : passo.Respostas)
            Percorre(ramo, visita);
        Percorre(passo.Aceita, visita);
        Percorre(passo.Outra, visita);
    }
}

bool Contem(const QList<TPassoDialogo>& passos, TTipoPasso tipo) {
    bool achou = false;
    Percorre(passos, [&](const TPassoDialogo& passo) { achou = achou || passo.Tipo == tipo; });
    return achou;
}

// The device-message ids a step shows: its text and its buttons.
QList<quint16> TextosDoPasso(const TPassoDialogo& passo) {
    switch (passo.Tipo) {
    case TTipoPasso::Status:
    case TTipoPasso::Status2:
    case TTipoPasso::Sinalizacao:
    case TTipoPasso::Temporizada:
    case TTipoPasso::Entrada:
        return {passo.TextoID};
    case TTipoPasso::Mensagem: {
        QList<quint16> ids{passo.TextoID};
        for (quint16 botao : {passo.Botao1, passo.Botao2})
            if (botao != 0)
                ids << botao;
        return ids;
    }
    default:
        return {};
    }
}

// Every step list of a scenario.
QList<QList<TPassoDialogo>> ListasDePassos(const TCenario& cenario) {
    QList<QList<TPassoDialogo>> listas{cenario.AoComunicar};
    for (const auto& mensagem : cenario.Mensagens)
        listas << mensagem.Passos;
    for (const auto* testes : {&cenario.Atuadores, &cenario.Ajustes})
        for (const auto& teste : *testes)
            for (const auto& fase : teste.Fases)
                listas << fase;
    return listas;
}

// The data request of an adjustment (the first one of its phases), if it has one.
const TPassoDialogo* EntradaDoAjuste(const TTesteCenario& ajuste) {
    const TPassoDialogo* entrada = nullptr;
    for (const auto& fase : ajuste.Fases)
        Percorre(fase, [&](const TPassoDialogo& passo) {
            if (!entrada && passo.Tipo == TTipoPasso::Entrada)
                entrada = &passo;
        });
    return entrada;
}

const TTextosDemo& Textos() {
    static const TTextosDemo textos = LeTextosDemo(QStringLiteral(TRAVENIX_DEMO_TEXTOS));
    return textos;
}

const TCatalogoDemo& Catalogo() {
    static const TCatalogoDemo catalogo(Textos(), 1);
    return catalogo;
}

class DemoDialogosTest : public DemoGeradoTest {
protected:
    TCenario Cenario(const TSistemaGerado& sistema) {
        return LeCenario(Le(Dados() + "zips/" + sistema.ArquivoScript()));
    }
    // The EntradaDados of each adjustment of the system, as the program loads them.
    std::map<qint64, int> EntradaDadosDosAjustes(const TSistemaGerado& sistema) {
        TGruposAssociacao grupos;
        EXPECT_TRUE(GruposAssociacao(dm, opcoes, PrimeiroModeloDe(sistema.ID), sistema.ID, grupos));
        std::map<qint64, int> kinds;
        for (const auto& ajuste : AjustesDoGrupo(dm, opcoes, grupos.GrupoAjustes))
            kinds[ajuste.ID] = ajuste.EntradaDados;
        return kinds;
    }
};

TEST_F(DemoDialogosTest, DataRequestsFollowTheAdjustmentsEntradaDados) {
    std::map<int, int> porTipo;
    std::map<qint64, std::set<QString>> criterios; // by adjustment
    for (const auto& sistema : Catalogo().Sistemas()) {
        SCOPED_TRACE(sistema.ArquivoScript().toStdString());
        const TCenario cenario = Cenario(sistema);
        const auto entradaDados = EntradaDadosDosAjustes(sistema);
        for (const auto& ajuste : cenario.Ajustes) {
            SCOPED_TRACE(ajuste.ID);
            ASSERT_TRUE(entradaDados.count(ajuste.ID));
            const int tipo = entradaDados.at(ajuste.ID);
            const TPassoDialogo* entrada = EntradaDoAjuste(ajuste);
            // A request exactly where the catalogue row asks for typed data, of its kind.
            ASSERT_EQ(entrada != nullptr, tipo != 0);
            if (!entrada)
                continue;
            EXPECT_EQ(entrada->Entrada.Tipo, tipo);
            EXPECT_GT(entrada->Quantidade, 0);
            const bool lista = !entrada->Entrada.Aceitas.isEmpty();
            const bool faixa =
                entrada->Entrada.De >= 0 && entrada->Entrada.Ate >= entrada->Entrada.De;
            EXPECT_TRUE(lista || faixa);
            for (const QString& aceita : entrada->Entrada.Aceitas)
                EXPECT_LE(aceita.size(), entrada->Quantidade) << aceita.toStdString();
            // Accepted: statuses up to the end; refused: the problem named, then the refusal.
            EXPECT_TRUE(Contem(entrada->Aceita, TTipoPasso::Fim));
            EXPECT_FALSE(Contem(entrada->Aceita, TTipoPasso::Recusa));
            ASSERT_FALSE(entrada->Outra.isEmpty());
            EXPECT_EQ(entrada->Outra.first().Tipo, TTipoPasso::Mensagem);
            EXPECT_EQ(entrada->Outra.last().Tipo, TTipoPasso::Recusa);
            ++porTipo[tipo];
            criterios[ajuste.ID].insert(QStringLiteral("%1 %2-%3")
                                            .arg(entrada->Entrada.Aceitas.join(u','))
                                            .arg(entrada->Entrada.De)
                                            .arg(entrada->Entrada.Ate));
        }
    }
    EXPECT_GT(porTipo[1], 0);
    EXPECT_GT(porTipo[2], 0);
    // Vehicles differ in what they accept, wherever the texts offer a choice.
    for (const auto& ajuste : Textos().Ajustes)
        if (ajuste.Entrada && ajuste.Entrada->Criterios.size() > 1) {
            EXPECT_GT(criterios[ajuste.ID].size(), 1u) << ajuste.ID;
        }
}

TEST_F(DemoDialogosTest, EveryShownTextAndTimedMessageComesFromTheCatalogue) {
    std::map<quint16, QList<int>> botoesDosAvisos;
    for (const auto& aviso : Textos().AvisosDiagnostico)
        botoesDosAvisos[static_cast<quint16>(aviso.Mensagem)] = aviso.Botoes;
    int agendadas = 0;
    std::map<quint8, int> framesCodigo;
    std::set<quint16> avisosUsados;
    for (const auto& sistema : Catalogo().Sistemas()) {
        SCOPED_TRACE(sistema.ArquivoScript().toStdString());
        const TCenario cenario = Cenario(sistema);
        for (const auto& passos : ListasDePassos(cenario))
            Percorre(passos, [&](const TPassoDialogo& passo) {
                for (quint16 id : TextosDoPasso(passo))
                    EXPECT_FALSE(TituloMensagemUsuario(dm, opcoes, id).isEmpty()) << id;
            });
        for (const auto& mensagem : cenario.Mensagens) {
            ++agendadas;
            EXPECT_GE(mensagem.AposMs, 1000);
            ASSERT_FALSE(mensagem.Passos.isEmpty());
            const TPassoDialogo& primeiro = mensagem.Passos.first();
            ASSERT_EQ(primeiro.Tipo, TTipoPasso::Mensagem);
            ASSERT_TRUE(botoesDosAvisos.count(primeiro.TextoID)) << primeiro.TextoID;
            // The buttons the catalogue's message has, and a message without any is closed.
            const QList<int> botoes = botoesDosAvisos.at(primeiro.TextoID);
            EXPECT_EQ(primeiro.Botao1, botoes.value(0));
            EXPECT_EQ(primeiro.Botao2, botoes.value(1));
            EXPECT_EQ(Contem(mensagem.Passos, TTipoPasso::FechaMensagem), botoes.isEmpty());
            avisosUsados.insert(primeiro.TextoID);
        }
        ++framesCodigo[cenario.FrameCodigoUCE];
    }
    EXPECT_GT(agendadas, 0);
    EXPECT_GT(avisosUsados.size(), 1u);
    EXPECT_GT(framesCodigo[0x14], 0);
    EXPECT_GT(framesCodigo[0x15], 0);
}

// A generated package in the simulator, driven by the program's device object on the
// simulator's clock.
class VeiculoDemo : public TTarvikNoSimulador {
public:
    VeiculoDemo(const TSistemaGerado& sistema, const QByteArray& pacote) {
        Sim.Armazenamento().Grava(sistema.ArquivoScript(), pacote);
    }

    // Package loaded, its model programmed, the vehicle link up.
    bool Comunica(const TSistemaGerado& sistema, quint16 modelo) {
        if (!Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")) || !Tarvik->Reset() ||
            !Tarvik->CarregarFLX(sistema.ID))
            return false;
        Tarvik->ProgramarModeloFLX(modelo);
        Tarvik->InicioComunicacao();
        const bool ativo = LerAte([this] { return Tarvik->ProtocoloAtivo() == protAtivo; }, 5000);
        Eventos.clear();
        return ativo;
    }
    qint64 Agora() const { return Sim.Agora(); }
};

// A vehicle the diagnosis reaches without questions or messages in the way.
bool Direto(const TCenario& cenario) {
    return cenario.UceResponde && cenario.Informacoes.isEmpty() && cenario.AoComunicar.isEmpty() &&
           cenario.Mensagens.isEmpty();
}

// What the mechanic types: a value the request accepts, or one it does not.
QString Valor(const TCriterioEntrada& criterio, bool aceito) {
    if (!criterio.Aceitas.isEmpty())
        return aceito ? criterio.Aceitas.first() : QStringLiteral("0000");
    const qint64 numero = aceito ? criterio.De : criterio.Ate + 1;
    return QString::number(numero, criterio.Tipo == 2 ? 10 : 16).toUpper();
}

struct CasoEntrada {
    int Tipo;
    bool Aceito;
};

TEST_F(DemoDialogosTest, TypedAnswersAreAcceptedOrRefusedEndToEnd) {
    for (const CasoEntrada caso : {CasoEntrada{1, true}, CasoEntrada{1, false},
                                   CasoEntrada{2, true}, CasoEntrada{2, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "tipo " << caso.Tipo << (caso.Aceito ? " aceito" : " recusado"));
        // The first plain vehicle with an adjustment that asks for this kind of data.
        const TSistemaGerado* sistema = nullptr;
        TCenario cenario;
        const TTesteCenario* ajuste = nullptr;
        const TPassoDialogo* entrada = nullptr;
        for (const auto& candidato : Catalogo().Sistemas()) {
            // The generic package is loaded under another name (00700.v4).
            if (candidato.ID == SistemaGenerico)
                continue;
            cenario = Cenario(candidato);
            if (!Direto(cenario))
                continue;
            for (const auto& a : cenario.Ajustes)
                if (const TPassoDialogo* e = EntradaDoAjuste(a);
                    e && e->Entrada.Tipo == caso.Tipo) {
                    ajuste = &a;
                    entrada = e;
                }
            if (ajuste) {
                sistema = &candidato;
                break;
            }
        }
        ASSERT_NE(sistema, nullptr);
        SCOPED_TRACE(sistema->ArquivoScript().toStdString());
        const int entradaDados = EntradaDadosDosAjustes(*sistema).at(ajuste->ID);
        const QString valor = Valor(entrada->Entrada, caso.Aceito);
        ASSERT_EQ(entrada->Entrada.Aceitas.contains(valor),
                  caso.Aceito && !entrada->Entrada.Aceitas.isEmpty());

        VeiculoDemo veiculo(*sistema, Le(Dados() + "zips/" + sistema->ArquivoScript()));
        ASSERT_TRUE(veiculo.Comunica(*sistema, cenario.Modelos.first()));
        TClass_Tarvik& t = *veiculo.Tarvik;
        t.ConfiguraAjuste(ajuste->ID);
        ASSERT_TRUE(t.EmAjuste());
        ASSERT_TRUE(t.IniciaAjuste(ajuste->ID));
        ASSERT_TRUE(veiculo.Aguarda(
            QStringLiteral("EntradaDados %1 %2").arg(entrada->TextoID).arg(entrada->Quantidade),
            3000))
            << veiculo.Eventos.join(u'|').toStdString();
        // As the adjustment screen answers: with the adjustment's EntradaDados as the kind.
        t.RespondeEntradaDados(valor, entradaDados);

        const QString fim = QStringLiteral("AtuadorAjusteFinalizado");
        const QString recusa = QStringLiteral("AtuadorAjusteInvalido");
        if (caso.Aceito) {
            ASSERT_TRUE(veiculo.Aguarda(fim, 10000)) << veiculo.Eventos.join(u'|').toStdString();
            EXPECT_FALSE(veiculo.Eventos.contains(recusa));
            continue;
        }
        // The problem is named first; a message with a button waits for it.
        const TPassoDialogo& problema = entrada->Outra.first();
        ASSERT_TRUE(veiculo.LerAte(
            [&] {
                return !veiculo.Eventos
                            .filter(QStringLiteral("MostraMsgUsuario %1 ").arg(problema.TextoID))
                            .isEmpty();
            },
            3000))
            << veiculo.Eventos.join(u'|').toStdString();
        if (problema.Botao1 != 0) {
            EXPECT_FALSE(veiculo.Eventos.contains(recusa));
            t.RespondeInfoAdicional(QStringLiteral("50"), IntToHexa2(problema.Botao1));
        }
        ASSERT_TRUE(veiculo.Aguarda(recusa, 5000)) << veiculo.Eventos.join(u'|').toStdString();
        EXPECT_FALSE(veiculo.Eventos.contains(fim));
    }
}

TEST_F(DemoDialogosTest, TimedMessageArrivesAndTheCodeFrameIsRead) {
    // A vehicle whose control unit gives its code in 15h, and one with a timed message.
    for (const bool mensagem : {false, true}) {
        const TSistemaGerado* sistema = nullptr;
        TCenario cenario;
        for (const auto& candidato : Catalogo().Sistemas()) {
            cenario = Cenario(candidato);
            const bool procurado =
                mensagem ? cenario.Mensagens.size() == 1 : cenario.FrameCodigoUCE == 0x15;
            if (procurado && cenario.UceResponde && cenario.Informacoes.isEmpty() &&
                cenario.AoComunicar.isEmpty()) {
                sistema = &candidato;
                break;
            }
        }
        ASSERT_NE(sistema, nullptr);
        SCOPED_TRACE(sistema->ArquivoScript().toStdString());
        VeiculoDemo veiculo(*sistema, Le(Dados() + "zips/" + sistema->ArquivoScript()));
        ASSERT_TRUE(veiculo.Comunica(*sistema, cenario.Modelos.first()));
        const qint64 ligado = veiculo.Agora();
        if (!mensagem) {
            veiculo.Tarvik->GetUCE();
            const QStringList lidos = veiculo.Eventos.filter(QStringLiteral("CodigoUCELido "));
            ASSERT_EQ(lidos.size(), 1) << veiculo.Eventos.join(u'|').toStdString();
            EXPECT_TRUE(lidos.first().contains(cenario.CodigoUCE)) << lidos.first().toStdString();
            continue;
        }
        const TMensagemAgendada& agendada = cenario.Mensagens.first();
        const TPassoDialogo& passo = agendada.Passos.first();
        const QString esperado = QStringLiteral("MostraMsgUsuario %1 %2 %3 ")
                                     .arg(passo.TextoID)
                                     .arg(passo.Botao1)
                                     .arg(passo.Botao2);
        ASSERT_TRUE(veiculo.Aguarda(esperado, agendada.AposMs + 2000))
            << veiculo.Eventos.join(u'|').toStdString();
        // Not before its time, counted from the link coming up.
        EXPECT_GE(veiculo.Agora() - ligado, agendada.AposMs - 10);
    }
}

} // namespace
