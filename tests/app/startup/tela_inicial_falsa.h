/*
 * Stands in for the start screen. Each overridden call appends one line to Chamadas, in call
 * order. The callbacks passed to MostraMensagem and Pergunta are held until a test calls Confirma
 * or Responde. Both of these take the pending callback out before running it, so a callback that
 * opens a new message or question leaves the new one pending. TamanhoTela reports Tamanho, which a
 * test can change.
 */
#pragma once

#include "app/startup/tela_inicial.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace travenix::teste {

// A start screen that records what it is asked, in order, and keeps the last message's
// answer so a test can acknowledge it.
class TTelaInicialFalsa : public TTelaInicial {
public:
    QStringList Chamadas;
    // This is the size TamanhoTela reports until a test overwrites it.
    QSize Tamanho{1366, 768};

    // Acknowledges the message on show.
    void Confirma() {
        // Fails when no message is pending, including a second Confirma for the same message,
        // because the first one cleared it.
        ASSERT_TRUE(FAoConfirmar) << "no message is shown";
        const TNotifyEvent aoConfirmar = std::move(FAoConfirmar);
        // It is cleared explicitly so the check above never rests on the state of a moved-from
        // callback.
        FAoConfirmar = nullptr;
        aoConfirmar();
    }

    // Answers the question on show.
    void Responde(bool sim) {
        ASSERT_TRUE(FAoSim && FAoNao) << "no question is asked";
        // Only the chosen answer runs; the other callback is dropped with it.
        const TNotifyEvent resposta = std::move(sim ? FAoSim : FAoNao);
        FAoSim = FAoNao = nullptr;
        resposta();
    }

    void ConfiguraDialogos(float escala) override {
        // The scale is written with up to three significant digits, so 1.33333 is recorded as
        // "ConfiguraDialogos 1.33".
        Chamadas.append(QStringLiteral("ConfiguraDialogos %1").arg(escala, 0, 'g', 3));
    }
    void MostraLogoParceiro() override { Chamadas.append("MostraLogoParceiro"); }
    void Posiciona() override { Chamadas.append("Posiciona"); }
    QSize TamanhoTela() const override { return Tamanho; }
    void MostraStatus(const QString& texto) override { Chamadas.append("MostraStatus " + texto); }
    void EscondeStatus() override { Chamadas.append("EscondeStatus"); }
    void MostraMensagem(const QString& titulo, const QString& texto,
                        TNotifyEvent aoConfirmar) override {
        Chamadas.append(QStringLiteral("MostraMensagem %1: %2").arg(titulo, texto));
        // A second message shown before Confirma replaces the pending callback.
        FAoConfirmar = std::move(aoConfirmar);
    }
    void Pergunta(const QString& titulo, const QString& texto, TNotifyEvent aoSim,
                  TNotifyEvent aoNao) override {
        Chamadas.append(QStringLiteral("Pergunta %1: %2").arg(titulo, texto));
        FAoSim = std::move(aoSim);
        FAoNao = std::move(aoNao);
    }
    void EscondeDialogos() override { Chamadas.append("EscondeDialogos"); }
    void ArmaInicializacao() override { Chamadas.append("ArmaInicializacao"); }
    void ParaInicializacao() override { Chamadas.append("ParaInicializacao"); }
    void MostraSelecao() override { Chamadas.append("MostraSelecao"); }
    void LiberaSelecao() override { Chamadas.append("LiberaSelecao"); }
    void Fecha() override { Chamadas.append("Fecha"); }

private:
    TNotifyEvent FAoConfirmar;
    TNotifyEvent FAoSim;
    TNotifyEvent FAoNao;
};

} // namespace travenix::teste
