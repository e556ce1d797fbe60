#pragma once

#include "launch/mensagem_dispositivo.h"

#include <QList>
#include <QString>
#include <functional>

namespace travenix {

// The four functions of the diagnosis screen, one tab each.
enum class TAbaDiagnostico { tbiFalhasNew, tbiParam, tbiAtuadores, tbiAjustes };

// The tab's own text; the screen's title shows it in upper case.
inline QString TextoAba(TAbaDiagnostico aba) {
    switch (aba) {
    case TAbaDiagnostico::tbiParam:
        return QStringLiteral("Parâmetros");
    case TAbaDiagnostico::tbiAtuadores:
        return QStringLiteral("Atuadores");
    case TAbaDiagnostico::tbiAjustes:
        return QStringLiteral("Ajustes");
    case TAbaDiagnostico::tbiFalhasNew:
        break;
    }
    return QStringLiteral("FALHAS");
}

// The kind of test the actuator and adjustment screen opens.
enum TTipoTeste { ttNone = 0, ttAtuador = 1, ttAjuste = 2 };

// One line of the actuator or adjustment list.
struct TLinhaTeste {
    int ID = 0;
    QString Titulo;
    bool operator==(const TLinhaTeste&) const = default;
};

// What the diagnosis logic needs from its screen. Titles and texts are dictionary keys or
// shown as given (catalogue texts); the dialogs do not block, they call back.
class TVistaDiagnostico : public TVistaMensagemDispositivo {
public:
    // The status box; the argument fills the text's number (empty when the text has none).
    virtual void Status(const QString& chave, const QString& argumento) = 0;
    // Closes the status box and the information box together.
    virtual void EscondeStatus() = 0;
    // Informacao (the information box, closed by EscondeStatus) and PerguntaBotoes come from
    // TVistaMensagemDispositivo.
    virtual void Mensagem(const QString& titulo, const QString& chave,
                          std::function<void()> aoConfirmar) = 0;
    virtual void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                          std::function<void()> aoNao) = 0;
    // The model-year popup: OK gives the typed year, Cancel calls aoCancelar.
    virtual void PedeAno(std::function<void(int ano)> aoConfirmar,
                         std::function<void()> aoCancelar) = 0;
    // Whether a message or question dialog is on screen now.
    virtual bool MensagemVisivel() const = 0;

    virtual void Titulo(const QString& texto) = 0;
    // Which of the four function buttons show.
    virtual void BotoesFuncao(bool falhas, bool parametros, bool atuadores, bool ajustes) = 0;
    // The tab on screen; its function button is the highlighted one.
    virtual void AbaAtiva(TAbaDiagnostico aba) = 0;
    virtual void ListaTestes(TTipoTeste tipo, const QList<TLinhaTeste>& linhas) = 0;
    // The system-information popup with its lines.
    virtual void InfoSistema(const QString& texto) = 0;
};

} // namespace travenix
