#pragma once

#include "launch/vista_lancamento.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace travenix::teste {

// The launch view as text lines, keeping the last dialog's answers so a test can click them.
// Views that extend the launch view record through it too (Base).
template <class Base = TVistaLancamento> class TVistaLancamentoGravadaDe : public Base {
public:
    void Status(const QString& chave) override {
        Linhas.append(QStringLiteral("Status ") + chave);
        if (AoStatus)
            AoStatus(chave);
    }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    void Mensagem(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoConfirmar) override {
        Linhas.append(QStringLiteral("Mensagem %1 %2 %3").arg(titulo, chave, argumento).trimmed());
        FOk = std::move(aoConfirmar);
    }
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                  std::function<void()> aoNao) override {
        Linhas.append(QStringLiteral("Pergunta %1 %2").arg(titulo, chave));
        FSim = std::move(aoSim);
        FNao = std::move(aoNao);
    }

    void EscolheAdaptador() override { Linhas.append(QStringLiteral("EscolheAdaptador")); }
    void MostraSistemaEscolhido() override {
        Linhas.append(QStringLiteral("MostraSistemaEscolhido"));
    }
    void EscondeBusca() override { Linhas.append(QStringLiteral("EscondeBusca")); }
    void MostraDispositivos(const QString& chaveTitulo, const QStringList& itens) override {
        Linhas.append(QStringLiteral("Dispositivos %1: %2").arg(chaveTitulo, itens.join(" | ")));
    }
    void LimpaDispositivos() override { Linhas.append(QStringLiteral("LimpaDispositivos")); }

    void ClicaOk() { Clica(FOk); }
    void ClicaSim() { Clica(FSim); }
    void ClicaNao() { Clica(FNao); }

    // The dialogs and the status box shown, without the device's progress texts.
    QStringList Dialogos() const {
        QStringList dialogos;
        for (const QString& linha : Linhas)
            if (linha.startsWith(QStringLiteral("Mensagem")) ||
                linha.startsWith(QStringLiteral("Pergunta")))
                dialogos.append(linha);
        return dialogos;
    }

    QStringList Linhas;
    // Lets a test act when a step begins (pull the cable as the upload starts).
    std::function<void(const QString&)> AoStatus;

private:
    static void Clica(std::function<void()>& resposta) {
        auto copia = std::exchange(resposta, {});
        if (copia)
            copia();
    }

    std::function<void()> FOk, FSim, FNao;
};

using TVistaLancamentoGravada = TVistaLancamentoGravadaDe<>;

} // namespace travenix::teste
