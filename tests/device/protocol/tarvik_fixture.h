#pragma once

#include "conexao_falsa.h"
#include "device/protocol/tarvik.h"
#include "gravador_eventos.h"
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

    void GravaEventos() { GravaEventosTarvik(*Tarvik, Eventos, Progresso); }

    TConexaoFalsa* Link = nullptr;
    std::unique_ptr<TClass_Tarvik> Tarvik;
    QStringList Eventos;
    QStringList Progresso;
};

} // namespace travenix::teste
