#pragma once

#include <QJsonObject>
#include <QString>

namespace travenix {

// A version manifest of the file server: the archive holding a version (of the program, or
// of its updater) and that version.
class TClassJsonApp {
public:
    QString FFileName;
    QString FVersao;

    // Raises Falha when the file is missing or does not hold the manifest's object.
    static TClassJsonApp LeArquivo(const QString& arquivo);
};

// What the updater needs to replace the program: written as one JSON object for it to read.
class TClassExeAutoUpdate {
public:
    QString FServerZip;
    QString FVersaoNova;
    QString FServerLogo = QStringLiteral("travenix.png");
    QString FNomeApp = QStringLiteral("Travenix");
    QString FNomeExetutavel;
    QString FVersaoAtual;
    QString FPathServidor;

    // The update to manifesto of the program at caminhoPrograma (the running one's version),
    // fetched from the program-files address enderecoProgramas.
    static TClassExeAutoUpdate Para(const TClassJsonApp& manifesto, const QString& caminhoPrograma,
                                    const QString& enderecoProgramas);
    // Every value escaped, since the updater reads paths and addresses only in that form.
    QJsonObject ParaJson() const;
    // Replaces the file. Raises Falha when it cannot be written.
    void Grava(const QString& arquivo) const;
    // The description written by Grava, its values unescaped. Raises Falha when the file is
    // missing or does not hold the object.
    static TClassExeAutoUpdate LeArquivo(const QString& arquivo);
};

} // namespace travenix
