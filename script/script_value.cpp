#include "script/script_value.h"

namespace radar::script {

Value Value::String(QString text) {
    return Object(ValueTag::String, new StringObject(std::move(text)));
}

ArrayObject::ArrayObject(std::vector<Dimension> dimensions, std::vector<Value> elements,
                         qint64* tally)
    : dims(std::move(dimensions)), items(std::move(elements)), tally_(tally) {
    if (tally_) {
        *tally_ += static_cast<qint64>(items.size());
    }
}

ArrayObject::~ArrayObject() {
    if (tally_) {
        *tally_ -= static_cast<qint64>(items.size());
    }
}

ArrayObject* ArrayObject::Clone() const {
    std::vector<Value> copy;
    copy.reserve(items.size());
    for (const Value& item : items) {
        copy.push_back(item.IsArray() ? Value::Object(ValueTag::Array, item.AsArray()->Clone())
                                      : item);
    }
    return new ArrayObject(dims, std::move(copy), tally_);
}

Value OwnArray(Value value) {
    if (value.IsArray() && value.Object()->refs > 1) {
        return Value::Object(ValueTag::Array, value.AsArray()->Clone());
    }
    return value;
}

}  // namespace radar::script
