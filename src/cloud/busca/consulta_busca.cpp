#include "cloud/busca/consulta_busca.h"

#include "common/falha.h"

#include <QStringList>
#include <iterator>
#include <utility>

namespace travenix {

namespace {

const QString Espaco = QStringLiteral("%20");

QString Aspas(const QString& parte) {
    return u'\'' + parte + u'\'';
}

// A make, model, code, description or typed text may hold a character that means something in
// the address ("&" would end the query, "#" cut it, "%" start an escape): such characters travel
// encoded. ("+" stays: the queries use it as a blank on purpose.)
const std::pair<QChar, QString> Reservados[] = {
    {u'%', QStringLiteral("%25")}, // first, so the escapes below are not encoded again
    {u'&', QStringLiteral("%26")},
    {u'#', QStringLiteral("%23")},
};

QString ParteSegura(const QString& parte) {
    QString segura = parte;
    for (const auto& [caractere, escape] : Reservados)
        segura.replace(caractere, escape);
    return segura;
}

QString ParteLegivel(const QString& parte) {
    QString legivel = parte;
    for (auto it = std::rbegin(Reservados); it != std::rend(Reservados); ++it)
        legivel.replace(it->second, QString(it->first));
    return legivel;
}

} // namespace

QString DescricaoLimpa(const QString& descricao) {
    QString limpa = descricao.toLower();
    for (const char* estado : {" - não presente", " - presente", "não presente", "presente"})
        limpa.remove(QString::fromUtf8(estado));
    return limpa.trimmed();
}

QString ConsultaBusca(const TFalhaBusca& falha, int opcao) {
    const QString montadora = ParteSegura(falha.Montadora.toLower());
    const QString modelo = ParteSegura(falha.Modelo.toLower());
    const QString codigo = Aspas(ParteSegura(falha.Codigo.toUpper()));
    const QString descricao = Aspas(ParteSegura(DescricaoLimpa(falha.Descricao)));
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
    return ParteLegivel(texto).trimmed();
}

QString ConsultaDigitada(const QString& texto) {
    QString consulta = ParteSegura(texto.trimmed());
    consulta.replace(u' ', Espaco);
    return consulta + FimConsultaBusca;
}

} // namespace travenix
