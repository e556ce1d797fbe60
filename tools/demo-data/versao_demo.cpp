/*
 * Builds one demo catalogue version. TextosDaVersao reads the texts and, for version 2, applies
 * the version 2 creation record and SAE wordings before the catalogue is built from them. The
 * constructor then adds the new model and revises the listed packages on the built catalogue.
 */
#include "versao_demo.h"

#include "common/falha.h"

#include <algorithm>

namespace travenix {

namespace {

TTextosDemo TextosDaVersao(const QString& pastaTextos, int versao) {
    if (versao < 1 || versao > TVersaoDemo::UltimaVersao)
        throw Falha(QStringLiteral("Versão do catálogo inválida: ") + QString::number(versao));
    TTextosDemo textos = LeTextosDemo(pastaTextos);
    if (versao == 1)
        return textos;
    textos.DataCriacao = textos.Versao2.DataCriacao;
    for (const auto& reescrita : textos.Versao2.FalhasSae) {
        const auto falha =
            std::find_if(textos.FalhasSae.begin(), textos.FalhasSae.end(),
                         [&](const TFalhaSaeDemo& f) { return f.Codigo == reescrita.Codigo; });
        // A reworded code must already exist in the version 1 list; an unknown one is refused
        // rather than added.
        if (falha == textos.FalhasSae.end())
            throw Falha(QStringLiteral("versao2.json: código SAE desconhecido: ") +
                        reescrita.Codigo);
        falha->Titulo = reescrita.Titulo;
    }
    return textos;
}

} // namespace

TVersaoDemo::TVersaoDemo(const QString& pastaTextos, int escala, int versao)
    : FTextos(TextosDaVersao(pastaTextos, versao)), FCatalogo(FTextos, escala) {
    if (versao == 1)
        return;
    FCatalogo.AcrescentaModelo(FTextos.Versao2.ModeloNovo);
    for (int sistema : FTextos.Versao2.PacotesRevisados)
        FCatalogo.RevisaPacote(sistema);
}

} // namespace travenix
