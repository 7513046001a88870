/*
 * Works out the conditions, repetition, templates and expressions in a list of nodes. addCopies
 * makes the copies of a node, each with its own variables; node works out the fields and, if the
 * first key names a template, instance expands the definition and lays the use over it. These call
 * one another down the tree, with a depth count that ends endless recursion. Library only keeps
 * pointers to definitions inside the sources it was given.
 */
#include "bake/anim/library.h"

#include <algorithm>

#include "bake/anim/fields.h"

namespace bake {
namespace {

using Kind = Value::Kind;

constexpr std::string_view repetitionKeys = "if repeat each as step columns centred";
constexpr int deepestNesting = 64;

Value optionalField(const Value& node, std::string_view key, const Variables& scope) {
    const Value* field = node.find(key);
    return field ? substitute(*field, scope) : node.blank(Kind::null);
}

int columnsOf(const Value& node, const Variables& scope, int count) {
    const Value columns = optionalField(node, "columns", scope);
    // Without "columns" all copies form one row. The result is at least 1 because callers divide
    // by it, even when there are no copies.
    return std::max(1, columns.is(Kind::null) ? count : static_cast<int>(columns.number()));
}

/// How far "step" moves copy `index` of `count` from the node's place.
engine::Vec2 stepOffset(const Value& node, const Variables& scope, int index, int count) {
    const engine::Vec2 step = toPoint(substitute(node.at("step"), scope));
    const int columns = columnsOf(node, scope, count);
    const bool grid = node.find("columns");
    // Without "columns" the index counts on both axes, so step [10, 5] moves copy 2 by [20, 10].
    // With 3 columns, copy 4 is in cell {1, 1}.
    engine::Vec2 cell{index % columns, grid ? index / columns : index};
    if (optionalField(node, "centred", scope).truthy()) {
        // Takes off half the way to the last cell, by the full grid and not by how full the last
        // row is: 5 copies in 3 columns subtract {1, 0.5}, so copy 4 ends in {0, 0.5}.
        cell -= engine::Vec2{columns - 1, grid ? (count - 1) / columns : count - 1} / 2;
    }
    return {cell.x * step.x, cell.y * step.y};
}

void shift(Value& node, engine::Vec2 offset) {
    // "pos" hides "at" when the place is worked out, so the offset goes to the key that counts.
    const std::string key = node.find("pos") ? "pos" : "at";
    const engine::Vec2 place = pointOr(node, key, {}) + offset;
    Value pair = node.blank(Kind::list);
    pair.append(node.withNumber(place.x));
    pair.append(node.withNumber(place.y));
    node.set(key, pair);
}

/// Puts `children` where the word "children" stands among the descendants of `node`; false if it stands nowhere.
bool fillSlot(Value& node, const Value& children) {
    const Value* own = node.find("children");
    if (!own) return false;
    bool filled = false;
    Value result = own->blank(Kind::list);
    for (Value child : own->list()) {
        if (child.is(Kind::text)) {
            for (const Value& given : children.list()) result.append(given);
            filled = true;
        } else {
            // The call stands first so that it runs even when a slot has been filled already; the
            // other way round, later slots would keep their word.
            filled = fillSlot(child, children) || filled;
            result.append(std::move(child));
        }
    }
    node.set("children", std::move(result));
    return filled;
}

void adoptChildren(Value& node, const Value& children) {
    if (fillSlot(node, children)) return;
    Value all = node.find("children") ? node.at("children") : children.blank(Kind::list);
    for (const Value& child : children.list()) all.append(child);
    node.set("children", std::move(all));
}

/// Lays a key of a template's use over the template's root. Motions are replaced clip by clip.
void overlay(Value& node, const Value& field) {
    if (field.key() == "motion" && node.find("motion") && field.truthy()) {
        Value motion = node.at("motion");
        for (const Value& clip : field.members()) motion.set(clip.key(), clip);
        node.set("motion", std::move(motion));
        return;
    }
    if (field.key() == "pos") node.erase("at");
    node.set(field.key(), field);
}

class Expander {
public:
    Expander(const Library& library, const Variables& globals) : library_(library), globals_(globals) {}

    Value nodes(const Value& list, const Variables& scope, int depth) const {
        if (depth > deepestNesting) list.fail("a template uses itself");
        Value result = list.blank(Kind::list);
        for (const Value& item : list.list()) {
            // The word stays in place here, because adoptChildren fills it only once the template
            // around it has been expanded.
            if (item.is(Kind::text) && item.text() == "children") {
                result.append(item);
            } else {
                addCopies(item, scope, depth, result);
            }
        }
        return result;
    }

private:
    void addCopies(const Value& item, const Variables& scope, int depth, Value& result) const {
        const std::vector<Variables> copies = copiesOf(item, scope);
        const int count = static_cast<int>(copies.size());
        for (int i = 0; i < count; ++i) {
            // The condition is tested for each copy, so it can use "i" or "item". A copy left out
            // still counts, so "step" leaves a gap where it would stand.
            if (item.find("if") && !substitute(item.at("if"), copies[i]).truthy()) continue;
            Value copy = node(item, copies[i], depth);
            if (item.find("step")) shift(copy, stepOffset(item, copies[i], i, count));
            result.append(std::move(copy));
        }
    }

    Value node(const Value& source, const Variables& scope, int depth) const {
        Value result = source.blank(Kind::object);
        for (const Value& field : source.members()) {
            if (isOneOf(field.key(), repetitionKeys) || field.key() == "params") continue;
            result.set(field.key(),
                       field.key() == "children" ? nodes(field, scope, depth + 1) : substitute(field, scope));
        }
        // The lookup uses the result, from which "if", "repeat" and the like are gone, so such a
        // key may come before the template's name.
        const Value* definition = result.truthy() ? library_.findTemplate(result.members().front().key()) : nullptr;
        if (!definition) return result;
        // A template from another file has worked for others, so faults are blamed on its use.
        const bool foreign = definition->place().file != source.place().file;
        return instance(foreign ? source.withValue(*definition) : *definition, result, depth + 1);
    }

    Value instance(const Value& definition, const Value& use, int depth) const {
        if (depth > deepestNesting) use.fail("a template uses itself");
        const Value& name = use.members().front();
        const Value* params = definition.find("params");
        // A template starts from the global variables, not from those at its use. Values from
        // there reach it as arguments, which were worked out before this call.
        Variables scope = globals_;
        scope["name"] = name;
        if (params) bindParams(*params, use, scope);

        Value result = node(definition, scope, depth);
        for (const Value& field : use.members()) {
            if (&field != &name && field.key() != "children" && !(params && params->find(field.key()))) {
                overlay(result, field);
            }
        }
        adoptChildren(result, use.find("children") ? use.at("children") : use.blank(Kind::list));
        return result;
    }

    const Library& library_;
    const Variables& globals_;
};

}  // namespace

void Library::add(const Value& source) {
    shelve(source.find("templates"), templates_);
    shelve(source.find("styles"), styles_);
    shelve(source.find("motions"), motions_);
}

void Library::shelve(const Value* definitions, Shelf& shelf) {
    if (!definitions) return;
    for (const Value& definition : definitions->members()) {
        // emplace leaves an existing entry alone and reports it, so a second definition fails even
        // when it comes from another source.
        if (!shelf.emplace(definition.key(), &definition).second) {
            definition.fail("\"" + definition.key() + "\" is defined already");
        }
    }
}

const Value* Library::find(const Shelf& shelf, std::string_view name) {
    const auto found = shelf.find(name);
    return found == shelf.end() ? nullptr : found->second;
}

std::vector<Variables> copiesOf(const Value& item, const Variables& scope) {
    const Value each = optionalField(item, "each", scope);
    const Value repeat = optionalField(item, "repeat", scope);
    // The scope passes unchanged, so a node inside a repeated one still sees the outer "i" and
    // "item".
    if (each.is(Kind::null) && repeat.is(Kind::null)) return {scope};

    const int count = each.is(Kind::null) ? static_cast<int>(repeat.number()) : static_cast<int>(each.list().size());
    const int columns = columnsOf(item, scope, count);
    std::vector<Variables> copies;
    for (int i = 0; i < count; ++i) {
        Variables& copy = copies.emplace_back(scope);
        const int row = i / columns;
        // With 3 columns, i = 4 gives n 5, column 1 and row 1. Under "repeat" the item is the same
        // as "n", so it counts from 1.
        copy["i"] = item.withNumber(i);
        copy["n"] = item.withNumber(i + 1);
        copy["column"] = item.withNumber(i % columns);
        copy["row"] = item.withNumber(row);
        const Value& current = copy["item"] = each.is(Kind::null) ? copy["n"] : each.list()[i];
        if (const Value* alias = item.find("as")) copy[alias->text()] = current;
        if (!current.is(Kind::object)) continue;
        // The members come last, so one called "i" or "row" replaces the counter of that name.
        for (const Value& variable : current.members()) copy[variable.key()] = variable;
    }
    return copies;
}

Value expandNodes(const Value& nodes, const Variables& scope, const Library& library) {
    return Expander(library, scope).nodes(nodes, scope, 0);
}

}  // namespace bake
