#pragma once

#include "device/integration/conexao_simulador.h"
#include "diagnosis/session/diag_tarvik.h"
#include "support/qt_gtest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace travenix::teste {

// The in-process link, also keeping the status relay the engine installs on it.
class TConexaoSimuladorStatus : public TConexaoSimulador {
public:
    using TConexaoSimulador::TConexaoSimulador;
    void SetEvent_DebugStatus(TEvent_RetornaStr e) override { Event_DebugStatus = std::move(e); }
    TEvent_RetornaStr Event_DebugStatus;
};

// A session controller talking to the device simulator in process, on the simulator's clock.
// The simulator holds the script of system 123 (data/scenarios/00123.flx).
class DiagTarvikSimulado : public ::testing::Test {
protected:
    DiagTarvikSimulado() : Sim(OpcoesSim()) {
        QFile cenario(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/00123.flx"));
        cenario.open(QIODevice::ReadOnly);
        Sim.Armazenamento().Grava(QStringLiteral("00123.flx"), cenario.readAll());
        Diag = std::make_unique<TClassDiagTarvik>(
            QStringLiteral("/tmp/"),
            [this] {
                auto conexao = std::make_unique<TConexaoSimuladorStatus>(Sim);
                Link = conexao.get();
                return conexao;
            },
            [this] { return Sim.Agora(); });
        Diag->Tarvik().SetEvent_BytesEnviados([this](const HexaString& frame) {
            // The text comes as traced ("> " + frame). Acknowledgements of the device's own
            // frames are no commands.
            const HexaString codigo = GetByteHexa(frame.mid(2), 1);
            if (codigo != QStringLiteral("55"))
                Codigos.append(codigo);
        });
    }

    static TOpcoesSimulador OpcoesSim() {
        TOpcoesSimulador opcoes;
        opcoes.TaxaContinuo = 100;
        return opcoes;
    }

    // Script 123 loaded, model 258, the extra question answered, the vehicle link up.
    void PreparaDiagnostico() {
        TClass_Tarvik& t = Diag->Tarvik();
        ASSERT_TRUE(t.LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        ASSERT_TRUE(t.Reset());
        ASSERT_TRUE(t.CarregarFLX(123));
        t.ProgramarModeloFLX(258);
        t.RespondeInfoAdicional(QStringLiteral("40"), IntToHexa2(1));
        t.InicioComunicacao();
        ASSERT_TRUE(LerAte([&] { return t.ProtocoloAtivo() == protAtivo; }, 5000));
        Ler(50);
        Codigos.clear();
    }

    // Reads outside any wait until the condition holds or ms of the device's clock passed.
    bool LerAte(const std::function<bool()>& condicao, qint64 ms) {
        const qint64 fim = Sim.Agora() + ms;
        QString erro;
        while (!condicao() && Sim.Agora() < fim)
            Diag->Tarvik().FazerLeitura(erro);
        return condicao();
    }
    void Ler(qint64 ms) {
        LerAte([] { return false; }, ms);
    }

    static TClassParametro* AddParam(TListaParametros& lista, quint32 id, quint8 formato = 0) {
        auto p = std::make_unique<TClassParametro>();
        p->SetID(id);
        if (formato)
            p->SetFormato(formato);
        return lista.Add(std::move(p));
    }
    static TClassParametroVG* AddParamVG(TListaParametrosVG& lista, quint32 id) {
        auto p = std::make_unique<TClassParametroVG>();
        p->SetID(id);
        p->SetVisualGraph(true);
        return lista.Add(std::move(p));
    }
    static TClassAtuadorAjuste* AddTeste(TListaAtuadoresAjustes& lista, int id,
                                         quint8 iniciaExecutando,
                                         std::initializer_list<quint32> params = {}) {
        auto t = std::make_unique<TClassAtuadorAjuste>();
        t->SetID(id);
        t->SetIniciaExecutando(iniciaExecutando);
        for (quint32 p : params)
            AddParam(t->ListaParam(), p);
        return lista.Add(std::move(t));
    }

    TarvikSimulator Sim;
    TConexaoSimuladorStatus* Link = nullptr;
    std::unique_ptr<TClassDiagTarvik> Diag;
    QStringList Codigos; // the code of every command sent, in order
};

} // namespace travenix::teste
