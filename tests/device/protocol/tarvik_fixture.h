#pragma once

#include "conexao_falsa.h"
#include "device/protocol/tarvik.h"
#include "support/qt_gtest.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// A protocol object over the in-memory link, connected, with every callback recorded as
// one line of text ("MostraMsgUsuario 1 2 3 ").
class TarvikFixture : public ::testing::Test {
protected:
    TarvikFixture() {
        auto conexao = std::make_unique<TConexaoFalsa>();
        Link = conexao.get();
        Tarvik = std::make_unique<TClass_Tarvik>(QStringLiteral("/tmp/"), std::move(conexao),
                                                 [this] { return Link->Agora(); });
        GravaEventos();
        Link->Conectar(QStringLiteral("porta"), tcUSB);
    }

    // Answers each command code with the given frame bodies (a code absent from the map
    // is not answered).
    void RespondePor(QMap<QString, QStringList> respostas, qint64 atrasoMs = 2) {
        Link->Responde = [this, respostas, atrasoMs](const HexaString& enviado) {
            for (const QString& corpo : respostas.value(FrameCodigoHexa(enviado)))
                Link->EntregaFrame(corpo, atrasoMs);
        };
    }

    // The bodies (code and data) of the frames written, acknowledgements included.
    QStringList CorposEnviados() const {
        QStringList corpos;
        for (const HexaString& frame : Link->Enviados)
            corpos.append(FrameComando(frame));
        return corpos;
    }

    void GravaEventos() {
        auto nota = [this](const QString& nome) {
            return [this, nome] {
                Eventos.append(nome);
            };
        };
        TClass_Tarvik& t = *Tarvik;
        t.SetEvent_Conectado(nota(QStringLiteral("Conectado")));
        t.SetEvent_Desconectado(nota(QStringLiteral("Desconectado")));
        t.SetEvent_PerdaComunicacao(nota(QStringLiteral("PerdaComunicacao")));
        t.SetEvent_StartLeitura(nota(QStringLiteral("StartLeitura")));
        t.SetEvent_EmContinuo(nota(QStringLiteral("EmContinuo")));
        t.SetEvent_ProtocoloAtivo(nota(QStringLiteral("ProtocoloAtivo")));
        t.SetEvent_ProtocoloInativo(nota(QStringLiteral("ProtocoloInativo")));
        t.SetEvent_ProtocoloInativoGen(nota(QStringLiteral("ProtocoloInativoGen")));
        t.SetEvent_FalhaCarga(nota(QStringLiteral("FalhaCarga")));
        t.SetEvent_FalhaRecebida(nota(QStringLiteral("FalhaRecebida")));
        t.SetEvent_FalhasApagadas(nota(QStringLiteral("FalhasApagadas")));
        t.SetEvent_FimPids(nota(QStringLiteral("FimPids")));
        t.SetEvent_AtuadorAjusteFinalizado(nota(QStringLiteral("AtuadorAjusteFinalizado")));
        t.SetEvent_AtuadorAjusteInvalido(nota(QStringLiteral("AtuadorAjusteInvalido")));
        t.SetEvent_FuncaoIndisp(nota(QStringLiteral("FuncaoIndisp")));
        t.SetEvent_FechaMsg(nota(QStringLiteral("FechaMsg")));
        t.SetEvent_StopKeepAlive(nota(QStringLiteral("StopKeepAlive")));
        t.SetEvent_StartKeepAlive(nota(QStringLiteral("StartKeepAlive")));
        t.SetEvent_CodigoUCELido(
            [this](const QString& v) { Eventos.append(QStringLiteral("CodigoUCELido ") + v); });
        t.SetEvent_DadosFalhasRecebidos([this](quint8 c, const HexaString& v) {
            Eventos.append(QStringLiteral("DadosFalhasRecebidos %1 %2").arg(c, 2, 16).arg(v));
        });
        t.SetEvent_ParamDisp(
            [this](const HexaString& v) { Eventos.append(QStringLiteral("ParamDisp ") + v); });
        t.SetEvent_DadosPidsRecebidos([this](const HexaString& v) {
            Eventos.append(QStringLiteral("DadosPidsRecebidos ") + v);
        });
        t.SetEvent_MostraMsgUsuario([this](int texto, int b1, int b2, const QString& extra) {
            Eventos.append(QStringLiteral("MostraMsgUsuario %1 %2 %3 %4")
                               .arg(texto)
                               .arg(b1)
                               .arg(b2)
                               .arg(extra));
        });
        t.SetEvent_MostraStatusUsuario([this](int texto) {
            Eventos.append(QStringLiteral("MostraStatusUsuario %1").arg(texto));
        });
        t.SetEvent_MostraStatusSinalizacao([this](int texto) {
            Eventos.append(QStringLiteral("MostraStatusSinalizacao %1").arg(texto));
        });
        t.SetEvent_EntradaDados([this](int texto, int qtd) {
            Eventos.append(QStringLiteral("EntradaDados %1 %2").arg(texto).arg(qtd));
        });
        t.SetEvent_MostraMsgTemporizada([this](int texto, int tempo) {
            Eventos.append(QStringLiteral("MostraMsgTemporizada %1 %2").arg(texto).arg(tempo));
        });
        t.SetEvent_StatusTemp([this](const QString& status, quint16 tempo) {
            Progresso.append(QStringLiteral("%1|%2").arg(status).arg(tempo));
        });
    }

    TConexaoFalsa* Link = nullptr;
    std::unique_ptr<TClass_Tarvik> Tarvik;
    QStringList Eventos;
    QStringList Progresso;
};

} // namespace travenix::teste
