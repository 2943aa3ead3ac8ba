#pragma once

// The one value a running script handles: an integer, a real, a boolean, a
// string, an array, or a reference to a variable (what a by-reference
// parameter holds). A value is a tag and eight bytes; strings and arrays live
// behind a counted pointer, so copying a value never copies text or
// elements. Arrays have value semantics all the same: whoever stores a shared
// array into a variable takes its own copy (ArrayObject::Clone).
//
// The counts are not atomic: values never cross threads (every run has its own).

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace radar::script {

enum class ValueTag : std::uint8_t {
    Integer,
    Real,
    Boolean,
    String,
    Array,
    RefStack,    // a slot of the run's operand stack: integer = its index
    RefGlobal,   // a global variable: integer = its index
    RefElement,  // an array element: the array, aux = its flat index
};

class HeapObject {
  public:
    virtual ~HeapObject() = default;
    int refs = 1;
};

class Value;

// What the strings and arrays alive in one run take: the elements of its
// arrays (for the element limits) and the bytes of both (for the memory
// budget). Each object adds its share when it enters the account and takes
// it back when it is destroyed, so the figures are those of the live objects.
struct HeapAccount {
    qint64 arrayElements = 0;
    qint64 bytes = 0;
    // The work left before the run next reads the clock, in units of about
    // one instruction: making and freeing a long string or array take their
    // share, so the clock is read right after.
    qint64 workCountdown = 0;
};

class StringObject final : public HeapObject {
  public:
    explicit StringObject(QString value) : text(std::move(value)) {}
    ~StringObject() override;
    // Charges the string to `run` (once: a string already charged stays as
    // it is) and gives the bytes charged.
    qint64 ChargeTo(HeapAccount& run);
    bool Charged() const { return account_ != nullptr; }

    QString text;

  private:
    HeapAccount* account_ = nullptr;
    qint64 charged_ = 0;
};

// One dimension's bounds, both inclusive.
struct Dimension {
    qint64 low = 0;
    qint64 high = 0;
    qint64 Size() const { return high - low + 1; }
};

class Value {
  public:
    Value() : tag_(ValueTag::Integer), integer_(0) {}
    static Value Integer(qint64 v) {
        Value value;
        value.integer_ = v;
        return value;
    }
    static Value Real(double v) {
        Value value;
        value.tag_ = ValueTag::Real;
        value.real_ = v;
        return value;
    }
    static Value Boolean(bool v) {
        Value value;
        value.tag_ = ValueTag::Boolean;
        value.integer_ = v ? 1 : 0;
        return value;
    }
    static Value String(QString text);
    static Value Object(ValueTag tag, HeapObject* object, std::uint32_t aux = 0) {
        Value value;
        value.tag_ = tag;
        value.object_ = object;
        value.aux_ = aux;
        return value;
    }
    static Value Reference(ValueTag tag, qint64 index) {
        Value value;
        value.tag_ = tag;
        value.integer_ = index;
        return value;
    }

    Value(const Value& other) : tag_(other.tag_), aux_(other.aux_), integer_(other.integer_) {
        Retain();
    }
    Value(Value&& other) noexcept : tag_(other.tag_), aux_(other.aux_), integer_(other.integer_) {
        other.tag_ = ValueTag::Integer;
        other.integer_ = 0;
    }
    // Both assignments take what `other` holds before letting go of what
    // this held, so `other` may live inside the object released.
    Value& operator=(const Value& other) {
        other.Retain();
        Release();
        tag_ = other.tag_;
        aux_ = other.aux_;
        integer_ = other.integer_;
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            const ValueTag tag = other.tag_;
            const std::uint32_t aux = other.aux_;
            const qint64 bits = other.integer_;
            other.tag_ = ValueTag::Integer;
            other.integer_ = 0;
            Release();
            tag_ = tag;
            aux_ = aux;
            integer_ = bits;
        }
        return *this;
    }
    ~Value() { Release(); }

    ValueTag Tag() const { return tag_; }
    bool IsInteger() const { return tag_ == ValueTag::Integer; }
    bool IsReal() const { return tag_ == ValueTag::Real; }
    bool IsNumber() const { return tag_ == ValueTag::Integer || tag_ == ValueTag::Real; }
    bool IsBoolean() const { return tag_ == ValueTag::Boolean; }
    bool IsString() const { return tag_ == ValueTag::String; }
    bool IsArray() const { return tag_ == ValueTag::Array; }
    bool IsReference() const { return tag_ >= ValueTag::RefStack; }

    qint64 AsInteger() const { return integer_; }
    double AsReal() const { return real_; }
    bool AsBoolean() const { return integer_ != 0; }
    // Integers and reals as a real.
    double ToReal() const { return tag_ == ValueTag::Real ? real_ : static_cast<double>(integer_); }
    const QString& AsString() const { return static_cast<const StringObject*>(object_)->text; }
    class ArrayObject* AsArray() const;
    HeapObject* Object() const { return object_; }
    std::uint32_t Aux() const { return aux_; }
    // Drops what the value held; it becomes the integer 0.
    void Clear() {
        Release();
        tag_ = ValueTag::Integer;
        integer_ = 0;
    }
    void SetInteger(qint64 v) {
        if (tag_ != ValueTag::Integer) {
            *this = Integer(v);
        } else {
            integer_ = v;
        }
    }

  private:
    bool Counted() const {
        return tag_ == ValueTag::String || tag_ == ValueTag::Array || tag_ == ValueTag::RefElement;
    }
    void Retain() const {
        if (Counted()) {
            ++object_->refs;
        }
    }
    void Release() {
        if (Counted() && --object_->refs == 0) {
            delete object_;
        }
    }
    ValueTag tag_;
    std::uint32_t aux_ = 0;
    union {
        qint64 integer_;
        double real_;
        HeapObject* object_;
    };
};

// The elements of an array, flat, first index varying slowest, charged to
// the account of the run that made it (none outside a run).
class ArrayObject final : public HeapObject {
  public:
    ArrayObject(std::vector<Dimension> dims, std::vector<Value> elements, HeapAccount* account);
    ~ArrayObject() override;
    ArrayObject(const ArrayObject&) = delete;
    ArrayObject& operator=(const ArrayObject&) = delete;

    // A new array with the same bounds and elements (nested arrays copied
    // too). The copy is made a block at a time, and `keepGoing` is told of
    // the elements of each block: when it says false the copy is given up
    // and the result is null.
    ArrayObject* Clone(const std::function<bool(qint64 elements)>& keepGoing) const;

    std::vector<Dimension> dims;
    std::vector<Value> items;

    // What an array of `count` elements takes, as its account is charged.
    static qint64 BytesFor(qint64 count);
    // Elements copied in one go, well under a millisecond's work; the
    // run reads the clock between blocks.
    static constexpr std::size_t CopyBlock = std::size_t(1) << 16;

  private:
    HeapAccount* account_;
};

inline ArrayObject* Value::AsArray() const {
    return static_cast<ArrayObject*>(object_);
}

}  // namespace radar::script
