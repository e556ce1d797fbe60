/*
 * Records the diagnosis view as text lines and keeps each dialog's callbacks so a test can answer
 * it later. Mensagem, Pergunta, PerguntaBotoes and PedeAno go through Dialogo, which logs the
 * dialog in both Linhas and Dialogos and counts it as open. Each Clica or DigitaAno answer takes
 * its stored callback out, lowers the count and only then runs it. MensagemVisivel is true while
 * that count is positive or DialogoExterno is set. The remaining calls keep their last arguments
 * in public fields for the test to check.
 */
#pragma once

#include "launch/vista_diagnostico.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace travenix::teste {

// The diagnosis view as text lines; a dialog counts as shown until the test answers it, and
// a test can hold another dialog open (DialogoExterno) to see what the watches do meanwhile.
class TVistaDiagnosticoGravada : public TVistaDiagnostico {
public:
    void Status(const QString& chave, const QString& argumento) override {
        // trimmed drops the trailing blank when the argument is empty, so a key with no argument
        // gives just Status and the key.
        Linhas.append(QStringLiteral("Status %1 %2").arg(chave, argumento).trimmed());
        if (AoStatus)
            AoStatus(chave);
        // Only the AguardandoComunicacao step's arguments are kept, in order, so a test can read
        // the sequence of arguments that step showed.
        if (chave == QStringLiteral("AguardandoComunicacao"))
            Contagem.append(argumento);
    }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    void Informacao(const QString& chave) override {
        Linhas.append(QStringLiteral("Informacao ") + chave);
    }
    void Mensagem(const QString& titulo, const QString& chave,
                  std::function<void()> aoConfirmar) override {
        Dialogo(QStringLiteral("Mensagem %1 %2").arg(titulo, chave));
        FOk = std::move(aoConfirmar);
    }
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                  std::function<void()> aoNao) override {
        Dialogo(QStringLiteral("Pergunta %1 %2").arg(titulo, chave));
        FSim = std::move(aoSim);
        FNao = std::move(aoNao);
    }
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString& tag1, const QString& botao2, const QString& tag2,
                        std::function<void(const QString&)> aoEscolher) override {
        Dialogo(QStringLiteral("PerguntaBotoes %1 %2 [%3|%4] [%5|%6]")
                    .arg(titulo, texto, botao1, tag1, botao2, tag2));
        FTags = {tag1, tag2};
        FBotao = std::move(aoEscolher);
    }
    void PedeAno(std::function<void(int)> aoConfirmar, std::function<void()> aoCancelar) override {
        Dialogo(QStringLiteral("PedeAno"));
        FAno = std::move(aoConfirmar);
        // The cancel shares FNao with Pergunta, so ClicaNao also cancels the year prompt.
        FNao = std::move(aoCancelar);
    }
    bool MensagemVisivel() const override { return FAbertos > 0 || DialogoExterno; }
    void Titulo(const QString& texto) override { Linhas.append(QStringLiteral("Titulo ") + texto); }
    void BotoesFuncao(bool falhas, bool parametros, bool atuadores, bool ajustes) override {
        Botoes = {falhas, parametros, atuadores, ajustes};
    }
    void AbaAtiva(TAbaDiagnostico aba) override { Aba = aba; }
    // ttAtuador fills Atuadores; every other test type fills Ajustes.
    void ListaTestes(TTipoTeste tipo, const QList<TLinhaTeste>& linhas) override {
        (tipo == ttAtuador ? Atuadores : Ajustes) = linhas;
    }
    void InfoSistema(const QString& texto) override { TextoInfoSistema = texto; }

    void ClicaOk() { Responde(FOk); }
    void ClicaSim() { Responde(FSim); }
    void ClicaNao() { Responde(FNao); }
    // botao counts from 1: 1 answers with tag1 and 2 with tag2, the only two tags kept.
    void ClicaBotao(int botao) {
        // The callback is taken out and the count lowered before it runs, so a callback that opens
        // another dialog keeps the new callback and that dialog counts as visible.
        auto copia = std::exchange(FBotao, {});
        --FAbertos;
        copia(FTags.at(botao - 1));
    }
    void DigitaAno(int ano) {
        auto copia = std::exchange(FAno, {});
        --FAbertos;
        copia(ano);
    }

    QStringList Linhas;
    // Lets a test act when a step begins (pull the cable as the load starts).
    std::function<void(const QString&)> AoStatus;
    QStringList Dialogos;
    QStringList Contagem;
    QList<bool> Botoes;
    TAbaDiagnostico Aba = TAbaDiagnostico::tbiParam;
    QList<TLinhaTeste> Atuadores, Ajustes;
    QString TextoInfoSistema;
    bool DialogoExterno = false;

private:
    void Dialogo(const QString& linha) {
        Linhas.append(linha);
        Dialogos.append(linha);
        ++FAbertos;
    }
    // An empty callback still closes the dialog and lowers the count.
    void Responde(std::function<void()>& resposta) {
        auto copia = std::exchange(resposta, {});
        --FAbertos;
        if (copia)
            copia();
    }

    // Dialogs shown and not yet answered.
    int FAbertos = 0;
    QStringList FTags;
    std::function<void()> FOk, FSim, FNao;
    std::function<void(const QString&)> FBotao;
    std::function<void(int)> FAno;
};

} // namespace travenix::teste
