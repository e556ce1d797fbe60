#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace travenix {

// The faults switched on in the service, each aimed at calls by name (the call's first path
// segment, "LoginCliente", "TermosUso", "hist_sw") or at every call ("*").
class TFalhasNuvem {
public:
    // Answer "ERRO" in the root's own style instead of the call's answer.
    void LigaErro(const QString& alvo) { FErro.insert(alvo); }
    // Answer after a pause.
    void LigaLento(const QString& alvo, int ms) { FLento.insert(alvo, ms); }
    // Answer with JSON cut short.
    void LigaJsonQuebrado(const QString& alvo) { FJsonQuebrado.insert(alvo); }
    void LimpaTodas();

    bool Erro(const QString& nome) const { return Atinge(FErro, nome); }
    bool JsonQuebrado(const QString& nome) const { return Atinge(FJsonQuebrado, nome); }
    // The pause before the answer, 0 for none.
    int LentoMs(const QString& nome) const;

    // "offline nao; erro LoginCliente,Scanner; lento Relatorio:2000; json-quebrado -".
    QString Estado(bool offline) const;

private:
    static bool Atinge(const QSet<QString>& alvos, const QString& nome) {
        return alvos.contains(QStringLiteral("*")) || alvos.contains(nome);
    }

    QSet<QString> FErro;
    QHash<QString, int> FLento;
    QSet<QString> FJsonQuebrado;
};

} // namespace travenix
