/*
 * Reads the server's version manifest and builds, writes and reads back the hand-off record for
 * the updater. Para fills a record from a manifest, the program path and the server address.
 * ParaJson escapes each value with TrocaCharEspecToJson and LeArquivo undoes it with
 * TrocaJsonToCharEspec, so a record written by Grava reads back with its original text. The
 * manifest itself is read as is, without unescaping.
 */
#include "update/auto_atualizacao.h"

#include "versao/versao_arquivo.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QFile>

namespace travenix {

TClassJsonApp TClassJsonApp::LeArquivo(const QString& arquivo) {
    const TLeitorJson leitor(TJsonLib::LoadFileToJson(arquivo));
    return {leitor.Texto(u"FFileName"), leitor.Texto(u"FVersao")};
}

// FServerLogo and FNomeApp keep their class defaults. FVersaoAtual comes from VersaoArquivo() with
// no argument, so it is not read from caminhoPrograma.
TClassExeAutoUpdate TClassExeAutoUpdate::Para(const TClassJsonApp& manifesto,
                                              const QString& caminhoPrograma,
                                              const QString& enderecoProgramas) {
    TClassExeAutoUpdate info;
    info.FServerZip = manifesto.FFileName;
    info.FVersaoNova = manifesto.FVersao;
    info.FNomeExetutavel = caminhoPrograma;
    info.FVersaoAtual = VersaoArquivo();
    info.FPathServidor = enderecoProgramas;
    return info;
}

QJsonObject TClassExeAutoUpdate::ParaJson() const {
    TEscritorJson escritor;
    // Every field goes through the same escaping. A new field must be added here and in LeArquivo
    // under the same key.
    const auto campo = [&escritor](QStringView nome, const QString& valor) {
        escritor.Campo(nome, TJsonLib::TrocaCharEspecToJson(valor));
    };
    campo(u"FServerZip", FServerZip);
    campo(u"FVersaoNova", FVersaoNova);
    campo(u"FServerLogo", FServerLogo);
    campo(u"FNomeApp", FNomeApp);
    campo(u"FNomeExetutavel", FNomeExetutavel);
    campo(u"FVersaoAtual", FVersaoAtual);
    campo(u"FPathServidor", FPathServidor);
    return escritor.Objeto();
}

void TClassExeAutoUpdate::Grava(const QString& arquivo) const {
    // A file left by an earlier attempt must never be read as this one.
    QFile::remove(arquivo);
    TJsonLib::SaveJsonToFile(ParaJson(), arquivo);
}

TClassExeAutoUpdate TClassExeAutoUpdate::LeArquivo(const QString& arquivo) {
    const TLeitorJson leitor(TJsonLib::LoadFileToJson(arquivo));
    const auto campo = [&leitor](QStringView nome) {
        return TJsonLib::TrocaJsonToCharEspec(leitor.Texto(nome));
    };
    TClassExeAutoUpdate info;
    info.FServerZip = campo(u"FServerZip");
    info.FVersaoNova = campo(u"FVersaoNova");
    info.FServerLogo = campo(u"FServerLogo");
    info.FNomeApp = campo(u"FNomeApp");
    info.FNomeExetutavel = campo(u"FNomeExetutavel");
    info.FVersaoAtual = campo(u"FVersaoAtual");
    info.FPathServidor = campo(u"FPathServidor");
    return info;
}

} // namespace travenix
