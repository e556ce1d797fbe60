#pragma once

#include "actuators/vista_atuador_ajuste.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <utility>

namespace travenix::teste {

// The actuator and adjustment screen as text lines, each with the clock time it was written
// at; a message or question counts as shown until the test answers it (or the logic closes
// it), and the data-entry popup waits for the test to type or cancel.
class TVistaAtuadorAjusteGravada : public TVistaAtuadorAjuste {
public:
    TVistaAtuadorAjusteGravada(std::function<qint64()> relogio, QSizeF tela)
        : FRelogio(std::move(relogio)), FTela(tela) {}

    QSizeF TamanhoTela() const override { return FTela; }
    void Monta(const QString& titulo, const QList<TLinhaParamTeste>& parametros,
               const QStringList& botoes) override {
        QStringList linhas;
        for (const TLinhaParamTeste& p : parametros)
            linhas << QStringLiteral("%1:%2").arg(p.ID).arg(p.Titulo);
        Anota(
            QStringLiteral("Monta %1 [%2] [%3]").arg(titulo, linhas.join(u'|'), botoes.join(u'|')));
    }
    void Dispoe(const TDisposicaoAtuador& disposicao) override { Disposicao = disposicao; }
    void ValorParametro(quint32 id, const QString& valor) override {
        Anota(QStringLiteral("Valor %1 %2").arg(id).arg(valor));
    }
    void LinhaStatus(const QString& texto) override {
        Anota((QStringLiteral("LinhaStatus ") + texto).trimmed());
    }
    void LinhaStatusVisivel(bool visivel) override {
        Anota(QStringLiteral("LinhaStatusVisivel %1").arg(visivel));
    }
    void BotoesHabilitados(bool habilitados) override {
        Anota(QStringLiteral("Botoes %1").arg(habilitados));
    }
    void CamadaBotoesHabilitada(bool habilitada) override {
        Anota(QStringLiteral("Camada %1").arg(habilitada));
    }
    void Status(const QString& chave) override { Anota(QStringLiteral("Status ") + chave); }
    void FechaStatus() override { Anota(QStringLiteral("FechaStatus")); }
    void EscondeMensagemStatus() override { Anota(QStringLiteral("EscondeMensagemStatus")); }
    void EscondeMensagens() override {
        Anota(QStringLiteral("EscondeMensagens"));
        FecharDialogo();
    }
    void Mensagem(const QString& titulo, const QString& chave,
                  std::function<void()> aoConfirmar) override {
        Anota(QStringLiteral("Mensagem %1 %2").arg(titulo, chave));
        FAberto = true;
        FOk = std::move(aoConfirmar);
    }
    bool MensagemVisivel() const override { return FAberto; }
    void PedeDados(const QString& caption, const QString& prompt, int tipo, int qtd,
                   std::function<void(const QString&)> aoResponder) override {
        Anota(QStringLiteral("PedeDados %1 | %2 | %3 %4").arg(caption, prompt).arg(tipo).arg(qtd));
        FResponder = std::move(aoResponder);
    }
    void FechaPedeDados() override { Anota(QStringLiteral("FechaPedeDados")); }
    void Informacao(const QString& texto) override { Anota(QStringLiteral("Informacao ") + texto); }
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString& tag1, const QString& botao2, const QString& tag2,
                        std::function<void(const QString&)> aoEscolher) override {
        Anota(QStringLiteral("PerguntaBotoes %1 %2 [%3|%4] [%5|%6]")
                  .arg(titulo, texto, botao1, tag1, botao2, tag2));
        FAberto = true;
        FTags = {tag1, tag2};
        FBotao = std::move(aoEscolher);
    }

    // ---- The user ----
    // Closes the message dialog, then runs its callback.
    void Confirma() {
        auto ok = std::exchange(FOk, {});
        FecharDialogo();
        if (ok)
            ok();
    }
    // Presses button 1 or 2 of the question.
    void ClicaBotao(int botao) {
        auto escolhe = std::exchange(FBotao, {});
        FecharDialogo();
        escolhe(FTags.at(botao - 1));
    }
    // OK on the data-entry popup with this text; Cancel answers with an empty one.
    void Digita(const QString& valor) { std::exchange(FResponder, {})(valor); }
    void Cancela() { Digita({}); }
    bool PedindoDados() const { return static_cast<bool>(FResponder); }

    // The clock time of the last line equal to this one; -1 when there is none.
    qint64 Momento(const QString& linha) const {
        const qsizetype i = Linhas.lastIndexOf(linha);
        return i < 0 ? -1 : Momentos.at(i);
    }

    QStringList Linhas;
    QList<qint64> Momentos;
    TDisposicaoAtuador Disposicao;

private:
    void Anota(const QString& linha) {
        Linhas.append(linha);
        Momentos.append(FRelogio());
    }
    void FecharDialogo() {
        FAberto = false;
        FOk = {};
        FBotao = {};
    }

    std::function<qint64()> FRelogio;
    QSizeF FTela;
    bool FAberto = false;
    QStringList FTags;
    std::function<void()> FOk;
    std::function<void(const QString&)> FBotao;
    std::function<void(const QString&)> FResponder;
};

} // namespace travenix::teste
