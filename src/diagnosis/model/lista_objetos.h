#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace travenix {

// An ordered list that owns its items: they live exactly as long as they stay in it.
// Items keep their address while listed, so other objects may hold plain pointers to them
// until the list is cleared.
template <class T> class TListaObjetos {
public:
    TListaObjetos() = default;
    TListaObjetos(const TListaObjetos&) = delete;
    TListaObjetos& operator=(const TListaObjetos&) = delete;
    virtual ~TListaObjetos() = default;

    // Appends the item and returns it.
    T* Add(std::unique_ptr<T> item) {
        FItens.push_back(std::move(item));
        return FItens.back().get();
    }
    int Count() const { return static_cast<int>(FItens.size()); }
    bool IsEmpty() const { return FItens.empty(); }
    T* Items(int i) const { return FItens.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { FItens.clear(); }

    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

protected:
    // The first item for which `aceita` holds, or nullptr.
    template <class Predicado> T* Primeiro(Predicado aceita) const {
        for (const auto& item : FItens)
            if (aceita(*item))
                return item.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<T>> FItens;
};

} // namespace travenix
