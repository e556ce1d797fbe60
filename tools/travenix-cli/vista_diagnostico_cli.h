#pragma once

#include "device/protocol/relogio_ms.h"
#include "launch/vista_diagnostico.h"
#include "launch/vista_lancamento.h"

#include <QMap>
#include <QSet>
#include <QTextStream>
#include <functional>
#include <optional>

namespace travenix {

// The diagnosis road's screens as lines on the terminal, each "<ms> ms  <what>" with the time
// since the start, so a script can time every phase. Questions are answered from the command
// line's answers by kind, or typed on the terminal (1 or 2); messages are acknowledged at
// once, and the road hears of each one.
class TVistaDiagnosticoCli : public TVistaLancamento, public TVistaDiagnostico {
public:
    TVistaDiagnosticoCli(QTextStream& saida, QTextStream& entrada, TRelogioMs relogio,
                         QMap<int, int> respostasPorTipo);

    void Linha(const QString& texto);
    // The kind of the hub's question on screen; none for a device message.
    void SetTipoPergunta(std::function<std::optional<int>()> e) { FTipoPergunta = std::move(e); }
    // A question the road raised itself is answered yes without asking.
    void ConfirmaSozinho(const QString& chave) { FConfirmadas.insert(chave); }
    void SetEvent_Mensagem(std::function<void(const QString& chave)> e) {
        FEvent_Mensagem = std::move(e);
    }
    void SetEvent_Informacao(std::function<void(const QString& chave)> e) {
        FEvent_Informacao = std::move(e);
    }
    void SetEvent_EscolheAdaptador(std::function<void()> e) {
        FEvent_EscolheAdaptador = std::move(e);
    }
    // The terminal's input ended while a question waited.
    void SetEvent_Cancelado(std::function<void()> e) { FEvent_Cancelado = std::move(e); }

    // Both screens
    void EscondeStatus() override {}
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                  std::function<void()> aoNao) override;

    // The launch
    void Status(const QString& chave) override;
    void Mensagem(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoConfirmar) override;
    void EscolheAdaptador() override;

    // The hub
    void Status(const QString& chave, const QString& argumento) override;
    void Informacao(const QString& chave) override;
    void Mensagem(const QString& titulo, const QString& chave,
                  std::function<void()> aoConfirmar) override;
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString& tag1, const QString& botao2, const QString& tag2,
                        std::function<void(const QString& tag)> aoEscolher) override;
    void PedeAno(std::function<void(int ano)> aoConfirmar,
                 std::function<void()> aoCancelar) override;
    bool MensagemVisivel() const override { return false; }
    void Titulo(const QString&) override {}
    void BotoesFuncao(bool, bool, bool, bool) override {}
    void AbaAtiva(TAbaDiagnostico) override {}
    void ListaTestes(TTipoTeste, const QList<TLinhaTeste>&) override {}
    void InfoSistema(const QString&) override {}

private:
    // Reads a line off the terminal until `aceita` takes it; nullopt when the input ended.
    std::optional<QString> Le(const std::function<bool(const QString&)>& aceita);
    // 1 or 2 typed (only 1 when there is one choice); nullopt when the input ended.
    std::optional<int> Escolha(int opcoes);
    void Cancela();

    QTextStream& FSaida;
    QTextStream& FEntrada;
    TRelogioMs FRelogio;
    qint64 FInicio;
    QMap<int, int> FRespostasPorTipo;
    QSet<QString> FConfirmadas;
    std::function<std::optional<int>()> FTipoPergunta;
    std::function<void(const QString&)> FEvent_Mensagem;
    std::function<void(const QString&)> FEvent_Informacao;
    std::function<void()> FEvent_EscolheAdaptador;
    std::function<void()> FEvent_Cancelado;
};

} // namespace travenix
