/*
 * Builds the three kinds of analytics event (plain, purchase and error) and answers the questions
 * the gate asks of them: whether an event is one-shot and under which store key its sent flag
 * lives. Each factory wraps its fields in one alternative of the event's variant, so the variant
 * index tells the kinds apart. The hash feeds that index and then every field of the held
 * alternative into one Hasher, so events that compare equal hash alike and can serve as
 * unordered-set keys.
 */
#include "analytics/AnalyticsEvent.h"

#include "analytics/Hasher.h"

namespace analytics {
namespace {

// Feeds in the count before the pairs, so the point where one parameter list ends and the next
// field begins is part of the hash.
void combineParams(Hasher& hasher, const AnalyticsEvent::Params& params) {
    hasher.combine(params.size());
    for (const auto& [key, value] : params) {
        hasher.combine(key);
        hasher.combine(value);
    }
}

}  // namespace

AnalyticsEvent AnalyticsEvent::plain(std::string name, Params params, bool unique) {
    return AnalyticsEvent(Plain{std::move(name), std::move(params), unique});
}

AnalyticsEvent AnalyticsEvent::purchase(std::string id, std::optional<std::string> transactionId,
                                        Params params, Decimal price, PriceLocale locale) {
    return AnalyticsEvent(
        Purchase{std::move(id), std::move(transactionId), std::move(params), price, std::move(locale)});
}

AnalyticsEvent AnalyticsEvent::error(fundrel::Error error) {
    return AnalyticsEvent(Failure{std::move(error)});
}

bool AnalyticsEvent::isOneShot() const {
    const Plain* plain = asPlain();
    return plain && plain->unique;
}

std::optional<std::string> AnalyticsEvent::oneShotKey() const {
    const Plain* plain = asPlain();
    if (!plain) return std::nullopt;
    // Built from the name alone, so two unique events with the same name but different parameters
    // share one flag. Any plain event gets a key, even one that is not unique.
    return std::string(kOneShotKeyPrefix) + plain->name;
}

std::size_t AnalyticsEvent::hash() const {
    Hasher hasher;
    // The case index goes first, so a plain event and a purchase whose strings happen to match
    // still hash apart.
    hasher.combine(value_.index());
    if (const Plain* plain = asPlain()) {
        hasher.combine(plain->name);
        combineParams(hasher, plain->params);
        hasher.combine(plain->unique ? 1 : 0);
    } else if (const Purchase* purchase = asPurchase()) {
        hasher.combine(purchase->id);
        // Without this presence mark, a missing transaction id and an empty one would feed the
        // same bytes.
        hasher.combine(purchase->transactionId.has_value() ? 1 : 0);
        if (purchase->transactionId) hasher.combine(*purchase->transactionId);
        combineParams(hasher, purchase->params);
        hasher.combine(purchase->price.hash());
        hasher.combine(purchase->locale.hash());
    } else if (const Failure* failure = asError()) {
        hasher.combine(std::hash<fundrel::Error>{}(failure->error));
    }
    return hasher.finalize();
}

}  // namespace analytics
