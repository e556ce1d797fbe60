#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

namespace travenix {

// The faults the file server can inject, each aimed at chosen file names or at every file.
enum class TTipoFalha {
    NaoEncontrado, // 404 instead of the file
    Corta,         // the connection closes halfway through the body
    TamanhoErrado, // GET announces half the real length and sends the whole body
    SemHead,       // HEAD answered 405, without a length
    Lento,         // the body trickles a few bytes at a time
    ZipCorrompido, // bytes of a .zip body altered in flight
};

inline constexpr std::array TodasFalhas = {TTipoFalha::NaoEncontrado, TTipoFalha::Corta,
                                           TTipoFalha::TamanhoErrado, TTipoFalha::SemHead,
                                           TTipoFalha::Lento,         TTipoFalha::ZipCorrompido};

// The command / option name of a fault ("nao-encontrado", "corta", ...).
QString NomeFalha(TTipoFalha tipo);
// The fault of a name; false when there is none.
bool FalhaPorNome(const QString& nome, TTipoFalha& tipo);

// Which faults hit which files. A target is a file name (the last part of the requested path)
// or "*" for every file.
class TFalhasServidor {
public:
    static constexpr int IntervaloLentoPadraoMs = 1000;
    static constexpr int BytesPorPassoLento = 4;

    void Liga(TTipoFalha tipo, const QString& alvo);
    void Limpa(TTipoFalha tipo);
    void LimpaTodas();
    bool Atinge(TTipoFalha tipo, const QString& nomeArquivo) const;

    // The pause between two pieces of a slow body.
    int IntervaloLentoMs() const { return FIntervaloLentoMs; }
    void SetIntervaloLentoMs(int AIntervaloMs) { FIntervaloLentoMs = AIntervaloMs; }

    // "nao-encontrado a.zip,b.zip; corta *; tamanho-errado -; ...; lento-intervalo 1000".
    QString Estado() const;

private:
    struct TAlvos {
        bool Todos = false;
        QSet<QString> Nomes;
    };
    const TAlvos& Alvos(TTipoFalha tipo) const { return FAlvos[static_cast<size_t>(tipo)]; }
    TAlvos& Alvos(TTipoFalha tipo) { return FAlvos[static_cast<size_t>(tipo)]; }

    std::array<TAlvos, TodasFalhas.size()> FAlvos;
    int FIntervaloLentoMs = IntervaloLentoPadraoMs;
};

} // namespace travenix
