#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace travenix {

// One key of a category: its upper-case name and its stored value (backslashes doubled).
class TClass_Chave {
public:
    TClass_Chave(QString identificador, QString valor)
        : FIdentificador(std::move(identificador)), FValor(std::move(valor)) {}

    const QString& Identificador() const { return FIdentificador; }
    const QString& Valor() const { return FValor; }
    void SetValor(const QString& v) { FValor = v; }

    QJsonValue ParaJson() const;
    static TClass_Chave DeJson(const QJsonValue& json);

private:
    QString FIdentificador;
    QString FValor;
};

// The keys of a category, in order of first creation.
class TListaChaves : public std::vector<TClass_Chave> {
public:
    bool ContainsIdentificador(const QString& nome) const;
    // The key named exactly so.
    bool TryGetValue(const QString& nome, TClass_Chave*& chave);
    bool TryGetValue(const QString& nome, const TClass_Chave*& chave) const;
};

class TClass_Categoria {
public:
    explicit TClass_Categoria(QString identificador) : FIdentificador(std::move(identificador)) {}

    const QString& Identificador() const { return FIdentificador; }
    TListaChaves& Chaves() { return FChaves; }
    const TListaChaves& Chaves() const { return FChaves; }

    QJsonValue ParaJson() const;
    static TClass_Categoria DeJson(const QJsonValue& json);

private:
    QString FIdentificador;
    TListaChaves FChaves;
};

// A store of named categories holding named keys with text values, in the manner of an INI
// file, kept as JSON. Names are upper-cased before every lookup, so callers may use any case;
// an empty name makes a write do nothing and a read give its default.
class TClass_JsonIni {
public:
    void AddString(const QString& categoria, const QString& chave, const QString& valor);
    void AddInteger(const QString& categoria, const QString& chave, int valor);
    void AddBoolean(const QString& categoria, const QString& chave, bool valor);

    // The stored value (empty stays empty), or the default when category or key is absent.
    QString ReadString(const QString& categoria, const QString& chave,
                       const QString& padrao = {}) const;
    // Empty or absent gives the default; text that is not an integer raises Falha.
    int ReadInteger(const QString& categoria, const QString& chave, int padrao) const;
    // Empty or absent gives the default; otherwise true exactly for "TRUE".
    bool ReadBoolean(const QString& categoria, const QString& chave, bool padrao) const;
    // Empty, absent or not a number gives the default.
    std::uint64_t ReadUInt64(const QString& categoria, const QString& chave,
                             std::uint64_t padrao) const;

    const std::vector<TClass_Categoria>& Categorias() const { return FCategorias; }
    bool ContainsIdentificador(const QString& nome) const;
    bool TryGetValue(const QString& nome, const TClass_Categoria*& categoria) const;

    // The store of a file; none when the file is missing or does not hold a JSON object.
    // JSON that does not describe a store raises Falha.
    static std::unique_ptr<TClass_JsonIni> Carrega(const QString& FileName);
    // Writes the file; the previous file stays whole until the new one is complete.
    void Salva(const QString& FileName) const;

    QJsonObject ParaJson() const;
    static TClass_JsonIni DeJson(const QJsonValue& json);

private:
    const TClass_Chave* Procura(const QString& categoria, const QString& chave) const;

    std::vector<TClass_Categoria> FCategorias;
};

} // namespace travenix
