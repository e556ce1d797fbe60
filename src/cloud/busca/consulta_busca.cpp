#include "cloud/busca/consulta_busca.h"

#include "common/falha.h"

#include <QStringList>

namespace travenix {

namespace {

const QString Espaco = QStringLiteral("%20");

QString Aspas(const QString& parte) {
    return u'\'' + parte + u'\'';
}

} // namespace

QString DescricaoLimpa(const QString& descricao) {
    QString limpa = descricao.toLower();
    for (const char* estado : {" - não presente", " - presente", "não presente", "presente"})
        limpa.remove(QString::fromUtf8(estado));
    return limpa.trimmed();
}

QString ConsultaBusca(const TFalhaBusca& falha, int opcao) {
    const QString montadora = falha.Montadora.toLower();
    const QString modelo = falha.Modelo.toLower();
    const QString codigo = Aspas(falha.Codigo.toUpper());
    const QString descricao = Aspas(DescricaoLimpa(falha.Descricao));
    QString prefixo = QStringLiteral("dtc");
    QStringList partes;
    switch (opcao) {
    case 1:
        partes = {montadora, codigo};
        break;
    case 2:
        partes = {montadora, modelo, codigo};
        break;
    case 3:
        partes = {montadora, modelo, descricao};
        break;
    case 4:
        prefixo = QStringLiteral("trouble+code~falha~erro");
        partes = {montadora, modelo, codigo, descricao};
        break;
    default:
        throw Falha(QStringLiteral("Opção de busca inválida: ") + QString::number(opcao));
    }
    return prefixo + Espaco + partes.join(Espaco) + FimConsultaBusca;
}

QString TextoConsulta(const QString& consulta) {
    QString texto = consulta;
    texto.replace(Espaco, QStringLiteral(" "));
    texto.remove(QStringLiteral("-app&lr=lang_pt"));
    return texto.trimmed();
}

QString ConsultaDigitada(const QString& texto) {
    QString consulta = texto.trimmed();
    consulta.replace(u' ', Espaco);
    return consulta + FimConsultaBusca;
}

} // namespace travenix
