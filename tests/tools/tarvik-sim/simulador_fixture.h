#pragma once

#include "pc_teste.h"

#include <gtest/gtest.h>

namespace travenix::teste {

// A device holding the hand-written scenarios, its port open and its greeting already read.
class SimuladorTeste : public ::testing::Test {
protected:
    explicit SimuladorTeste(TOpcoesSimulador opcoes = OpcoesTeste())
        : FSim(std::move(opcoes)), FPc(FSim) {
        for (const QString& nome :
             {QStringLiteral("00123.flx"), QStringLiteral("00124.flx"), QStringLiteral("00700.v4")})
            FSim.Armazenamento().Grava(nome, LeCenarioDados(nome));
        FSim.PortaAberta();
        FPc.Avanca(60);
    }

    // Sends one command and returns the frames of the next ms milliseconds.
    QStringList Pede(const HexaString& comando, const HexaString& dados = {}, qint64 ms = 20) {
        FPc.Envia(comando, dados);
        return FPc.Avanca(ms);
    }
    static HexaString DadosCarga(quint16 sistema, const QString& nome) {
        HexaString dados = InverteHexa(IntToHexa(sistema, 4));
        AddHexa(dados, TextoToHexa(nome));
        AddHexa(dados, QStringLiteral("00"));
        return dados;
    }
    // Script loaded, model 01 02 programmed, the question answered, the vehicle link up.
    void PreparaDiagnostico() {
        Carrega(123, QStringLiteral("00123.flx"));
        Pede(QStringLiteral("40"), QStringLiteral("01 02 00 01"));
        Comunica();
    }
    // The same with a scenario of the test's own (system 900; model 01 02, no questions).
    void PreparaCenario(const QByteArray& json) {
        FSim.Armazenamento().Grava(QStringLiteral("00900.flx"), json);
        Carrega(900, QStringLiteral("00900.flx"));
        Comunica();
    }
    void Carrega(quint16 sistema, const QString& nome) {
        FPc.Envia(QStringLiteral("B3"), DadosCarga(sistema, nome));
        ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 2000));
        Pede(QStringLiteral("55"), QStringLiteral("00"));
        Pede(QStringLiteral("11"), QStringLiteral("01 02"));
    }
    // Starts communication and returns once the vehicle link is up (40h), its frames read.
    void Comunica() {
        FPc.Frames();
        FPc.Envia(QStringLiteral("12"), QStringLiteral("01 02"));
        ASSERT_TRUE(FPc.Aguarda(QStringLiteral("03 40 01 02"), 2000));
        FPc.Frames();
    }

    TarvikSimulator FSim;
    TPcTeste FPc;
};

// A frame the PC sends, from the command and data bytes written as hex text.
inline HexaString Frame(const char* comando, const char* dados = "") {
    return MontaFrame(QString::fromLatin1(comando), QString::fromLatin1(dados));
}

// The data bytes of a frame text (after length and code, before the checksum).
inline HexaString DadosDe(const QString& frame) {
    return CopiaHexa(frame, 2, QtdBytes(frame) - 3);
}

} // namespace travenix::teste
