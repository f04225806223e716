#include "vectorize.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace marola::python {

CallOptions callOptions(const std::string& units, const std::string& errors, int threads) {
  CallOptions o;
  if (units == "field") {
    o.units = UnitSystem::field;
  } else if (units == "metric") {
    o.units = UnitSystem::metric;
  } else {
    throw py::value_error("units must be \"field\" or \"metric\", not \"" + units + "\"");
  }
  if (errors == "raise") {
    o.nanOnError = false;
  } else if (errors == "nan") {
    o.nanOnError = true;
  } else {
    throw py::value_error("errors must be \"raise\" or \"nan\", not \"" + errors + "\"");
  }
  if (threads < 0) throw py::value_error("threads must be 0 (all cores) or more, not " + std::to_string(threads));
  o.threads = threads;
  return o;
}

py::object& rangeErrorType() {
  static py::object type;
  return type;
}

namespace {

// The element at flat `index` of an array of `shape` as an index (an int,
// or a tuple of one a dimension) and as the message's " (element ...)".
py::object elementIndex(std::size_t index, const std::vector<py::ssize_t>& shape, std::string& message) {
  py::object where;
  if (shape.size() <= 1) {
    where = py::int_(index);
    message += " (element " + std::to_string(index) + ")";
  } else {
    // The element's index in every dimension, as NumPy writes it.
    std::vector<std::size_t> at(shape.size());
    std::size_t rest = index;
    for (std::size_t k = shape.size(); k-- > 0;) {
      at[k] = rest % static_cast<std::size_t>(shape[k]);
      rest /= static_cast<std::size_t>(shape[k]);
    }
    py::tuple t(at.size());
    std::string text = "(";
    for (std::size_t k = 0; k < at.size(); ++k) {
      t[k] = py::int_(at[k]);
      text += (k ? ", " : "") + std::to_string(at[k]);
    }
    text += ")";
    where = t;
    message += " (element " + text + ")";
  }
  return where;
}

}  // namespace

std::string numberText(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  // Python writes a whole number with ".0" and an exponent with a sign and
  // two digits at least (1e+39, 1e-07).
  const auto e = text.find('e');
  if (e == std::string::npos) {
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
  }
  std::string exponent = text.substr(e + 1);
  std::string sign = "+";
  if (exponent[0] == '-' || exponent[0] == '+') {
    sign = exponent.substr(0, 1);
    exponent.erase(0, 1);
  }
  if (exponent.size() < 2) exponent.insert(0, "0");
  return text.substr(0, e + 1) + sign + exponent;
}

void raiseTooLarge(const char* function, const char* argument, const std::string& given, bool converted,
                   std::optional<std::size_t> index, const std::vector<py::ssize_t>& shape) {
  std::string message = std::string(function) + ": argument '" + argument + "' " + given +
                        (converted ? " is, in field units, beyond" : " is beyond") +
                        " single precision, which holds magnitudes up to 3.4028235e+38";
  if (index) elementIndex(*index, shape, message);
  throw py::value_error(message);
}

void raiseRangeError(const Diagnostic& d, UnitSystem units, std::optional<std::size_t> index,
                     const std::vector<py::ssize_t>& shape) {
  std::string message = d.plain(units);
  py::object where = py::none();
  if (index) where = elementIndex(*index, shape, message);
  py::object error = rangeErrorType()(message);
  const QuantityInfo& q = quantityInfo(d.quantity);
  error.attr("quantity") = py::str(std::string(q.keyword));
  error.attr("value") = py::float_(fromField(q.measure, d.value, units));
  error.attr("low") = py::float_(fromField(q.measure, d.low, units));
  error.attr("high") = py::float_(fromField(q.measure, d.high, units));
  error.attr("index") = where;
  PyErr_SetObject(rangeErrorType().ptr(), error.ptr());
  throw py::error_already_set();
}

py::array asNumbers(const char* function, const char* argument, const py::handle& value) {
  py::module_ np = py::module_::import("numpy");
  py::object array;
  try {
    array = np.attr("asarray")(value);
  } catch (py::error_already_set& e) {
    throw py::value_error(std::string(function) + ": argument '" + argument + "' cannot be read as numbers (" +
                          e.what() + ")");
  }
  const py::object dtype = array.attr("dtype");
  const std::string kind = py::str(dtype.attr("kind")).cast<std::string>();
  // Booleans, integers, unsigned and floating point read as numbers;
  // complex, text, bytes, objects, dates do not.
  if (kind != "b" && kind != "i" && kind != "u" && kind != "f") {
    throw py::type_error(std::string(function) + ": argument '" + argument +
                         "' must be real numbers, not an array of dtype " + py::str(dtype).cast<std::string>());
  }
  // float64 and float32 of this machine's byte order are read where they lie.
  const std::string type = py::str(dtype.attr("char")).cast<std::string>();
  if ((type == "d" || type == "f") && dtype.attr("isnative").cast<bool>()) return py::reinterpret_borrow<py::array>(array);
  return py::array_t<double>::ensure(np.attr("asarray")(array, "float64"));
}

ArrayInput arrayInput(const py::array& array, const py::object& shapeObject) {
  ArrayInput in;
  in.single = array.itemsize() == static_cast<py::ssize_t>(sizeof(float));
  if (array.size() == 1) {
    // One value for every element (also of an empty call).
    in.keep = array;
    in.base = static_cast<const char*>(array.data());
    in.walk = ArrayInput::Walk::constant;
    return in;
  }
  // A view of the array in the call's shape: the repeated dimensions of
  // stride 0.
  const auto view = py::reinterpret_borrow<py::array>(
      py::module_::import("numpy").attr("broadcast_to")(array, shapeObject));
  in.keep = view;
  in.base = static_cast<const char*>(view.data());
  const auto ndim = static_cast<std::size_t>(view.ndim());
  if (view.flags() & py::array::c_style) {
    in.walk = ArrayInput::Walk::linear;
    in.step = view.itemsize();
  } else if (ndim == 1) {
    in.walk = ArrayInput::Walk::linear;
    in.step = view.strides(0);
  } else {
    in.walk = ArrayInput::Walk::general;
    for (std::size_t d = 0; d < ndim; ++d) in.strides.push_back(view.strides(static_cast<py::ssize_t>(d)));
  }
  return in;
}

std::vector<py::array> outArrays(const char* function, const py::object& out, std::size_t count,
                                 const std::vector<py::ssize_t>& shape, std::span<const ArrayInput> inputs) {
  std::string shapeText = "(";
  for (std::size_t d = 0; d < shape.size(); ++d) {
    shapeText += (d ? ", " : "") + std::to_string(shape[d]);
  }
  shapeText += shape.size() == 1 ? ",)" : ")";
  std::vector<py::object> given;
  if (count == 1) {
    given.push_back(out);
  } else {
    if (!PyTuple_Check(out.ptr()) && !PyList_Check(out.ptr())) {
      throw py::type_error(std::string(function) + ": out must be a tuple of " + std::to_string(count) +
                           " arrays, one a result, not " +
                           std::string(py::str(py::type::handle_of(out).attr("__name__"))));
    }
    for (auto a : out) given.push_back(py::reinterpret_borrow<py::object>(a));
    if (given.size() != count) {
      throw py::value_error(std::string(function) + ": out must hold " + std::to_string(count) +
                            " arrays, one a result, not " + std::to_string(given.size()));
    }
  }
  py::module_ np = py::module_::import("numpy");
  std::vector<py::array> arrays;
  for (std::size_t j = 0; j < given.size(); ++j) {
    const py::object& a = given[j];
    const std::string which = count == 1 ? "out" : "out[" + std::to_string(j) + "]";
    if (!py::isinstance<py::array>(a) || py::str(a.attr("dtype").attr("char")).cast<std::string>() != "d" ||
        !a.attr("dtype").attr("isnative").cast<bool>()) {
      throw py::type_error(std::string(function) + ": " + which + " must be a float64 array, not " +
                           (py::isinstance<py::array>(a) ? "an array of dtype " + py::str(a.attr("dtype")).cast<std::string>()
                                                        : std::string(py::str(py::type::handle_of(a).attr("__name__")))));
    }
    auto array = py::reinterpret_borrow<py::array>(a);
    bool sameShape = static_cast<std::size_t>(array.ndim()) == shape.size();
    for (std::size_t d = 0; sameShape && d < shape.size(); ++d) {
      sameShape = array.shape(static_cast<py::ssize_t>(d)) == shape[d];
    }
    if (!sameShape) {
      throw py::value_error(std::string(function) + ": " + which + " has the shape " +
                            py::str(array.attr("shape")).cast<std::string>() + ", not the call's " + shapeText);
    }
    if (!(array.flags() & py::array::c_style) || !array.writeable()) {
      throw py::value_error(std::string(function) + ": " + which + " must be C-contiguous and writeable");
    }
    // An input it overlaps other than element for element would be read
    // after its elements were written.
    const char* begin = static_cast<const char*>(array.data());
    for (const ArrayInput& in : inputs) {
      if (in.walk == ArrayInput::Walk::linear && !in.single && in.base == begin && in.step == 8) continue;
      if (np.attr("may_share_memory")(array, in.keep).cast<bool>()) {
        throw py::value_error(std::string(function) + ": " + which +
                              " shares memory with an argument other than element for element");
      }
    }
    for (const py::array& earlier : arrays) {
      if (np.attr("may_share_memory")(array, earlier).cast<bool>()) {
        throw py::value_error(std::string(function) + ": the arrays of out must be distinct");
      }
    }
    arrays.push_back(array);
  }
  return arrays;
}

bool isPlainNumber(const py::handle& value) {
  return (PyFloat_Check(value.ptr()) || PyLong_Check(value.ptr())) && !PyBool_Check(value.ptr());
}

double plainValue(const char* function, const char* argument, const py::handle& value) {
  if (PyFloat_CheckExact(value.ptr())) return PyFloat_AS_DOUBLE(value.ptr());
  const double v = PyFloat_AsDouble(value.ptr());
  if (v == -1.0 && PyErr_Occurred()) {
    PyErr_Clear();
    throw py::value_error(std::string(function) + ": argument '" + argument + "' is too large to be read as a number");
  }
  return v;
}

int threadsOption(const char* function, const py::handle& value) {
  // Integers of Python and NumPy; not booleans, not fractions.
  if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
    throw py::type_error(std::string(function) + ": threads must be a whole number, not " +
                         std::string(py::str(py::type::handle_of(value).attr("__name__"))));
  }
  const auto index = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
  const long long n = index ? PyLong_AsLongLong(index.ptr()) : -1;
  if (PyErr_Occurred() || n < 0 || n > std::numeric_limits<int>::max()) {
    PyErr_Clear();
    throw py::value_error(std::string(function) + ": threads must be 0 (all cores) or a number of threads, not " +
                          std::string(py::str(value)));
  }
  return static_cast<int>(n);
}

unsigned threadCount(std::size_t n, int requested) {
  // Below this many elements a thread costs more than it saves.
  constexpr std::size_t kElementsPerThread = 16384;
  unsigned want = requested > 0 ? static_cast<unsigned>(requested) : std::max(1u, std::thread::hardware_concurrency());
  // More threads than this never pay, whatever the machine.
  constexpr unsigned kMostThreads = 1024;
  want = std::min(want, kMostThreads);
  const std::size_t useful = std::max<std::size_t>(1, n / kElementsPerThread);
  return static_cast<unsigned>(std::min<std::size_t>(want, useful));
}

namespace {

// A bound as it reads best: 1.05, 14.6999, 1e-05.
std::string boundText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

std::string unitsText(const QuantityInfo& q) {
  const std::string_view field = unitName(q.measure, UnitSystem::field);
  const std::string_view metric = unitName(q.measure, UnitSystem::metric);
  if (field.empty()) {
    // A number without unit: gravities say what they are relative to.
    if (q.formUnit == "API deg") return "deg API";
    if (q.formUnit == "sp. gr.") return "air = 1";
    return "";
  }
  if (field == metric) return std::string(field);
  return std::string(field) + " (metric: " + std::string(metric) + ")";
}

void appendColumns(std::string& text, std::string_view name, std::size_t width, const std::string& rest) {
  std::string line = "    " + std::string(name);
  line.resize(4 + width + 2, ' ');
  text += line + rest + "\n";
}

// What a quantity is, with its units: "pressure, psia (metric: barsa)".
std::string described(const QuantityInfo& q) {
  const std::string units = unitsText(q);
  return std::string(q.name) + (units.empty() ? "" : ", " + units);
}

// `text` broken into lines of at most 76 characters at spaces.
std::string wrapped(const std::string& text) {
  constexpr std::size_t kWidth = 76;
  std::string out;
  std::size_t lineStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::size_t lineLength = out.size() - lineStart;
    if (lineLength > 0 && lineLength + 1 + (end - i) > kWidth) {
      out += '\n';
      lineStart = out.size();
    } else if (lineLength > 0) {
      out += ' ';
    }
    out.append(text, i, end - i);
    i = end + 1;
  }
  return out;
}

}  // namespace

std::string rangesText(std::span<const RangeNote> notes) {
  std::vector<std::string> lines;
  for (const RangeNote& note : notes) {
    for (const Range& r : note.ranges) {
      const QuantityInfo& q = quantityInfo(r.quantity);
      const std::string unit = unitName(q.measure, UnitSystem::field).empty()
                                   ? std::string()
                                   : " " + std::string(unitName(q.measure, UnitSystem::field));
      const bool low = std::isfinite(r.low);
      const bool high = std::isfinite(r.high);
      const std::string lowText = boundText(r.low);
      const std::string highText = boundText(r.high);
      std::string bounds;
      if (low && high) {
        if (r.lowIncluded && r.highIncluded) {
          bounds = lowText + " to " + highText;
        } else {
          bounds = (r.lowIncluded ? "at least " : "above ") + lowText + " and " +
                   (r.highIncluded ? "at most " : "below ") + highText;
        }
      } else if (low) {
        bounds = (r.lowIncluded ? "at least " : "above ") + lowText;
      } else if (high) {
        bounds = (r.highIncluded ? "at most " : "below ") + highText;
      } else {
        continue;
      }
      std::string line = std::string(q.name) + " " + bounds + unit;
      if (!note.when.empty()) line += " (" + std::string(note.when) + ")";
      if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
  }
  std::string text;
  for (const auto& line : lines) text += "    " + line + "\n";
  return text;
}

std::string docstring(std::span<const Argument> args, std::span<const Quantity> results, const FunctionDoc& doc,
                      std::string_view function) {
  std::string text = doc.summary;
  if (doc.option != 0) text += " (option " + std::to_string(doc.option) + ")";
  text = wrapped(text + ".") + "\n\nArguments (field units; units=\"metric\" takes the metric ones):\n";
  std::size_t width = 0;
  for (const Argument& a : args) width = std::max(width, quantityInfo(a.quantity).keyword.size());
  for (const Quantity r : results) width = std::max(width, quantityInfo(r).keyword.size());
  for (const Argument& a : args) {
    const QuantityInfo& q = quantityInfo(a.quantity);
    std::string line = described(q);
    if (a.byDefault) line += "; " + boundText(*a.byDefault) + " when not given";
    appendColumns(text, q.keyword, width, line);
  }
  if (results.size() == 1) {
    text += "Returns:\n";
  } else {
    text += "Returns a named tuple, marola." + resultTypeName(function) + ", of these fields in this order:\n";
  }
  for (const Quantity r : results) {
    const QuantityInfo& q = quantityInfo(r);
    appendColumns(text, q.keyword, width, described(q));
  }
  if (!doc.correlation.empty()) text += "\n" + wrapped("Correlation: " + doc.correlation) + "\n";
  const std::string ranges = rangesText(doc.ranges);
  if (!ranges.empty()) {
    text += "\nRanges (field units; outside them RangeError, or NaN with errors=\"nan\"):\n" + ranges;
  }
  if (!doc.notes.empty()) text += "\n" + wrapped(doc.notes) + "\n";
  return text;
}

std::string resultTypeName(std::string_view function) {
  std::string name;
  bool start = true;
  for (const char c : function) {
    if (c == '_') {
      start = true;
      continue;
    }
    name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    start = false;
  }
  return name;
}

py::object named(const py::object& type, py::object result) {
  if (type.is_none() || !PyTuple_CheckExact(result.ptr())) return result;
  // tuple.__new__ on the named tuple's class, as its _make does, without a
  // call into Python.
  const py::tuple args = py::make_tuple(result);
  auto* cls = reinterpret_cast<PyTypeObject*>(type.ptr());
  PyObject* made = PyTuple_Type.tp_new(cls, args.ptr(), nullptr);
  if (!made) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(made);
}

py::object registerSignature(py::module_& m, const char* function, std::span<const Argument> args,
                             std::span<const Quantity> results, int option) {
  if (!py::hasattr(m, "_signatures")) m.attr("_signatures") = py::dict();
  py::tuple names(args.size());
  py::dict defaults;
  for (std::size_t k = 0; k < args.size(); ++k) {
    names[k] = py::str(args[k].name());
    if (args[k].byDefault) {
      const double d = *args[k].byDefault;
      // A whole default shows as one ("salt=0").
      if (d == std::floor(d) && std::fabs(d) < 1e15) {
        defaults[args[k].name()] = py::int_(static_cast<long long>(d));
      } else {
        defaults[args[k].name()] = py::float_(d);
      }
    }
  }
  py::tuple outs(results.size());
  for (std::size_t j = 0; j < results.size(); ++j) outs[j] = py::str(std::string(quantityInfo(results[j]).keyword));
  py::object type = py::none();
  if (results.size() > 1) {
    const std::string typeName = resultTypeName(function);
    type = py::module_::import("collections").attr("namedtuple")(typeName, outs, py::arg("module") = "marola");
    type.attr("__doc__") = py::str("The results of marola." + std::string(function) + ", by name or in order.");
    m.attr(typeName.c_str()) = type;
  }
  m.attr("_signatures")[function] = py::make_tuple(names, outs, option, defaults, type);
  return type;
}

}  // namespace marola::python
