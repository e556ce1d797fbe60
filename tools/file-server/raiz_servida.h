#pragma once

#include <QByteArray>
#include <QString>

namespace travenix {

// The folder the file server publishes, and the one way a request target becomes a file in it.
class TRaizServida {
public:
    // Throws Falha when the folder does not exist.
    explicit TRaizServida(const QString& pasta);

    const QString& Pasta() const { return FPasta; }
    // The regular file a target ("/travenix/files/a%20b.zip?x=1") names inside the folder, or
    // empty: missing, not a file, or escaping the folder ("..", encoded or not; a symbolic
    // link that leads outside).
    QString Arquivo(const QByteArray& alvo) const;
    // The file name a target asks for (its last path segment, decoded): what faults aim at.
    static QString NomePedido(const QByteArray& alvo);

private:
    static QString CaminhoDecodificado(const QByteArray& alvo);

    QString FPasta; // canonical, without a trailing "/"
};

} // namespace travenix
