/*
 * Serves as the verification view in update-logic tests: each call appends one line naming the
 * dialog and its texts to Passos, so a test can compare the whole sequence. Confirma runs the yes
 * or no callback at once, chosen by Sim.
 */
#pragma once

#include "update/logica_atualizacao.h"

#include <QStringList>

namespace travenix::teste {

// Records the dialogs and answers the question as told.
class VistaGravada : public TVistaVerificacao {
public:
    void Status(const QString& chave) override { Passos << QStringLiteral("Status ") + chave; }
    void EscondeStatus() override { Passos << QStringLiteral("EscondeStatus"); }
    void Mensagem(const QString& titulo, const QString& texto, const QString& detalhe) override {
        // The detail is trimmed so that trailing line breaks do not change the recorded line.
        Passos << QStringLiteral("Mensagem %1/%2/%3").arg(titulo, texto, detalhe.trimmed());
    }
    void Confirma(const QString& titulo, const QString& texto, std::function<void()> aoSim,
                  std::function<void()> aoNao) override {
        Passos << QStringLiteral("Confirma %1/%2").arg(titulo, texto);
        if (Sim)
            aoSim();
        else
            aoNao();
    }
    void AtualizacaoConcluida() override { Passos << QStringLiteral("Concluida"); }

    QStringList Passos;
    bool Sim = true;
};

} // namespace travenix::teste
