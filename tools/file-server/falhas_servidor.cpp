/*
 * For each fault kind, keeps either a set of file names or an all-files flag, plus the slow-body
 * pause. The control commands change this state, and each connection asks Atinge about the
 * requested name. NomeFalha and FalhaPorNome map fault kinds to their command names in both
 * directions.
 */
#include "falhas_servidor.h"

#include <algorithm>

namespace travenix {

QString NomeFalha(TTipoFalha tipo) {
    switch (tipo) {
    case TTipoFalha::NaoEncontrado:
        return QStringLiteral("nao-encontrado");
    case TTipoFalha::Corta:
        return QStringLiteral("corta");
    case TTipoFalha::TamanhoErrado:
        return QStringLiteral("tamanho-errado");
    case TTipoFalha::SemHead:
        return QStringLiteral("sem-head");
    case TTipoFalha::Lento:
        return QStringLiteral("lento");
    case TTipoFalha::ZipCorrompido:
        return QStringLiteral("zip-corrompido");
    }
    return {};
}

bool FalhaPorNome(const QString& nome, TTipoFalha& tipo) {
    const auto achada =
        std::find_if(TodasFalhas.begin(), TodasFalhas.end(),
                     [&nome](TTipoFalha candidata) { return NomeFalha(candidata) == nome; });
    if (achada == TodasFalhas.end())
        return false;
    tipo = *achada;
    return true;
}

void TFalhasServidor::Liga(TTipoFalha tipo, const QString& alvo) {
    // "*" sets the flag and leaves any listed names in place; only Limpa removes them.
    if (alvo == QLatin1String("*"))
        Alvos(tipo).Todos = true;
    else
        Alvos(tipo).Nomes.insert(alvo);
}

void TFalhasServidor::Limpa(TTipoFalha tipo) {
    Alvos(tipo) = {};
}

void TFalhasServidor::LimpaTodas() {
    FAlvos = {};
    // Clearing all faults also restores the default slow pause; Limpa of one kind leaves the pause
    // alone.
    FIntervaloLentoMs = IntervaloLentoPadraoMs;
}

bool TFalhasServidor::Atinge(TTipoFalha tipo, const QString& nomeArquivo) const {
    const TAlvos& alvos = Alvos(tipo);
    return alvos.Todos || alvos.Nomes.contains(nomeArquivo);
}

QString TFalhasServidor::Estado() const {
    QStringList partes;
    for (TTipoFalha tipo : TodasFalhas) {
        const TAlvos& alvos = Alvos(tipo);
        QStringList nomes(alvos.Nomes.begin(), alvos.Nomes.end());
        // Sorted because QSet order is unspecified, so the state line is stable between runs.
        nomes.sort();
        const QString valor = alvos.Todos       ? QStringLiteral("*")
                              : nomes.isEmpty() ? QStringLiteral("-")
                                                : nomes.join(QLatin1Char(','));
        partes << NomeFalha(tipo) + QLatin1Char(' ') + valor;
    }
    partes << QStringLiteral("lento-intervalo ") + QString::number(FIntervaloLentoMs);
    return partes.join(QStringLiteral("; "));
}

} // namespace travenix
