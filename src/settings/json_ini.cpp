/*
 * Keeps settings as categories of named string values, held in memory and read from or written to
 * a JSON file. Names are upper-cased with the current locale on write and lookup, values have
 * backslashes doubled on write and halved on read, and integers and booleans are stored as their
 * text. The file is a JSON list of category objects, each with its identifier and a list of key
 * objects holding identifier and value.
 */
#include "settings/json_ini.h"

#include "common/falha.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace travenix {

namespace {

// Upper-cases with the default locale, so "modo" and "Modo" reach the same entry.
QString Nome(const QString& nome) {
    return QLocale().toUpper(nome);
}

// Doubled on write and halved by DesdobraBarras on read, so a\b is stored as a\\b and read back as
// a\b.
QString DobraBarras(QString valor) {
    return valor.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

QString DesdobraBarras(QString valor) {
    return valor.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

// Linear search with exact comparison; with duplicate names the first one is found.
template <class Lista> auto ProcuraEm(Lista& lista, const QString& nome) {
    return std::find_if(lista.begin(), lista.end(),
                        [&](const auto& item) { return item.Identificador() == nome; });
}

} // namespace

QJsonValue TClass_Chave::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FIdentificador", FIdentificador)
        .Campo(u"FValor", FValor)
        .Objeto();
}

TClass_Chave TClass_Chave::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    return TClass_Chave(leitor.Texto(u"FIdentificador"), leitor.Texto(u"FValor"));
}

bool TListaChaves::ContainsIdentificador(const QString& nome) const {
    return ProcuraEm(*this, nome) != end();
}

// The non-const overload lets AddString replace a found key's value in place.
bool TListaChaves::TryGetValue(const QString& nome, TClass_Chave*& chave) {
    const auto item = ProcuraEm(*this, nome);
    chave = item != end() ? &*item : nullptr;
    return chave != nullptr;
}

bool TListaChaves::TryGetValue(const QString& nome, const TClass_Chave*& chave) const {
    const auto item = ProcuraEm(*this, nome);
    chave = item != end() ? &*item : nullptr;
    return chave != nullptr;
}

QJsonValue TClass_Categoria::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FIdentificador", FIdentificador)
        .Campo(u"FChaves", ListaParaJson(FChaves, [](const auto& c) { return c.ParaJson(); }))
        .Objeto();
}

TClass_Categoria TClass_Categoria::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TClass_Categoria categoria(leitor.Texto(u"FIdentificador"));
    for (const QJsonValue& item : ItensListaJson(leitor.Valor(u"FChaves")))
        categoria.FChaves.push_back(TClass_Chave::DeJson(item));
    return categoria;
}

// Both names are upper-cased first, and an empty one drops the write. A new category is appended
// at the end and an existing key has its value replaced, so this path never adds a duplicate key.
void TClass_JsonIni::AddString(const QString& categoria, const QString& chave,
                               const QString& valor) {
    const QString nomeCategoria = Nome(categoria);
    const QString nomeChave = Nome(chave);
    if (nomeCategoria.isEmpty() || nomeChave.isEmpty())
        return;
    auto item = ProcuraEm(FCategorias, nomeCategoria);
    if (item == FCategorias.end())
        item = FCategorias.insert(FCategorias.end(), TClass_Categoria(nomeCategoria));
    TClass_Chave* existente = nullptr;
    if (item->Chaves().TryGetValue(nomeChave, existente))
        existente->SetValor(DobraBarras(valor));
    else
        item->Chaves().emplace_back(nomeChave, DobraBarras(valor));
}

void TClass_JsonIni::AddInteger(const QString& categoria, const QString& chave, int valor) {
    AddString(categoria, chave, QString::number(valor));
}

void TClass_JsonIni::AddBoolean(const QString& categoria, const QString& chave, bool valor) {
    // Stored as "TRUE" or "FALSE", the text ReadBoolean checks for.
    AddString(categoria, chave, valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

const TClass_Chave* TClass_JsonIni::Procura(const QString& categoria, const QString& chave) const {
    // A file may hold nameless entries; an empty name still reads as absent.
    if (categoria.isEmpty() || chave.isEmpty())
        return nullptr;
    const TClass_Categoria* achada = nullptr;
    const TClass_Chave* achadaChave = nullptr;
    // The asked names are upper-cased to match how AddString stored them.
    if (!TryGetValue(Nome(categoria), achada) ||
        !achada->Chaves().TryGetValue(Nome(chave), achadaChave))
        return nullptr;
    return achadaChave;
}

QString TClass_JsonIni::ReadString(const QString& categoria, const QString& chave,
                                   const QString& padrao) const {
    const TClass_Chave* achada = Procura(categoria, chave);
    return achada ? DesdobraBarras(achada->Valor()) : padrao;
}

int TClass_JsonIni::ReadInteger(const QString& categoria, const QString& chave, int padrao) const {
    const QString texto = ReadString(categoria, chave);
    // A missing key reads as empty text and gives padrao; spaces around the number are trimmed, so
    // " 42 " gives 42, while "4x" raises Falha.
    if (texto.isEmpty())
        return padrao;
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Falha(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

bool TClass_JsonIni::ReadBoolean(const QString& categoria, const QString& chave,
                                 bool padrao) const {
    const QString texto = ReadString(categoria, chave);
    if (texto.isEmpty())
        return padrao;
    // Only the exact text "TRUE" reads as true; values are not upper-cased, so a stored "true"
    // reads as false.
    return texto == QStringLiteral("TRUE");
}

std::uint64_t TClass_JsonIni::ReadUInt64(const QString& categoria, const QString& chave,
                                         std::uint64_t padrao) const {
    const QString texto = ReadString(categoria, chave);
    bool ok = false;
    // Empty or non-numeric text fails the conversion and gives padrao, where ReadInteger would
    // raise.
    const std::uint64_t valor = texto.trimmed().toULongLong(&ok);
    return ok ? valor : padrao;
}

bool TClass_JsonIni::ContainsIdentificador(const QString& nome) const {
    // Compares the name as given, without upper-casing, so callers pass the stored form.
    return ProcuraEm(FCategorias, nome) != FCategorias.end();
}

bool TClass_JsonIni::TryGetValue(const QString& nome, const TClass_Categoria*& categoria) const {
    const auto item = ProcuraEm(FCategorias, nome);
    categoria = item != FCategorias.end() ? &*item : nullptr;
    return categoria != nullptr;
}

std::unique_ptr<TClass_JsonIni> TClass_JsonIni::Carrega(const QString& FileName) {
    QJsonObject json;
    try {
        // Only a Falha while reading the file turns into nullptr; CarregaConfLocais then deletes
        // the file.
        json = TJsonLib::LoadFileToJson(FileName);
    } catch (const Falha&) {
        return nullptr;
    }
    return std::make_unique<TClass_JsonIni>(DeJson(json));
}

void TClass_JsonIni::Salva(const QString& FileName) const {
    TJsonLib::SaveJsonToFile(ParaJson(), FileName);
}

QJsonObject TClass_JsonIni::ParaJson() const {
    return ListaParaJson(FCategorias, [](const auto& c) { return c.ParaJson(); });
}

// Names are kept as the file holds them; since lookups upper-case the asked name, a file name in
// another case is not found.
TClass_JsonIni TClass_JsonIni::DeJson(const QJsonValue& json) {
    TClass_JsonIni store;
    for (const QJsonValue& item : ItensListaJson(json))
        store.FCategorias.push_back(TClass_Categoria::DeJson(item));
    return store;
}

} // namespace travenix
