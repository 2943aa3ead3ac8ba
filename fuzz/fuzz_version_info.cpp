// The update service's information document: read within its bounds, its
// size and version compared and shown as the version window shows them.

#include "fuzz_support.h"
#include "online/version_check.h"

using namespace radar;

namespace {

// Values are trimmed before they are cut, so a cut one may end in blanks.
void RequireBounded(const QString& value) {
    fuzz::Require(value.size() <= MaxUpdateValueChars, "a value within its bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const UpdateInfo info = ParseUpdateInfo(fuzz::Bytes(data, size));
    for (const QString* value :
         {&info.Version, &info.Modified, &info.Author, &info.Download, &info.ClientFileName,
          &info.Email, &info.Product, &info.RunParameters, &info.Redirection, &info.Size,
          &info.Sha256}) {
        RequireBounded(*value);
    }
    const std::optional<qint64> bytes = PackageSizeBytes(info.Size);
    fuzz::Require(!bytes || (*bytes >= 0 && *bytes <= MaxPackageBytes), "a package size in bounds");
    const QString current = QStringLiteral("1.0.0.0");
    const int order = CompareVersions(info.Version, current);
    fuzz::Require((order < 0) == (CompareVersions(current, info.Version) > 0),
                  "versions compare the same both ways");
    IsNewerVersion(info.Version, current);
    AnswerTexts(info, bytes.value_or(0), current);
    KilobytesText(bytes.value_or(0));
    return 0;
}
