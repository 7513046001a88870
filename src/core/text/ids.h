#pragma once

/// An entry of the resource-name table (content/resource_names.tsv): `constexpr ResourceId closeButton{45};`.
enum class ResourceId : int {};

/// A caption (content/texts): `constexpr TextId doneCaption{84};`.
enum class TextId : int {};

/// A row of the table of name texts.
enum class NameId : int {};
