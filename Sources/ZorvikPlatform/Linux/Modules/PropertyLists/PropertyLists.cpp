#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/PropertyListCodec.h"
#include "ZorvikPlatform/Linux/PropertyListLimits.h"
#include "ZorvikPlatform/PropertyList.h"

#include <plist/plist.h>

#include <climits>
#include <memory>

namespace {

using Node = std::unique_ptr<void, decltype([](plist_t node) { plist_free(node); })>;

template <typename T>
using Allocated = std::unique_ptr<T, decltype([](T *memory) { std::free(memory); })>;

template <typename T>
T get(void (*getter)(plist_t, T *), plist_t node)
{
    T value{};
    getter(node, &value);
    return value;
}

QVariant toVariant(plist_t node, int depth);

QVariantList toList(plist_t node, int depth)
{
    QVariantList list;
    const Allocated<void> iterator(get(plist_array_new_iter, node));
    for (plist_t item = nullptr; plist_array_next_item(node, iterator.get(), &item), item;)
        list.append(toVariant(item, depth + 1));
    return list;
}

QVariantMap toMap(plist_t node, int depth)
{
    QVariantMap map;
    const Allocated<void> iterator(get(plist_dict_new_iter, node));
    for (;;) {
        char *rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator.get(), &rawKey, &item);
        const Allocated<char> key(rawKey);
        if (!item)
            return map;
        map.insert(QString::fromUtf8(key.get()), toVariant(item, depth + 1));
    }
}

QVariant toVariant(plist_t node, int depth)
{
    if (depth > PropertyListLimits::depth)
        return {};

    uint64_t length = 0;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return get(plist_get_bool_val, node) != 0;
    case PLIST_UINT:
        return qint64(get(plist_get_uint_val, node));
    case PLIST_REAL:
        return get(plist_get_real_val, node);
    case PLIST_STRING: {
        const char *text = plist_get_string_ptr(node, &length);
        return QString::fromUtf8(text, qsizetype(qstrnlen(text, length)));
    }
    case PLIST_DATA: {
        const char *bytes = plist_get_data_ptr(node, &length);
        return QByteArray(bytes, qsizetype(length));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return Dates::toDateTime(Dates::fromSecondsSinceReference(seconds));
    }
    case PLIST_ARRAY:
        return toList(node, depth);
    case PLIST_DICT:
        return toMap(node, depth);
    default:
        return {};
    }
}

/// The caller owns the node.
plist_t toNode(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime: {
        const double seconds = Dates::secondsSinceReference(Dates::fromDateTime(value.toDateTime()));
        return plist_new_date(int32_t(std::clamp<double>(seconds, INT32_MIN, INT32_MAX)), 0);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList: {
        plist_t array = plist_new_array();
        for (const QVariant &element : value.toList())
            plist_array_append_item(array, toNode(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dictionary = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (const auto &[key, element] : map.asKeyValueRange())
            plist_dict_set_item(dictionary, qUtf8Printable(key), toNode(element));
        return dictionary;
    }
    default:
        Q_ASSERT(value.typeId() == QMetaType::QString);
        return plist_new_string(qUtf8Printable(value.toString()));
    }
}

class PropertyLists final : public PropertyListCodec {
public:
    [[nodiscard]] std::optional<QVariantMap> parse(const QByteArray &data) const override
    {
        plist_t parsed = nullptr;
        plist_from_memory(data.constData(), uint32_t(data.size()), &parsed);
        const Node root(parsed);
        return PropertyList::as<QVariantMap>(toVariant(root.get(), 0));
    }

    [[nodiscard]] QByteArray toXml(const QVariantMap &dictionary) const override
    {
        const Node root(toNode(dictionary));
        char *rawXml = nullptr;
        uint32_t length = 0;
        plist_to_xml(root.get(), &rawXml, &length);
        const Allocated<char> xml(rawXml);
        return {xml.get(), length};
    }
};

} // namespace

ZORVIK_MODULE(PropertyListCodec, PropertyLists)
