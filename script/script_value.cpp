/*
 * Implements the heap side of script values. Strings and arrays charge their size to a run's
 * account and give it back when destroyed. Both kinds also spend work countdown as they are freed.
 * Arrays are deep-copied a block at a time, so a long copy can be reported to the run and given up
 * part way.
 */
#include "script/script_value.h"

#include <algorithm>

namespace radar::script {

Value Value::String(QString text) {
    return Object(ValueTag::String, new StringObject(std::move(text)));
}

StringObject::~StringObject() {
    if (account_) {
        account_->bytes -= charged_;
        // Freeing costs work too, one unit per 64 bytes charged, so releasing a large string
        // brings the run's next clock read nearer.
        account_->workCountdown -= charged_ / 64;
    }
}

qint64 StringObject::ChargeTo(HeapAccount& run) {
    if (!account_) {
        // The object, Qt's block header and the characters reserved.
        charged_ = static_cast<qint64>(sizeof(StringObject)) + 16 +
                   static_cast<qint64>(text.capacity() + 1) * qint64(sizeof(QChar));
        // Once account_ is set, later calls skip the charge and return the same figure. The
        // destructor uses the same field to know whether to give the bytes back.
        account_ = &run;
        run.bytes += charged_;
    }
    return charged_;
}

ArrayObject::ArrayObject(std::vector<Dimension> dimensions, std::vector<Value> elements,
                         HeapAccount* account)
    : dims(std::move(dimensions)), items(std::move(elements)), account_(account) {
    if (account_) {
        account_->arrayElements += static_cast<qint64>(items.size());
        // The constructor charges both the element count, for the element limits, and the bytes,
        // for the memory budget.
        account_->bytes += BytesFor(static_cast<qint64>(items.size()));
    }
}

ArrayObject::~ArrayObject() {
    if (account_) {
        account_->arrayElements -= static_cast<qint64>(items.size());
        account_->bytes -= BytesFor(static_cast<qint64>(items.size()));
        // Freeing an array costs one unit of work per element.
        account_->workCountdown -= static_cast<qint64>(items.size());
    }
}

qint64 ArrayObject::BytesFor(qint64 count) {
    return static_cast<qint64>(sizeof(ArrayObject)) + count * qint64(sizeof(Value));
}

ArrayObject* ArrayObject::Clone(const std::function<bool(qint64 elements)>& keepGoing) const {
    std::vector<Value> copy;
    copy.reserve(items.size());
    for (std::size_t from = 0; from < items.size(); from += CopyBlock) {
        const std::size_t to = std::min(items.size(), from + CopyBlock);
        for (std::size_t k = from; k < to; ++k) {
            if (!items[k].IsArray()) {
                copy.push_back(items[k]);
            } else if (ArrayObject* nested = items[k].AsArray()->Clone(keepGoing)) {
                copy.push_back(Value::Object(ValueTag::Array, nested));
            } else {
                return nullptr;
            }
        }
        // keepGoing hears about each block only after the block is copied: 65536 elements for a
        // full block, and the remainder for the last one.
        if (!keepGoing(static_cast<qint64>(to - from))) {
            return nullptr;
        }
    }
    // The copy is charged through the constructor to the same account as the original.
    return new ArrayObject(dims, std::move(copy), account_);
}

}  // namespace radar::script
